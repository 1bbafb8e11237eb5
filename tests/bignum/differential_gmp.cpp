// The limb-array and digit-string libraries against GMP, value for value, on operands of 1 to
// 20000 limbs spread evenly in size from small to full, many of them runs of 0000 and 9999
// limbs where carries and borrows travel far. Each test runs once for every build of the
// transforms' loops that this processor runs (AVX-512, AVX2, plain).
#include "bignum/bignumtexts.h"
#include "bignum/digitstrings.h"
#include "bignum/fftmultiply.h"
#include "bignum/module2.h"
#include "bignum/widelimbs.h"
#include "tests/support/failure.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gmp.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace Module2;

namespace Magnitude {

const char* nameOf(VectorCode code) {
    switch (code) {
    case VectorCode::Avx512:
        return "Avx512";
    case VectorCode::Avx2:
        return "Avx2";
    case VectorCode::Plain:
        break;
    }
    return "Plain";
}

void PrintTo(VectorCode code, std::ostream* os) {
    *os << nameOf(code);
}

} // namespace Magnitude

namespace {

class Gmp {
public:
    Gmp() { mpz_init(value_); }
    explicit Gmp(const QString& text) : Gmp() { set(text); }
    ~Gmp() { mpz_clear(value_); }
    Gmp(const Gmp&) = delete;
    Gmp& operator=(const Gmp&) = delete;

    void set(const QString& text) {
        ASSERT_EQ(mpz_set_str(value_, text.toLatin1().constData(), 10), 0);
    }
    QString text() const {
        char* s = mpz_get_str(nullptr, 10, value_);
        const QString t = QString::fromLatin1(s);
        void (*release)(void*, size_t);
        mp_get_memory_functions(nullptr, nullptr, &release);
        release(s, std::strlen(s) + 1);
        return t;
    }
    mpz_t& operator*() { return value_; }
    const mpz_t& operator*() const { return value_; }

private:
    mpz_t value_;
};

class Operands {
public:
    explicit Operands(uint64_t seed) : random_(seed) {}

    // A limb count from 1 to most, even on a logarithmic scale.
    int limbs(int most) {
        std::uniform_real_distribution<double> scale(0.0, std::log(double(most)));
        return std::clamp(int(std::exp(scale(random_))), 1, most);
    }

    // A number of exactly that many limbs: random limbs, or runs of 0000, 9999 and random ones.
    QString number(int limbs, bool maybeNegative = true) {
        std::string digits;
        const bool runs = random_() % 3 != 0;
        while (int(digits.size()) < 4 * limbs) {
            const int kind = runs ? int(random_() % 3) : 2;
            const int run = runs ? 1 + int(random_() % 40) : 4 * limbs;
            for (int k = 0; k < run && int(digits.size()) < 4 * limbs; ++k) {
                if (kind == 0)
                    digits += "0000";
                else if (kind == 1)
                    digits += "9999";
                else
                    for (int d = 0; d < 4; ++d)
                        digits += char('0' + random_() % 10);
            }
        }
        digits.resize(size_t(4 * limbs));
        // The top limb holds 1 to 4 digits and is not 0.
        const size_t top = random_() % 4;
        digits.erase(0, top);
        if (digits[0] == '0')
            digits[0] = char('1' + random_() % 9);
        const bool negative = maybeNegative && random_() % 2;
        return (negative ? QStringLiteral("-") : QString()) + QString::fromStdString(digits);
    }

    uint64_t below(uint64_t n) { return random_() % n; }

private:
    std::mt19937_64 random_;
};

BigNumber parsed(const QString& text) {
    BigNumber n;
    TextToBigNumber(text, n);
    return n;
}

// Each test in each build of the transforms that the processor runs; the one in use before is
// restored after it.
class AgainstGmp : public ::testing::TestWithParam<Magnitude::VectorCode> {
protected:
    void SetUp() override {
        if (!Magnitude::useVectorCode(GetParam()))
            GTEST_SKIP() << "this processor does not run that build";
        ASSERT_EQ(Magnitude::vectorCode(), GetParam());
    }
    void TearDown() override { Magnitude::useVectorCode(before_); }

private:
    Magnitude::VectorCode before_ = Magnitude::vectorCode();
};

INSTANTIATE_TEST_SUITE_P(Builds, AgainstGmp,
                         ::testing::Values(Magnitude::VectorCode::Avx512,
                                           Magnitude::VectorCode::Avx2,
                                           Magnitude::VectorCode::Plain),
                         [](const auto& info) { return Magnitude::nameOf(info.param); });

void expectQuotientIdentity(const QString& a, const QString& b, const QString& q,
                            const QString& r) {
    Gmp ga(a), gb(b), gq(q), gr(r), check;
    mpz_abs(*ga, *ga);
    mpz_abs(*gb, *gb);
    mpz_abs(*gq, *gq);
    mpz_mul(*check, *gq, *gb);
    mpz_add(*check, *check, *gr);
    EXPECT_EQ(mpz_cmp(*check, *ga), 0) << "q b + r = a";
    EXPECT_GE(mpz_sgn(*gr), 0);
    EXPECT_LT(mpz_cmp(*gr, *gb), 0) << "r < b";
}

TEST_P(AgainstGmp, EveryOperationOnRandomOperands) {
    Operands operands(20240601);
    for (int round = 0; round < 160; ++round) {
        const QString a = operands.number(operands.limbs(19999));
        const QString b = operands.number(operands.limbs(19999));
        const BigNumber x = parsed(a), y = parsed(b);
        ASSERT_EQ(BigNumberToText(x), a);
        Gmp ga(a), gb(b), expected, remainder;
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << a.size() << " and "
                                        << b.size() << " characters");
        BigNumber c, d;
        AddBSigned(x, y, c);
        mpz_add(*expected, *ga, *gb);
        EXPECT_EQ(BigNumberToText(c), expected.text()) << "sum";
        MinusBSigned(x, y, c);
        mpz_sub(*expected, *ga, *gb);
        EXPECT_EQ(BigNumberToText(c), expected.text()) << "difference";

        DivBSigned(x, y, c, d);
        mpz_tdiv_qr(*expected, *remainder, *ga, *gb);
        mpz_abs(*remainder, *remainder);
        EXPECT_EQ(BigNumberToText(c), expected.text()) << "quotient";
        EXPECT_EQ(BigNumberToText(d), remainder.text()) << "remainder";
        expectQuotientIdentity(a, b, BigNumberToText(c), BigNumberToText(d));

        // A product within the capacity: the second factor cut to the room the first leaves.
        const QString f = operands.number(operands.limbs(20000 - x.length));
        const BigNumber z = parsed(f);
        Gmp gf(f);
        MultBSigned(x, z, c);
        mpz_mul(*expected, *ga, *gf);
        EXPECT_EQ(BigNumberToText(c), expected.text()) << "product";

        // The product divided back: exact quotients are where an estimate is most often off.
        if (!BigNumberToText(z).startsWith(u'-') && BigNumberToText(z) != QStringLiteral("0")) {
            BigNumber p = c;
            DivBSigned(p, z, c, d);
            EXPECT_EQ(BigNumberToText(c), a) << "product over its factor";
            EXPECT_EQ(BigNumberToText(d), QStringLiteral("0"));
        }

        // A square gives its root back exactly: random operands are practically never squares.
        if (x.length <= 10000) {
            BigNumber square, root, rest;
            MultBSigned(x, x, square);
            SqrtB(square, root, rest);
            EXPECT_EQ(BigNumberToText(root), a.startsWith(u'-') ? a.mid(1) : a) << "root of a^2";
            EXPECT_EQ(BigNumberToText(rest), QStringLiteral("0")) << "remainder of a^2";
        }

        Gmp root, rest, magnitude;
        mpz_abs(*magnitude, *ga);
        SqrtB(x, c, d);
        if (a.startsWith(u'-')) {
            EXPECT_EQ(BigNumberToText(c) + BigNumberToText(d), QStringLiteral("00"));
        } else {
            mpz_sqrtrem(*root, *rest, *magnitude);
            EXPECT_EQ(BigNumberToText(c), root.text()) << "root";
            EXPECT_EQ(BigNumberToText(d), rest.text()) << "root's remainder";
            Gmp s(BigNumberToText(c)), next;
            mpz_mul(*next, *s, *s);
            EXPECT_LE(mpz_cmp(*next, *ga), 0) << "s^2 <= n";
            mpz_add_ui(*next, *s, 1);
            mpz_mul(*next, *next, *next);
            EXPECT_GT(mpz_cmp(*next, *ga), 0) << "n < (s + 1)^2";
        }
    }
}

// Short numbers have their own paths: words of two limbs (an odd count leaves a half word on
// top), quotients below 10^16 and roots below 10^32 in whole words, factors and quotients of
// up to 32 limbs and roots of up to 256 on the stack (their steps of up to 128 and 64 too), the
// long division on words of four limbs from 24, Newton's reciprocal from 200 (its own first
// steps from 40), and the transform from 48 or 160 limbs.
// Each pair of sizes on either side of an edge, many times over.
TEST_P(AgainstGmp, ShortOperandsAtTheirEdges) {
    struct Sizes {
        int a, b;
    };
    const Sizes table[] = {{1, 1},   {2, 1},   {3, 2},   {4, 3},   {4, 4},   {5, 4},
                           {5, 5},   {8, 3},   {8, 8},   {9, 5},   {9, 9},   {16, 8},
                           {17, 9},  {31, 31}, {32, 32}, {33, 32}, {64, 33}, {79, 39},
                           {80, 40}, {81, 41}, {47, 47}, {48, 48}, {49, 47}, {96, 48},
                           {128, 64}, {129, 65}, {278, 139}, {280, 140}, {47, 23},
                           {48, 24},  {49, 25},  {256, 128}, {257, 129}, {398, 199},
                           {400, 200}};
    Operands operands(17);
    for (const Sizes& sizes : table) {
        for (int round = 0; round < 40; ++round) {
            const QString a = operands.number(sizes.a, false), b = operands.number(sizes.b, false);
            SCOPED_TRACE(testing::Message() << a.toStdString() << " and " << b.toStdString());
            const BigNumber x = parsed(a), y = parsed(b);
            Gmp ga(a), gb(b), expected, remainder;
            BigNumber c, d;
            MultBSigned(x, y, c);
            mpz_mul(*expected, *ga, *gb);
            EXPECT_EQ(BigNumberToText(c), expected.text()) << "product";
            DivBSigned(x, y, c, d);
            mpz_tdiv_qr(*expected, *remainder, *ga, *gb);
            EXPECT_EQ(BigNumberToText(c), expected.text()) << "quotient";
            EXPECT_EQ(BigNumberToText(d), remainder.text()) << "remainder";
            SqrtB(x, c, d);
            mpz_sqrtrem(*expected, *remainder, *ga);
            EXPECT_EQ(BigNumberToText(c), expected.text()) << "root";
            EXPECT_EQ(BigNumberToText(d), remainder.text()) << "root's remainder";
        }
    }
}

// Roots land on either side of a whole number where the numbers sit beside squares: s^2 - 1,
// s^2, s^2 + 1 and s^2 + 2s, the largest remainder, for roots of 2 to 65 digits; those of up to
// 28 digits (squares of up to 14 limbs) come from a long double and one step of Newton's in
// words of 128 bits, and the steps just above them divide in words of 128 bits too, so roots
// at 2^63, 2^64 and 10^k, all nines, and the longest of each are there.
TEST_P(AgainstGmp, RootsBesideSquares) {
    std::vector<QString> roots = {QStringLiteral("9223372036854775808"),
                                  QStringLiteral("18446744073709551615"),
                                  QStringLiteral("18446744073709551616"),
                                  QStringLiteral("19807040628566084398385987583")};
    Operands operands(41);
    for (const int digits : {2, 5, 8, 9, 12, 16, 17, 20, 24, 25, 26, 27, 28, 29, 33, 50, 64, 65}) {
        roots.push_back(QString(digits, u'9'));
        roots.push_back(QStringLiteral("1") + QString(digits - 1, u'0'));
        roots.push_back(QStringLiteral("1") + QString(digits - 2, u'0') + QStringLiteral("1"));
        for (int k = 0; k < 6; ++k)
            roots.push_back(operands.number((digits + 3) / 4, false).left(digits));
    }
    for (const QString& root : roots) {
        Gmp s(root), n, expected, remainder;
        for (const int beside : {-1, 0, 1, 2}) {
            mpz_mul(*n, *s, *s);
            if (beside == -1)
                mpz_sub_ui(*n, *n, 1);
            else if (beside == 1)
                mpz_add_ui(*n, *n, 1);
            else if (beside == 2)
                mpz_addmul_ui(*n, *s, 2);
            const QString text = n.text();
            SCOPED_TRACE(text.toStdString());
            BigNumber c, d;
            SqrtB(parsed(text), c, d);
            mpz_sqrtrem(*expected, *remainder, *n);
            EXPECT_EQ(BigNumberToText(c), expected.text()) << "root";
            EXPECT_EQ(BigNumberToText(d), remainder.text()) << "root's remainder";
        }
    }
}

// The schoolbook product on words carries its columns every 1024 rows (a product the transform
// could not trust is redone so): without it, more than 1844 rows of 9999 limbs (the fullest
// columns) would overflow them.
TEST_P(AgainstGmp, LongSchoolbookProductsCarryTheirColumns) {
    Operands operands(29);
    for (const int limbs : {2047, 3700, 4200}) {
        const QString a = limbs == 4200 ? operands.number(limbs, false) : QString(4 * limbs, u'9');
        const QString b = QString(4 * limbs + 1, u'9');
        auto limbsOf = [](const QString& text) {
            return Magnitude::fromDigits(std::u16string_view(
                reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
        };
        const Magnitude::Limbs x = limbsOf(a), y = limbsOf(b);
        Magnitude::Limbs product(x.size() + y.size());
        Magnitude::WideLimbs::multiply(x.data(), x.size(), y.data(), y.size(), product.data());
        Magnitude::trim(product);
        QString text(qsizetype(Magnitude::digitCount(product)), Qt::Uninitialized);
        Magnitude::writeDigits(product, reinterpret_cast<char16_t*>(text.data()));
        Gmp ga(a), gb(b), expected;
        mpz_mul(*expected, *ga, *gb);
        EXPECT_EQ(text, expected.text()) << limbs << " limbs";
    }
}

// Past some length the transform's digits of 10^5 come out too far from whole numbers to be
// trusted, and the product is done again on digits of 10^4: operands of 9999 limbs, whose
// coefficients are the largest, on either side of that length, squares and products.
TEST_P(AgainstGmp, TransformedProductsTrustOnlyWholeCoefficients) {
    for (const size_t limbs : {size_t(1) << 15, size_t(1) << 17, size_t(1) << 18}) {
        for (const bool squaring : {true, false}) {
            const QString a(qsizetype(4 * limbs), u'9');
            const QString b = squaring ? a : QString(qsizetype(4 * limbs - 3), u'9');
            auto limbsOf = [](const QString& text) {
                return Magnitude::fromDigits(std::u16string_view(
                    reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
            };
            const Magnitude::Limbs x = limbsOf(a), y = limbsOf(b);
            Magnitude::Limbs product(x.size() + y.size());
            ASSERT_TRUE(Magnitude::fftMultiply(x.data(), x.size(), squaring ? x.data() : y.data(),
                                               y.size(), product.data()));
            Magnitude::trim(product);
            QString text(qsizetype(Magnitude::digitCount(product)), Qt::Uninitialized);
            Magnitude::writeDigits(product, reinterpret_cast<char16_t*>(text.data()));
            Gmp ga(a), gb(b), expected;
            mpz_mul(*expected, *ga, *gb);
            EXPECT_EQ(text, expected.text()) << limbs << " limbs" << (squaring ? ", squared" : "");
        }
    }
}

TEST_P(AgainstGmp, FullSizeOperands) {
    Operands operands(7);
    for (int round = 0; round < 3; ++round) {
        const QString a = operands.number(20000, false), half = operands.number(10000, false);
        const QString sumA = operands.number(19999), sumB = operands.number(19999);
        BigNumber c, d;
        Gmp ga(a), gh(half), expected, remainder;

        AddBSigned(parsed(sumA), parsed(sumB), c);
        Gmp gs(sumA), gt(sumB);
        mpz_add(*expected, *gs, *gt);
        EXPECT_EQ(BigNumberToText(c), expected.text()) << "sum";

        MultBSigned(parsed(half), parsed(half), c);
        mpz_mul(*expected, *gh, *gh);
        EXPECT_EQ(BigNumberToText(c), expected.text()) << "product";

        DivBSigned(parsed(a), parsed(half), c, d);
        mpz_tdiv_qr(*expected, *remainder, *ga, *gh);
        EXPECT_EQ(BigNumberToText(c), expected.text()) << "quotient";
        EXPECT_EQ(BigNumberToText(d), remainder.text()) << "remainder";

        SqrtB(parsed(a), c, d);
        mpz_sqrtrem(*expected, *remainder, *ga);
        EXPECT_EQ(BigNumberToText(c), expected.text()) << "root";
        EXPECT_EQ(BigNumberToText(d), remainder.text()) << "root's remainder";
    }
}

TEST_P(AgainstGmp, PowersUpToTheCapacity) {
    Operands operands(99);
    for (int round = 0; round < 60; ++round) {
        const QString base = operands.number(1 + int(operands.below(3)));
        const BigNumber x = parsed(base);
        // Half the rounds at random, half within a few units of the capacity.
        const double digits = std::log10(std::fabs(base.toDouble()));
        int32_t exponent = int32_t(1 + operands.below(3000));
        if (round >= 30 && digits > 0.1)
            exponent = std::max(1, int(79995 / digits) + int(operands.below(7)) - 3);
        Gmp gb(base), expected, before;
        mpz_pow_ui(*expected, *gb, uint32_t(exponent));
        mpz_pow_ui(*before, *gb, uint32_t(exponent - 1));
        // Built one factor at a time, the last product takes the base and the power before.
        const QString beforeText = before.text();
        const int beforeLimbs =
            int((beforeText.size() - (beforeText.startsWith(u'-') ? 1 : 0) + 3) / 4);
        BigNumber c;
        SCOPED_TRACE(testing::Message() << base.toStdString() << " ^ " << exponent);
        if (x.length + beforeLimbs > 20000) {
            EXPECT_EQ(failureOf([&] { PowerB(x, exponent, c); }), ErrorKind::Other);
        } else {
            PowerB(x, exponent, c);
            EXPECT_EQ(BigNumberToText(c), expected.text());
        }
    }
}

// Short bases are taken several at a time (2^18 at once): every count of them, a whole number
// of groups or not, and bases that need one or two limbs or fill a group alone.
TEST_P(AgainstGmp, PowersOfShortBases) {
    BigNumber c;
    for (const char* base : {"2", "-3", "7", "10", "99", "632", "400000", "999999999999"})
        for (int32_t exponent = 2; exponent <= 100; ++exponent) {
            Gmp gb(QString::fromLatin1(base)), expected;
            mpz_pow_ui(*expected, *gb, uint32_t(exponent));
            PowerB(parsed(QString::fromLatin1(base)), exponent, c);
            EXPECT_EQ(BigNumberToText(c), expected.text()) << base << " ^ " << exponent;
        }
}

// The window raises the number it read from its box in that number's own limbs: long powers,
// an odd and an even count of squares, as it shows them.
TEST_P(AgainstGmp, PowersAsTheWindowShowsThem) {
    for (const char* base : {"2", "-3", "7", "99", "400000", "999999999999"}) {
        const QString baseText = QString::fromLatin1(base);
        const double digits = std::log10(std::fabs(baseText.toDouble()));
        for (const int32_t exponent : {4097, int32_t(std::min(32767.0, 70000 / digits))}) {
            Gmp gb(baseText), expected;
            mpz_pow_ui(*expected, *gb, uint32_t(exponent));
            EXPECT_EQ(BigNumberTexts::power(baseText, QString::number(exponent)).value_or(""),
                      expected.text())
                << base << " ^ " << exponent;
        }
    }
}

TEST_P(AgainstGmp, Factorials) {
    Gmp expected;
    BigNumber c;
    for (uint32_t n : {2u, 3u, 12u, 13u, 20u, 21u, 100u, 1000u, 4097u, 10293u, 10294u}) {
        Factorial(int32_t(n), c);
        mpz_fac_ui(*expected, n);
        EXPECT_EQ(BigNumberToText(c), expected.text()) << n;
    }
}

TEST_P(AgainstGmp, DigitStringRemainders) {
    Operands operands(31);
    for (int round = 0; round < 60; ++round) {
        const int digits = round < 3 ? 32759 : 1 + int(operands.limbs(32759));
        const QString a = operands.number((digits + 3) / 4, false).left(digits);
        const QString b = operands.number(operands.limbs(8190), false);
        Gmp ga(a), gb(b), expected;
        mpz_mod(*expected, *ga, *gb);
        EXPECT_EQ(Module1::StrMod(a, b), expected.text()) << a.size() << " by " << b.size();
    }
}

} // namespace
