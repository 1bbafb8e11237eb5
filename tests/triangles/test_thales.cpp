#include "triangles/thalesconverse.h"
#include "triangles/thalesrules.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

// The six boxes of a figure, in the order of the lengths (AM, AB, AN, AC, MN, BC), from a
// pattern: "x" a typed length, " " a blank typed, "." an empty box.
LengthTexts lengthsOf(const char* pattern) {
    LengthTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = pattern[i] == 'x'   ? QString::number(i + 2)
                   : pattern[i] == ' ' ? QStringLiteral(" ")
                                       : QString();
    return texts;
}

// Which boxes count in the theorem's window: any text counts, blanks too; one figure only,
// three or four of its lengths.
TEST(ThalesBoxes, OneFigureWithThreeOrFourLengthsCounts) {
    using Verdict = CountedBoxes::Verdict;
    struct Case {
        const char* first;
        const char* second;
        Verdict verdict;
        ThalesFigure figure;
    };
    const Case cases[] = {
        {"......", "......", Verdict::None, ThalesFigure::First},
        {"xxx...", "......", Verdict::Lengths, ThalesFigure::First},
        {"......", "x.x.xx", Verdict::Lengths, ThalesFigure::Second},
        {"x.x. x", "......", Verdict::Lengths, ThalesFigure::First},
        {"x.....", "......", Verdict::WrongCount, ThalesFigure::First},
        {"......", "xx....", Verdict::WrongCount, ThalesFigure::Second},
        {"xxxxx.", "......", Verdict::WrongCount, ThalesFigure::First},
        {"......", "xxxxxx", Verdict::WrongCount, ThalesFigure::Second},
        {"xx....", "x.....", Verdict::BothFigures, ThalesFigure::First},
        {".....x", " .....", Verdict::BothFigures, ThalesFigure::First},
    };
    for (const Case& c : cases) {
        const CountedBoxes counted = countedBoxes(lengthsOf(c.first), lengthsOf(c.second));
        EXPECT_EQ(counted.verdict, c.verdict) << "[" << c.first << "] [" << c.second << "]";
        if (c.verdict == Verdict::WrongCount || c.verdict == Verdict::Lengths) {
            EXPECT_EQ(counted.figure, c.figure) << "[" << c.first << "] [" << c.second << "]";
        }
        if (c.verdict == Verdict::Lengths) {
            EXPECT_EQ(counted.given,
                      lengthsOf(c.figure == ThalesFigure::First ? c.first : c.second))
                << "[" << c.first << "] [" << c.second << "]";
        }
    }
}

// Which boxes count in the converse's window: the first figure's four when any of them holds
// a text, the second's otherwise, never both.
TEST(ThalesConverseBoxes, TheFigureTypedInCounts) {
    using Boxes = std::array<QString, 8>;
    const Boxes first = {"2", "", "4", " ", "", "", "", ""};
    const Boxes second = {"", "", "", "", "3", "4,5", "", "2"};
    const Boxes none = {};
    const Boxes both = {"", "", "", "6", "3", "", "", ""};

    const auto inFirst = countedLengths(first);
    ASSERT_TRUE(inFirst);
    EXPECT_EQ(inFirst->figure, ConverseFigure::First);
    EXPECT_EQ(inFirst->lengths, (std::array<QString, 4>{"2", "", "4", " "}));

    const auto inSecond = countedLengths(second);
    ASSERT_TRUE(inSecond);
    EXPECT_EQ(inSecond->figure, ConverseFigure::Second);
    EXPECT_EQ(inSecond->lengths, (std::array<QString, 4>{"3", "4,5", "", "2"}));

    // Nothing typed reads the second figure's empty boxes, which the fractions then refuse.
    const auto empty = countedLengths(none);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->figure, ConverseFigure::Second);

    EXPECT_FALSE(countedLengths(both));
}

} // namespace
