/*
 * Checks the Decimal type from reading text, through arithmetic and comparison, to writing text or
 * a double. Values enter through dec and results are mostly compared as text, because the number
 * of decimals is part of what is tested. Two limits shape the cases: the digits taken together
 * must fit in 96 bits, and at most 28 of them may be decimals. Excess decimals are rounded half to
 * even, while a whole part that is too large is an overflow.
 */
#include "common/conversions.h"
#include "common/decimal.h"
#include "common/errors.h"
#include "tests/support/failure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Lets GoogleTest print a readable value on failure. It stays outside the unnamed namespace
// because GoogleTest finds it by argument-dependent lookup, which does not look in there.
void PrintTo(const Decimal& value, std::ostream* os) {
    *os << value.toText().toStdString();
}

namespace {

Decimal dec(const char* text) {
    return ToDecimal(QString::fromUtf8(text));
}

// Equality of Decimal ignores trailing zeros (1,50 equals 1,5), so only the text reveals a lost or
// added decimal.
QString text(const Decimal& d) {
    return ToText(d);
}

const char* const kMax = "79228162514264337593543950335"; // 2^96 - 1

// Trailing zeros after the comma survive, leading zeros do not, and a zero drops its minus sign.
// An exponent moves the comma: 1,5E2 gives 150 and 1,5E-2 gives 0,015. A minus may follow the
// digits, and &HFFFF is read as 65535, not as a negative 16-bit number.
TEST(ToDecimal, KeepsTheDecimalsTyped) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"12,5", "12,5"},
        {"4,0", "4,0"},
        {"-0,50", "-0,50"},
        {"0,00", "0,00"},
        {"-0", "0"},
        {" 7 ", "7"},
        {"3-", "-3"},
        {"007,250", "7,250"},
        {"1,5E2", "150"},
        {"1,5E-2", "0,015"},
        {"1\u00A0000,5", "1000,5"},
        {"&H10", "16"},
        {"&HFFFF", "65535"},
        {"9999999999999999999999999999", "9999999999999999999999999999"},
        {kMax, kMax},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"0,0000000000000000000000000001", "0,0000000000000000000000000001"},
    };
    for (const auto& [input, expected] : rows) {
        SCOPED_TRACE(input);
        EXPECT_EQ(text(dec(input)), QString::fromUtf8(expected));
    }
}

// A tie is decided on everything dropped, not just on the first digit dropped. With 28 decimals
// kept, a last digit 2 followed by exactly 5 stays 2, 3 followed by 5 becomes 4, but 2 followed by
// 50001 becomes 3. Rounding can also carry: 9,99… with 29 decimals becomes 10, which with 28
// decimals would need 10^29, above kMax, so it ends with 27.
TEST(ToDecimal, RoundsBeyondTwentyEightDecimalsHalvesToEven) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"0,12345678901234567890123456789", "0,1234567890123456789012345679"},
        {"0,00000000000000000000000000025", "0,0000000000000000000000000002"},
        {"0,00000000000000000000000000035", "0,0000000000000000000000000004"},
        {"0,000000000000000000000000000250001", "0,0000000000000000000000000003"},
        {"0,00000000000000000000000000004", "0,0000000000000000000000000000"},
        // Too many digits for 96 bits: decimals are dropped until they fit.
        {"1,23456789012345678901234567890123", "1,2345678901234567890123456789"},
        {"9,99999999999999999999999999999", "10,000000000000000000000000000"},
        {"6E-29", "0,0000000000000000000000000001"},
        // A huge negative exponent is zero at once, not one division per decimal.
        {"1E-88888885", "0,0000000000000000000000000000"},
    };
    for (const auto& [input, expected] : rows) {
        SCOPED_TRACE(input);
        EXPECT_EQ(text(dec(input)), QString::fromUtf8(expected));
    }
}

// Text that is no number is told apart from a number that is too large. The decimal sign is the
// comma, so 12.5 is a mismatch. The first value past kMax overflows on either side of zero, and
// 1E29 does too although a double could hold it.
TEST(ToDecimal, FailsLikeToNumber) {
    const std::vector<std::pair<const char*, ErrorKind>> rows = {
        {"", ErrorKind::TypeMismatch},
        {"12.5", ErrorKind::TypeMismatch},
        {"abc", ErrorKind::TypeMismatch},
        {"1,2,3", ErrorKind::TypeMismatch},
        {"79228162514264337593543950336", ErrorKind::Overflow},
        {"-79228162514264337593543950336", ErrorKind::Overflow},
        {"1E29", ErrorKind::Overflow},
        {"1E309", ErrorKind::Overflow},
    };
    for (const auto& [input, kind] : rows) {
        SCOPED_TRACE(input);
        EXPECT_EQ(failureOf([&] { dec(input); }), kind);
    }
}

struct Operation {
    const char* a;
    const char* b;
    const char* expected;
};

// Operands and result go through text, so a row also checks how many decimals the result has. The
// operands are parsed inside the trace, so a failure names the row.
void checkOperation(const std::vector<Operation>& rows,
                    const std::function<Decimal(const Decimal&, const Decimal&)>& op) {
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 et %2").arg(row.a, row.b).toStdString());
        EXPECT_EQ(text(op(dec(row.a), dec(row.b))), QString::fromUtf8(row.expected));
    }
}

// The operand with fewer decimals is brought to the scale of the other: 4,0 + 5 gives 9,0, and a
// sum of zero keeps its decimals too, as 0,0. When the aligned sum exceeds 96 bits, decimals are
// given up again, as in kMax + 0,4, which rounds back to kMax.
TEST(Decimal, SumsKeepTheLargerNumberOfDecimals) {
    checkOperation(
        {
            {"4,0", "5", "9,0"},
            {"1,25", "2,5", "3,75"},
            {"0,1", "0,2", "0,3"},
            {"-2,5", "2,5", "0,0"},
            {"-7", "2,25", "-4,75"},
            {"1", "0,0000000000000000000000000001", "1,0000000000000000000000000001"},
            // 29 significant digits only fit with 27 decimals: the tie goes to even.
            {"10", "0,0000000000000000000000000005", "10,000000000000000000000000000"},
            {"10", "0,0000000000000000000000000015", "10,000000000000000000000000002"},
            {kMax, "0,4", kMax},
        },
        [](const Decimal& a, const Decimal& b) { return a + b; });
}

TEST(Decimal, Differences) {
    checkOperation(
        {
            {"1,50", "1,5", "0,00"},
            {"5", "7,5", "-2,5"},
            {"-1,1", "-1,1", "0,0"},
            {"-3", "-4,25", "1,25"},
            {"0,3", "0,1", "0,2"},
        },
        [](const Decimal& a, const Decimal& b) { return a - b; });
    EXPECT_EQ(text(-dec("2,50")), QStringLiteral("-2,50"));
    // Negating zero must not produce a visible minus sign.
    EXPECT_EQ(text(-dec("0")), QStringLiteral("0"));
}

// 2,50 x 4 has two decimals and gives 10,00. Past 28 decimals the product is rounded: 0,1 x 5E-28
// is half of the last place and goes to the even 0, 0,3 x 5E-28 is one and a half and goes to 2.
// The last row ends one below kMax, the widest product that still fits here.
TEST(Decimal, ProductsAddTheDecimals) {
    checkOperation(
        {
            {"1,5", "1,5", "2,25"},
            {"2,50", "4", "10,00"},
            {"0,1", "0,1", "0,01"},
            {"-3", "0,5", "-1,5"},
            {"-3", "0", "0"},
            {"-0,5", "-0,5", "0,25"},
            {"1,2345678901234567", "1,2345678901234567", "1,5241578753238834552659675568"},
            {"0,1", "0,0000000000000000000000000005", "0,0000000000000000000000000000"},
            {"0,3", "0,0000000000000000000000000005", "0,0000000000000000000000000002"},
            {"39614081257132168796771975167", "2", "79228162514264337593543950334"},
        },
        [](const Decimal& a, const Decimal& b) { return a * b; });
}

// There are no decimals left to drop in these results, so rounding cannot rescue them; the limit
// holds for negative results as well.
TEST(Decimal, OverflowsBeyondNinetySixBits) {
    EXPECT_EQ(failureOf([] { dec(kMax) + dec("1"); }), ErrorKind::Overflow);
    EXPECT_EQ(failureOf([] { dec("-79228162514264337593543950335") - dec("1"); }),
              ErrorKind::Overflow);
    EXPECT_EQ(failureOf([] { dec("10000000000000000") * dec("10000000000000000"); }),
              ErrorKind::Overflow);
    EXPECT_EQ(failureOf([] { dec(kMax) * dec("-1,5"); }), ErrorKind::Overflow);
}

// Values with different scales must be aligned before their digits are compared: 0,1 is greater
// than 0,09 although 1 is less than 9.
TEST(Decimal, ComparesValues) {
    EXPECT_EQ(dec("1,50"), dec("1,5"));
    EXPECT_EQ(dec("-0"), dec("0,00"));
    EXPECT_LT(dec("-2"), dec("1"));
    EXPECT_LT(dec("-2"), dec("-1,5"));
    EXPECT_GT(dec("0,1"), dec("0,09"));
    EXPECT_GT(dec("10"), dec("9,999999999999999999999999999"));
    EXPECT_LT(dec("0,0000000000000000000000000001"), dec("0,0000000000000000000000000002"));
}

// The expected values are the doubles nearest to the decimal. The digits of 123456789,123456789
// taken as a whole number exceed 2^53, so turning them into a double before dividing could round
// twice and miss the literal.
TEST(Decimal, ToDouble) {
    EXPECT_EQ(dec("12,5").toDouble(), 12.5);
    EXPECT_EQ(dec("0,1").toDouble(), 0.1);
    EXPECT_EQ(dec("-2,50").toDouble(), -2.5);
    EXPECT_EQ(dec("123456789,123456789").toDouble(), 123456789.123456789);
    EXPECT_EQ(dec("0,0000000000000000000000000001").toDouble(), 1e-28);
    EXPECT_EQ(dec("-79228162514264337593543950335").toDouble(), -7.922816251426434e28);
}

// The magnitude of INT64_MIN does not fit in an int64_t, so it cannot be had by plain negation.
// Adding 0,5 to INT64_MAX needs the digits 92233720368547758075, more than 64 bits hold.
TEST(Decimal, FromWholeNumbers) {
    EXPECT_EQ(text(Decimal::fromWhole(INT64_MIN)), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(text(Decimal::fromWhole(INT64_MAX) + dec("0,5")),
              QStringLiteral("9223372036854775807,5"));
}

} // namespace
