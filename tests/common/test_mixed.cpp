/*
 * Checks Mixed, a value that holds a text, a whole number or a double and whose operators choose
 * their meaning from the kinds of both operands. The helpers holdsText, holdsWhole and holdsDouble
 * test the kind as well as the value, since 7 as a whole number and 7 as a double are different
 * results here. Two texts are joined or compared as texts; as soon as a number takes part, or
 * another operator is used, texts are read as numbers. Failures are read as an ErrorKind through
 * failureOf.
 */
#include "common/errors.h"
#include "common/mixed.h"
#include "tests/support/failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Prints the kind before the value, as the text 3 and the whole number 3 would otherwise look the
// same in a failure.
void PrintTo(const Mixed& value, std::ostream* os) {
    *os << (value.isText()    ? "text "
            : value.isWhole() ? "whole "
                              : "double ")
        << value.toText().toStdString();
}

namespace {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

const char* kindName(const Mixed& m) {
    return m.isText() ? "a text" : m.isWhole() ? "a whole number" : "a double";
}

// The kind is tested first because toText works for every kind, so a number 34 would pass for the
// text 34. The same order is used in the two helpers below.
AssertionResult holdsText(const Mixed& m, const QString& expected) {
    if (!m.isText())
        return AssertionFailure() << "got " << kindName(m) << ", " << m.toText().toStdString();
    if (m.toText() != expected)
        return AssertionFailure() << "got the text \"" << m.toText().toStdString() << '"';
    return AssertionSuccess();
}

AssertionResult holdsWhole(const Mixed& m, int64_t expected) {
    if (!m.isWhole())
        return AssertionFailure() << "got " << kindName(m) << ", " << m.toText().toStdString();
    // Compared through the digits: a double could not tell 64-bit neighbours apart.
    if (m.toText() != QString::number(expected))
        return AssertionFailure() << "got " << m.toText().toStdString();
    return AssertionSuccess();
}

AssertionResult holdsDouble(const Mixed& m, double expected) {
    if (!m.isDouble())
        return AssertionFailure() << "got " << kindName(m) << ", " << m.toText().toStdString();
    const double v = m.toNumber();
    // A NaN is unequal even to itself, so an expected NaN is matched with isnan; an unexpected one
    // still fails through the inequality.
    if (std::isnan(expected) ? !std::isnan(v) : v != expected)
        return AssertionFailure() << "got " << v;
    return AssertionSuccess();
}

// Even texts that look like numbers are joined, and a default Mixed is the empty text.
TEST(Mixed, AddingTwoTextsJoinsThem) {
    EXPECT_TRUE(holdsText(Mixed("3") + Mixed("4"), "34"));
    EXPECT_TRUE(holdsText(Mixed("3") + Mixed("abc"), "3abc")); // nothing is converted
    EXPECT_TRUE(holdsText(Mixed("") + Mixed(""), ""));
    EXPECT_TRUE(holdsText(Mixed(), ""));
}

// A text is read as a double, so "3" + 4 gives a double although both are whole. Only two whole
// numbers give a whole result.
TEST(Mixed, AddingATextToANumberAddsNumbers) {
    EXPECT_TRUE(holdsDouble(Mixed("3") + Mixed(4), 7));
    EXPECT_TRUE(holdsDouble(Mixed(4) + Mixed("12,5"), 16.5));
    EXPECT_TRUE(holdsDouble(Mixed(2.5) + Mixed(0.5), 3));
    EXPECT_TRUE(holdsWhole(Mixed(3) + Mixed(4), 7));
}

// Without a joining meaning for these operators, "3" x "4" is 12 as a double. Whole operands stay
// whole in sums, products and negation, but a power is a double.
TEST(Mixed, OtherOperationsReadTextsAsNumbers) {
    EXPECT_TRUE(holdsDouble(Mixed("3") * Mixed("4"), 12));
    EXPECT_TRUE(holdsDouble(Mixed("10") - Mixed("4,5"), 5.5));
    EXPECT_TRUE(holdsDouble(-Mixed("3"), -3));
    EXPECT_TRUE(holdsDouble(power(Mixed("2"), Mixed(10)), 1024));
    EXPECT_TRUE(holdsDouble(power(Mixed(2), Mixed(-1)), 0.5));
    EXPECT_TRUE(holdsWhole(Mixed(6) * Mixed(7), 42));
    EXPECT_TRUE(holdsWhole(Mixed(6) - Mixed(10), -4));
    EXPECT_TRUE(holdsWhole(-Mixed(5), -5));
    EXPECT_TRUE(holdsDouble(Mixed(6) * Mixed(0.5), 3));
}

// 6 / 3 is a double too: the kind of the result does not depend on whether the division comes out
// even.
TEST(Mixed, DivisionIsAlwaysFractional) {
    EXPECT_TRUE(holdsDouble(Mixed(7) / Mixed(2), 3.5));
    EXPECT_TRUE(holdsDouble(Mixed(6) / Mixed(3), 2));
    EXPECT_TRUE(holdsDouble(Mixed(1) / Mixed(3), 1.0 / 3));
    EXPECT_TRUE(holdsDouble(Mixed("1") / Mixed("4"), 0.25));
}

// The remainder takes the sign of the left operand: -7 is -2 x 3 - 1. INT64_MAX mod 10 must be
// computed in whole numbers, since as a double it becomes 9223372036854775808 and would give 8.
TEST(Mixed, RemainderOfWholeNumbersIsWhole) {
    EXPECT_TRUE(holdsWhole(Mixed(7) % Mixed(3), 1));
    EXPECT_TRUE(holdsWhole(Mixed(-7) % Mixed(3), -1));
    EXPECT_TRUE(holdsWhole(Mixed(7) % Mixed(-3), 1));
    EXPECT_TRUE(holdsWhole(Mixed(INT64_MAX) % Mixed(10), 7));
    // The result is 0, but the plain C++ operator is undefined here because the quotient 2^63 does
    // not fit, so this pair needs its own handling.
    EXPECT_TRUE(holdsWhole(Mixed(INT64_MIN) % Mixed(-1), 0));
    // Zero as a whole divisor is an error; as a double it gives NaN, as the next test shows.
    EXPECT_EQ(failureOf([] { Mixed(7) % Mixed(0); }), ErrorKind::Other);
}

// One double or text operand is enough to leave whole numbers, so "7" mod "2" is a double. The
// quotient is cut toward zero: -7,5 / 2 gives -3 and leaves -1,5.
TEST(Mixed, RemainderOtherwiseTruncatesInDoubles) {
    EXPECT_TRUE(holdsDouble(Mixed(7.5) % Mixed(2), 1.5));
    EXPECT_TRUE(holdsDouble(Mixed(-7.5) % Mixed(2), -1.5));
    EXPECT_TRUE(holdsDouble(Mixed(7.5) % Mixed(-2), 1.5));
    EXPECT_TRUE(holdsDouble(Mixed(7) % Mixed(2.5), 2));
    EXPECT_TRUE(holdsDouble(Mixed("7") % Mixed("2"), 1)); // texts read as doubles
    EXPECT_TRUE(holdsDouble(Mixed("-7,5") % Mixed(2), -1.5));

    const double nan = std::nan("");
    EXPECT_TRUE(holdsDouble(Mixed(7.5) % Mixed(0), nan));
    EXPECT_TRUE(holdsDouble(Mixed(7) % Mixed(0.0), nan));
    EXPECT_TRUE(holdsDouble(Mixed("7") % Mixed("0"), nan));
    EXPECT_TRUE(holdsDouble(Mixed(7) % Mixed("0"), nan));
}

// Two whole operands never slip into doubles when the result is too large. The negations fail
// because 2^63 is one more than INT64_MAX. Each operation is kept as a function so that it throws
// inside failureOf, not while the table is built.
TEST(Mixed, WholeNumberOverflowIsDetected) {
    const std::vector<std::pair<const char*, std::function<Mixed()>>> rows = {
        {"max + 1", [] { return Mixed(INT64_MAX) + Mixed(1); }},
        {"min - 1", [] { return Mixed(INT64_MIN) - Mixed(1); }},
        {"max x 2", [] { return Mixed(INT64_MAX) * Mixed(2); }},
        {"min x -1", [] { return Mixed(INT64_MIN) * Mixed(-1); }},
        {"-min", [] { return -Mixed(INT64_MIN); }},
    };
    for (const auto& [name, op] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(failureOf(op), ErrorKind::Overflow);
    }
    // With a double operand nothing overflows: INT64_MAX rounds to 2^63, and adding 1 is below the
    // precision there.
    EXPECT_TRUE(holdsDouble(Mixed(INT64_MAX) + Mixed(1.0), 9223372036854775808.0));
}

// An empty text is not zero. It can be joined to another text, but next to a number or under
// another operator it is a mismatch.
TEST(Mixed, TextsThatAreNotNumbersAreATypeMismatch) {
    const std::vector<std::pair<const char*, std::function<Mixed()>>> rows = {
        {"\"\" x 2", [] { return Mixed("") * Mixed(2); }},
        {"2 + \"\"", [] { return Mixed(2) + Mixed(""); }},
        {"\"abc\" - 1", [] { return Mixed("abc") - Mixed(1); }},
        {"\"12.5\" x 1", [] { return Mixed("12.5") * Mixed(1); }},
        {"6 / \"trois\"", [] { return Mixed(6) / Mixed("trois"); }},
        {"\"\" mod 3", [] { return Mixed("") % Mixed(3); }},
        {"-\"\"", [] { return -Mixed(""); }},
        {"\"x\" ^ 2", [] { return power(Mixed("x"), Mixed(2)); }},
    };
    for (const auto& [name, op] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(failureOf(op), ErrorKind::TypeMismatch);
    }
}

// The first differing character decides: "10" comes before "9" because 1 comes before 9. Capitals
// precede small letters and é follows z, so this is not dictionary order. "1,50" and "1,5" differ
// as texts though equal as numbers.
TEST(Mixed, TwoTextsCompareByCharacterCode) {
    EXPECT_LT(Mixed("10"), Mixed("9"));
    EXPECT_LT(Mixed(""), Mixed("0"));
    EXPECT_LT(Mixed("B"), Mixed("a"));
    EXPECT_LT(Mixed("z"), Mixed("é"));
    EXPECT_LT(Mixed("abc"), Mixed("abcd"));
    EXPECT_EQ(compare(Mixed("abc"), Mixed("abc")), 0);
    EXPECT_FALSE(Mixed("1,50") == Mixed("1,5"));
    EXPECT_EQ(compare(Mixed("9"), Mixed("10")), 1);
}

// One number is enough to turn the comparison numeric, which reverses the order of 10 and 9 seen
// above. A text that cannot be read then fails instead of counting as unequal.
TEST(Mixed, ATextAndANumberCompareAsNumbers) {
    EXPECT_GT(Mixed("10"), Mixed(9));
    EXPECT_LT(Mixed(9), Mixed("10"));
    EXPECT_TRUE(Mixed("1,50") == Mixed(1.5));
    EXPECT_TRUE(Mixed(3) == Mixed(3.0));
    EXPECT_EQ(compare(Mixed(-2.5), Mixed(-3)), 1);
    EXPECT_EQ(failureOf([] { return compare(Mixed("abc"), Mixed(1)); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(failureOf([] { return compare(Mixed(0), Mixed("")); }), ErrorKind::TypeMismatch);
}

// Unlike +, join writes numbers as text first, so 3 and 4 give 34, not 7. Doubles are shown with
// 15 significant digits, which hides the tail of 0.1 + 0.2.
TEST(Mixed, JoiningWritesNumbersThroughToText) {
    EXPECT_TRUE(holdsText(join(Mixed("AB = "), Mixed(12.5)), "AB = 12,5"));
    EXPECT_TRUE(holdsText(join(Mixed(3), Mixed(4)), "34"));
    EXPECT_TRUE(holdsText(join(Mixed(1e15), Mixed(" m")), "1E+15 m"));
    EXPECT_TRUE(holdsText(join(Mixed(-7), Mixed(" cm")), "-7 cm"));
    EXPECT_TRUE(holdsText(join(Mixed(0.1 + 0.2), Mixed("")), "0,3"));
    EXPECT_TRUE(holdsText(join(Mixed(""), Mixed("")), ""));
}

// A text is parsed only when a number is asked for, so 12.5 can be displayed although it would not
// be accepted as a number.
TEST(Mixed, DisplayAndReading) {
    EXPECT_EQ(Mixed("12.5").toText(), QStringLiteral("12.5")); // a text is shown as typed
    EXPECT_EQ(Mixed(2.0 / 3).toText(), QStringLiteral("0,666666666666667"));
    EXPECT_EQ(Mixed(INT64_MIN).toText(), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(Mixed("12,5").toNumber(), 12.5);
    EXPECT_EQ(failureOf([] { return Mixed("").toNumber(); }), ErrorKind::TypeMismatch);
}

} // namespace
