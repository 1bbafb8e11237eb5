/*
 * Checks how the product of two numbers is split into primes and written as a line of factors. The
 * factorLine tests cover the text, the rounding of the product and the overflow failure; the
 * primeFactors test looks at the bare list of factors, with numbers chosen to defeat a weak
 * primality test or slow trial division.
 */
#include "arith/factorline.h"
#include "tests/support/failure.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Joins with x between the factors only: twos(3) is 2x2x2.
QString twos(int count) {
    QStringList factors;
    for (int i = 0; i < count; ++i)
        factors << QStringLiteral("2");
    return factors.join(u'x');
}

TEST(FactorLine, BodyBetweenOneAndTwoCarriageReturns) {
    struct Row {
        const char* name;
        double x, y;
        QString body;
    };
    // The factors are those of the rounded product, in ascending order: 10 and 9 give 90, hence
    // 2x3x3x5. A prime product is written after "1x", while 1, 0 and negatives leave the body
    // empty.
    const std::vector<Row> rows = {
        {"12", 3, 4, QStringLiteral("2x2x3")},
        {"2x5 fois 3x3", 10, 9, QStringLiteral("2x3x3x5")},
        {"premier 7", 7, 1, QStringLiteral("1x7")},
        {"premier 2", 1, 2, QStringLiteral("1x2")},
        {"1", 1, 1, QString()},
        {"0", 0, 5, QString()},
        {"negatif", -2, 3, QString()},
        // 2.5 x 3 is 7.5, taken to 8 (halves to even); 3.5 x 1 to 4.
        {"7,5 arrondi a 8", 2.5, 3, QStringLiteral("2x2x2")},
        {"3,5 arrondi a 4", 3.5, 1, QStringLiteral("2x2")},
        {"2,5 arrondi a 2", 2.5, 1, QStringLiteral("1x2")},
        {"carre d'un premier", 65537, 65537, QStringLiteral("65537x65537")},
        // The longest line a pair of 10-character boxes can give.
        {"2 puissance 62", 2147483648.0, 2147483648.0, twos(62)},
        // A prime near 3 000 000 000 after thirty factors 2: one division per candidate up to
        // that prime would take billions.
        {"premier pres de 3 milliards", 3000000019.0, 1073741824.0,
         twos(30) + QStringLiteral("x3000000019")},
    };
    for (const Row& r : rows)
        EXPECT_EQ(factorLine(r.x, r.y), u'\r' + r.body + QStringLiteral("\r\r")) << r.name;
}

// The limit is the signed one, 2^63 - 1: 3037000499 squared fits just below it and 3037000500
// squared passes it. The product of 1e300 by itself is already infinite as a double and must fail
// the same way.
TEST(FactorLine, ProductBeyondSixtyFourBitsIsAnOverflow) {
    EXPECT_EQ(failureOf([] { factorLine(9999999999.0, 9999999999.0); }), ErrorKind::Overflow);
    EXPECT_EQ(failureOf([] { factorLine(3037000500.0, 3037000500.0); }), ErrorKind::Overflow);
    EXPECT_EQ(failureOf([] { factorLine(1e300, 1e300); }), ErrorKind::Overflow);
    EXPECT_EQ(failureOf([] { factorLine(3037000499.0, 3037000499.0); }), std::nullopt);
}

TEST(PrimeFactors, LargeFactorsNearTheSixtyFourBitLimit) {
    struct Row {
        const char* name;
        uint64_t n;
        std::vector<uint64_t> factors;
    };
    // Factors come in ascending order and repeat; a prime gives itself without the 1 that
    // factorLine writes. 561 passes Fermat's test for every base coprime to it, and 3215031751
    // passes the strong test for bases 2, 3, 5 and 7, so a test resting on those alone would
    // return them whole.
    const std::vector<Row> rows = {
        {"plus grand premier sous 2^63", 9223372036854775783ull, {9223372036854775783ull}},
        {"deux premiers de 31 et 32 bits", 9223372021822390277ull, {2147483647ull, 4294967291ull}},
        {"premier au carre", 2999999929ull * 2999999929ull, {2999999929ull, 2999999929ull}},
        {"petits et grand", 2ull * 2 * 3 * 3000000037ull, {2, 2, 3, 3000000037ull}},
        {"pseudo-premier de Carmichael", 561, {3, 11, 17}},
        {"fort pseudo-premier en base 2", 3215031751ull, {151, 751, 28351}},
        {"1", 1, {}},
        {"0", 0, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(primeFactors(r.n), r.factors) << r.name;
}

} // namespace
