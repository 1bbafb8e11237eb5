/*
 * Pins down, mostly with tables of inputs and expected outputs, how text and numbers are turned
 * into each other and how numbers are rounded. Val and Str use the decimal point, while ToNumber,
 * ToInteger, ToLong and ToText use the French comma. Val takes what it can and does not fail in
 * these tests, whereas the To functions that read text throw, and failureOf tells a TypeMismatch
 * from an Overflow. Rounding takes halves to the even neighbour throughout, except in Int, which
 * goes down.
 */
#include "common/conversions.h"
#include "common/errors.h"
#include "tests/support/failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN equals nothing, not even itself, so results that should be NaN are checked with std::isnan
// and never stand in a table of expected values.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compared with EXPECT_EQ, without tolerance: the result must be the very double that the literal
// gives.
struct TextToNumber {
    const char* input;
    double expected;
};

struct TextFailure {
    const char* input;
    ErrorKind kind;
};

struct NumberToText {
    double value;
    const char* expected;
};

TEST(Val, ReadsLeniently) {
    // Blanks are skipped even between digits, so "1 2" is 12, and reading stops at the first
    // character that does not fit: 12 for "12,5", 1.2 for "1.2.3". An exponent without digits is
    // dropped, and text without a number gives 0. D works like E. &H and &O introduce hexadecimal
    // and octal digits, which stay positive: &HFFFF is 65535, not -1. A number too large becomes
    // infinity.
    const std::vector<TextToNumber> rows = {
        {"12,5", 12},
        {"12.5", 12.5},
        {"abc", 0},
        {"", 0},
        {"1 2", 12},
        {"3e2", 300},
        {"\t-4.5D1\n", -45},
        {"+.5", 0.5},
        {"1.2.3", 1.2},
        {"7 cm", 7},
        {"2E-3", 0.002},
        {"5e", 5},
        {"&HFF", 255},
        {"&o17", 15},
        {"-", 0},
        {"1e400", kInf},
        {"& H1F", 31},
        {" &H 1F", 31},
        {"&HFFFF", 65535},
        {"&O177777", 65535},
        {"&H8000", 32768},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(Val(QString::fromUtf8(row.input)), row.expected);
    }
}

TEST(ToNumber, ReadsTheFrenchFormat) {
    // A sign may come before or after the digits, and both no-break spaces, U+00A0 and the narrow
    // U+202F, may separate groups. &H8000 is 32768 and takes its minus only from the sign in
    // front. Sixteen F are 2^64 - 1, which as a double rounds to 2^64, just as the expected
    // literal does.
    const std::vector<TextToNumber> rows = {
        {"12,5", 12.5},       {"  -3  ", -3},
        {"3-", -3},           {"+0,25", 0.25},
        {",5", 0.5},          {"1,5E3", 1500},
        {"2e-3", 0.002},      {"1E+15", 1e15},
        {"1E-05", 1e-5},      {"-1,25E+20", -1.25e20},
        {"1\u00A0000", 1000}, {"1\u202F234\u202F567,5", 1234567.5},
        {"&H10", 16},         {"&O17", 15},
        {"&HFFFF", 65535},    {"&O177777", 65535},
        {"-&H8000", -32768},  {"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
        {"+Infini", kInf},    {"-Infini", -kInf},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(ToNumber(QString::fromUtf8(row.input)), row.expected);
    }
    EXPECT_TRUE(std::isnan(ToNumber(QStringLiteral("Non Numérique"))));
}

TEST(ToNumber, RejectsWhatIsNotANumber) {
    // Much of what Val accepts fails here: the decimal point, trailing text, an exponent without
    // digits. Text of the right form that is too large, such as 1E309, is an Overflow and does not
    // become infinity.
    const std::vector<TextFailure> rows = {
        {"", ErrorKind::TypeMismatch},      {"   ", ErrorKind::TypeMismatch},
        {"12.5", ErrorKind::TypeMismatch},  {"abc", ErrorKind::TypeMismatch},
        {"1,2,3", ErrorKind::TypeMismatch}, {"+3-", ErrorKind::TypeMismatch},
        {"--3", ErrorKind::TypeMismatch},   {"1E", ErrorKind::TypeMismatch},
        {"E5", ErrorKind::TypeMismatch},    {"7 cm", ErrorKind::TypeMismatch},
        {"&H", ErrorKind::TypeMismatch},    {"&HG", ErrorKind::TypeMismatch},
        {"1E309", ErrorKind::Overflow},     {"-2E308", ErrorKind::Overflow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(failureOf([&] { ToNumber(QString::fromUtf8(row.input)); }), row.kind);
    }
}

TEST(ToInteger, RoundsTextHalvesToEven) {
    // Only exact halves go to the even side: 2,5 gives 2, but 2,51 gives 3.
    const std::vector<std::pair<const char*, int32_t>> rows = {
        {"2,5", 2},
        {"3,5", 4},
        {"-2,5", -2},
        {"0,5", 0},
        {"2,51", 3},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
    };
    for (const auto& [input, expected] : rows) {
        SCOPED_TRACE(input);
        EXPECT_EQ(ToInteger(QString::fromUtf8(input)), expected);
    }
}

TEST(ToInteger, FailsOnTextOutOfRangeOrNotANumber) {
    // The range applies after rounding: 2147483647,5 goes to the even 2147483648, one too many.
    // "Non Numérique" is readable as a number, NaN, so it fails as an Overflow and not as a
    // TypeMismatch.
    const std::vector<TextFailure> rows = {
        {"2147483648", ErrorKind::Overflow},   {"-2147483649", ErrorKind::Overflow},
        {"2147483647,5", ErrorKind::Overflow}, {"Non Numérique", ErrorKind::Overflow},
        {"", ErrorKind::TypeMismatch},         {"2.5", ErrorKind::TypeMismatch},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(failureOf([&] { ToInteger(QString::fromUtf8(row.input)); }), row.kind);
    }
}

TEST(ToLong, ReadsTextIntoTheSixtyFourBitRange) {
    EXPECT_EQ(ToLong(QStringLiteral("123456789012")), int64_t(123456789012));
    EXPECT_EQ(ToLong(QStringLiteral("-4,5")), -4);
    EXPECT_EQ(ToLong(QStringLiteral("5,5")), 6);
    EXPECT_EQ(ToLong(QStringLiteral("-9223372036854775808")), INT64_MIN);
    EXPECT_EQ(ToLong(QStringLiteral("1E18")), int64_t(1000000000000000000));

    // This is 2^63, one above INT64_MAX, while the same digits with a minus are INT64_MIN and were
    // accepted above.
    EXPECT_EQ(failureOf([] { ToLong(QStringLiteral("9223372036854775808")); }),
              ErrorKind::Overflow);
    EXPECT_EQ(failureOf([] { ToLong(QStringLiteral("-1E19")); }), ErrorKind::Overflow);
    EXPECT_EQ(failureOf([] { ToLong(QStringLiteral("douze")); }), ErrorKind::TypeMismatch);
}

TEST(WholeConversion, RoundsComputedDoublesHalvesToEven) {
    // The same rows go through ToInteger and ToLong, so both must round alike: -2.5 to -2, -3.5 to
    // -4.
    const std::vector<std::pair<double, int64_t>> rows = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.4999, 1},
        {2147483647.4, 2147483647},
        {-2147483648.5, -2147483648}, // the even neighbour is still in range
    };
    for (const auto& [value, expected] : rows) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ToInteger(value), expected);
        EXPECT_EQ(ToLong(value), expected);
    }
    EXPECT_EQ(ToLong(-9223372036854775808.0), INT64_MIN);
}

TEST(WholeConversion, OverflowsOutOfRangeNotANumberAndInfinities) {
    // NaN is neither below the lowest bound nor above the highest, so a plain pair of comparisons
    // would let it through; it has to fail like the values out of range.
    for (const double value : {2147483647.5, -2147483649.0, 3e9, kNaN, kInf, -kInf}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(failureOf([&] { ToInteger(value); }), ErrorKind::Overflow);
    }
    for (const double value : {9223372036854775808.0, -1e19, kNaN, kInf, -kInf}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(failureOf([&] { ToLong(value); }), ErrorKind::Overflow);
    }
    EXPECT_EQ(ToLong(3e9), int64_t(3000000000)); // beyond 32 bits, within 64
}

TEST(ToText, WritesDoublesInTheFrenchGeneralForm) {
    // At most 15 significant digits are written, which turns 0.1 + 0.2, stored as
    // 0.30000000000000004, into 0,3. Leading zeros do not count as significant. The exponent form
    // begins at 1E+15 and below 0,0001, with at least two digits in the exponent, and negative
    // zero loses its sign.
    const std::vector<NumberToText> rows = {
        {0.1 + 0.2, "0,3"},
        {12.5, "12,5"},
        {-12.5, "-12,5"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {-2.0 / 3, "-0,666666666666667"},
        {1234567.891, "1234567,891"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.5, "1E+15"}, // rounds up into the exponent form
        {1234567890123456, "1,23456789012346E+15"},
        {-1.25e20, "-1,25E+20"},
        {1e100, "1E+100"},
        {0.0001, "0,0001"},
        {0.000123, "0,000123"},
        {0.00001, "1E-05"},
        {1.5e-7, "1,5E-07"},
        {1.0 / 3 * 1e-3, "0,000333333333333333"},
        {5e-324, "4,94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1,79769313486232E+308"},
        {kInf, "+Infini"},
        {-kInf, "-Infini"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(ToText(row.value), QString::fromUtf8(row.expected));
    }
    // A computed NaN may carry a sign bit, depending on the platform; the text must be the same
    // either way.
    EXPECT_EQ(ToText(std::sqrt(-1.0)), QStringLiteral("Non Numérique"));
}

TEST(ToText, WritesWholeNumbersWithAllTheirDigits) {
    EXPECT_EQ(ToText(0), QStringLiteral("0"));
    EXPECT_EQ(ToText(-12), QStringLiteral("-12"));
    EXPECT_EQ(ToText(INT32_MIN), QStringLiteral("-2147483648"));
    // As a double this would come out as 1,23456789012346E+18, so whole numbers must not pass
    // through the floating-point form.
    EXPECT_EQ(ToText(int64_t(1234567890123456789)), QStringLiteral("1234567890123456789"));
    EXPECT_EQ(ToText(INT64_MIN), QStringLiteral("-9223372036854775808"));
}

TEST(Str, UsesThePointAndABlankForValuesNotNegative) {
    // The blank stands where the minus would be, for zero as well. Apart from it and the point,
    // the digits and exponents follow the same form as ToText.
    const std::vector<NumberToText> rows = {
        {12, " 12"},      {-12, "-12"},          {0, " 0"},
        {12.5, " 12.5"},  {-0.25, "-0.25"},      {1.0 / 3, " 0.333333333333333"},
        {1e15, " 1E+15"}, {-1.5e-7, "-1.5E-07"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(Str(row.value), QString::fromUtf8(row.expected));
    }
}

TEST(Round, TakesHalvesToEven) {
    const std::vector<std::pair<double, double>> whole = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-7.6, -8},
    };
    for (const auto& [value, expected] : whole) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Round(value), expected);
        // Leaving out the number of decimals must mean the same as 0.
        EXPECT_EQ(Round(value, 0), expected);
    }

    struct Row {
        double value;
        int decimals;
        double expected;
    };
    // The value is scaled, rounded and scaled back, so the scaled double decides what counts as a
    // half. 0.125 gives exactly 12.5, which goes to 12 and then 0.12; 0.375 gives 37.5, then 38
    // and 0.38. Doubles as large as 1E16 have no fraction left to round.
    const std::vector<Row> rows = {
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {-0.125, 2, -0.12},
        {2.675, 2, 2.68}, // 2.675 x 100 is exactly 267.5 in doubles
        {1.005, 2, 1},    // 1.005 x 100 falls just below 100.5
        {12345.6789, 3, 12345.679},
        {0.1234565, 6, 0.123456},
        {-1.0 / 3, 4, -0.3333},
        {1e16 + 2, 2, 1e16 + 2}, // from 1E16 on the value is left alone
        {-1e16 - 2, 0, -1e16 - 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Round(row.value, row.decimals), row.expected);
    }
    // The result is a double, so there is no range to leave: infinity and NaN come back, where
    // ToInteger and ToLong fail.
    EXPECT_EQ(Round(kInf, 3), kInf);
    EXPECT_TRUE(std::isnan(Round(kNaN, 3)));
}

TEST(Int, TakesTheGreatestWholeNumberNotAbove) {
    // Negative values go away from zero: -2.5 gives -3, where cutting off the decimals would give
    // -2. 1e300 comes back unchanged, although it would fit no integer type.
    const std::vector<std::pair<double, double>> rows = {
        {-2.5, -3}, {2.5, 2}, {-3, -3}, {0.999, 0}, {-0.001, -1}, {1e300, 1e300},
    };
    for (const auto& [value, expected] : rows) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Int(value), expected);
    }
}

} // namespace
