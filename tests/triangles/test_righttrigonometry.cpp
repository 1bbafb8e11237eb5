/*
 * Feeds five typed boxes to solveRightTriangle and checks the working it returns. Each table case
 * fills exactly two boxes and states the third angle, the six lines of working, or the absence of
 * either. The plain tests after the table cover inputs with another number of filled boxes, where
 * wrongCount is set and nothing is solved.
 */
#include "triangles/righttrigonometry.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    // An empty string is a box left blank. The order must match that of RightTexts, because
    // textsOf copies by position.
    std::array<const char*, kRightElementCount> typed; // AB, BC, AC, BAC, ACB
    const char* thirdAngle;                            // nullptr: none written
    // Two columns of three texts, one after the other: the relation, the relation with its
    // numbers, and the answer.
    std::array<const char*, 6> lines;                  // all nullptr: none written
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Converts from UTF-8, and keeps the blanks as empty texts so that the number of filled boxes
// stays as the case gives it.
RightTexts textsOf(const std::array<const char*, kRightElementCount>& typed) {
    RightTexts texts;
    for (size_t i = 0; i < typed.size(); ++i)
        texts[i] = QString::fromUtf8(typed[i]);
    return texts;
}

class RightTriangle : public ::testing::TestWithParam<Case> {};

TEST_P(RightTriangle, WorksOutBothColumns) {
    const Case& c = GetParam();
    const RightTriangleWorking w = solveRightTriangle(textsOf(c.typed));
    EXPECT_FALSE(w.wrongCount);
    if (c.thirdAngle)
        EXPECT_EQ(w.thirdAngle, QString::fromUtf8(c.thirdAngle));
    else
        EXPECT_FALSE(w.thirdAngle);
    // The first entry decides for all six, so a case must give either every line or none; an empty
    // pair of braces sets them all to nullptr.
    if (c.lines[0]) {
        // ASSERT rather than EXPECT, because the loop below dereferences w.lines and must not run
        // when it is empty.
        ASSERT_TRUE(w.lines);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ((*w.lines)[i], QString::fromUtf8(c.lines[i])) << "Label" << i + 1;
    } else {
        EXPECT_FALSE(w.lines);
    }
}

// With AB = 3 and BAC = 30, the third angle is 180 - 90 - 30 = 60, AC is 3 / 0,866025 = 3,464102
// and BC is 3 x 0,577350 = 1,732051. In these cases lengths show up to six decimals and angles up
// to four, with trailing zeros dropped.
INSTANTIATE_TEST_SUITE_P(
    Trigonometry, RightTriangle,
    ::testing::Values(
        Case{"AB_3_BAC_30",
             {"3", "", "", "30", ""},
             "ACB = 180 - 90 - 30 = 60°",
             {"Cos BAC = AB / AC", "Cos 30° = 3 / AC", "AC = 3 / Cos 30° = 3,464102",
              "Tan BAC = BC / AB", "Tan 30° = BC / 3", "BC = 3 x Tan 30° = 1,732051"}},
        Case{"AC_2_virgule_5_BAC_60",
             {"", "", "2,5", "60", ""},
             "ACB = 180 - 90 - 60 = 30°",
             {"Cos BAC = AB / AC", "Cos 60° = AB / 2,5", "AB = 2,5 x Cos 60° = 1,25",
              "Sin BAC = BC / AC", "Sin 60° = BC / 2,5", "BC = 2,5 x Sin 60° = 2,165064"}},
        Case{"AC_10_ACB_30",
             {"", "", "10", "", "30"},
             "BAC = 180 - 90 - 30 = 60°",
             {"Cos ACB = BC / AC", "Cos 30° = BC / 10", "BC = 10 x Cos 30° = 8,660254",
              "Sin ACB = AB / AC", "Sin 30° = AB / 10", "AB = 10 x Sin 30° = 5"}},
        Case{"BC_2_ACB_60",
             {"", "2", "", "", "60"},
             "BAC = 180 - 90 - 60 = 30°",
             {"Cos ACB = BC / AC", "Cos 60° = 2 / AC", "AC = 2 / Cos 60° = 4", "Tan ACB = AB / BC",
              "Tan 60° = AB / 2", "AB = 2 x Tan 60° = 3,464102"}},
        Case{"BC_1_BAC_45",
             {"", "1", "", "45", ""},
             "ACB = 180 - 90 - 45 = 45°",
             {"Tan BAC = BC / AB", "Tan 45° = 1 / AB", "AB = 1 / Tan 45° = 1", "Sin BAC = BC / AC",
              "Sin 45° = 1 / AC", "AC = 1 / Sin 45° = 1,414214"}},
        Case{"AB_1_ACB_45",
             {"1", "", "", "", "45"},
             "BAC = 180 - 90 - 45 = 45°",
             {"Sin ACB = AB / AC", "Sin 45° = 1 / AC", "AC = 1 / Sin 45° = 1,414214",
              "Tan ACB = AB / BC", "Tan 45° = 1 / BC", "BC = 1 / Tan 45° = 1"}},
        Case{"AC_5_BC_4",
             {"", "4", "5", "", ""},
             nullptr,
             {"Cos ACB = BC / AC", "Cos ACB = 4 / 5", "ACB = Cos-1 (4 / 5) = 36,8699°",
              "Sin BAC = BC / AC", "Sin BAC = 4 / 5", "BAC = Sin-1 (4 / 5) = 53,1301°"}},
        Case{"AB_3_BC_4",
             {"3", "4", "", "", ""},
             nullptr,
             {"Tan ACB = AB / BC", "Tan ACB = 3 / 4", "ACB = Tan-1 (3 / 4) = 36,8699°",
              "Tan BAC = BC / AB", "Tan BAC = 4 / 3", "BAC = Tan-1 (4 / 3) = 53,1301°"}},
        Case{"AB_3_AC_5",
             {"3", "", "5", "", ""},
             nullptr,
             {"Sin ACB = AB / AC", "Sin ACB = 3 / 5", "ACB = Sin-1 (3 / 5) = 36,8699°",
              "Cos BAC = AB / AC", "Cos BAC = 3 / 5", "BAC = Cos-1 (3 / 5) = 53,1301°"}},
        // A leg longer than the hypotenuse: the inverse sine of more than 1, no message.
        Case{"AB_5_AC_3",
             {"5", "", "3", "", ""},
             nullptr,
             {"Sin ACB = AB / AC", "Sin ACB = 5 / 3", "ACB = Sin-1 (5 / 3) = Non Numérique°",
              "Cos BAC = AB / AC", "Cos BAC = 5 / 3", "BAC = Cos-1 (5 / 3) = Non Numérique°"}},
        // Two angles: only the third angle, from the angle at C.
        Case{"BAC_30_ACB_60", {"", "", "", "30", "60"}, "BAC = 180 - 90 - 60 = 30°", {}},
        // Read leniently: a text that is no number is a zero, and a zero gives no case.
        Case{"AB_0_BAC_30", {"0", "", "", "30", ""}, "ACB = 180 - 90 - 30 = 60°", {}},
        Case{"AB_abc_BC_4", {"abc", "4", "", "", ""}, nullptr, {}},
        Case{"AB_3cm_BC_4",
             {"3cm", "4", "", "", ""},
             nullptr,
             {"Tan ACB = AB / BC", "Tan ACB = 3 / 4", "ACB = Tan-1 (3 / 4) = 36,8699°",
              "Tan BAC = BC / AB", "Tan BAC = 4 / 3", "BAC = Tan-1 (4 / 3) = 53,1301°"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Three boxes are filled, so nothing is solved, yet the boxes still come back with 1,5 turned into
// 1.5. The rewriting must therefore not depend on the count being right.
TEST(RightTriangle, CommasBecomePointsEvenWhenTheCountIsWrong) {
    const RightTriangleWorking w = solveRightTriangle(textsOf({"1,5", "2,25", "3", "", ""}));
    EXPECT_TRUE(w.wrongCount);
    EXPECT_EQ(w.boxes[0], QStringLiteral("1.5"));
    EXPECT_EQ(w.boxes[1], QStringLiteral("2.25"));
    EXPECT_EQ(w.boxes[2], QStringLiteral("3"));
    EXPECT_FALSE(w.thirdAngle);
    EXPECT_FALSE(w.lines);
}

TEST(RightTriangle, OnlyTwoFilledBoxesAreSolved) {
    // One, none and three filled boxes are refused. In the last row the single space counts as
    // filled, which makes three with 3 and 30. The texts streamed after the check tell which row
    // failed.
    for (const auto& typed : {std::array<const char*, 5>{"3", "", "", "", ""},
                              std::array<const char*, 5>{"", "", "", "", ""},
                              std::array<const char*, 5>{"3", "4", "5", "", ""},
                              std::array<const char*, 5>{"3", " ", "", "30", ""}})
        EXPECT_TRUE(solveRightTriangle(textsOf(typed)).wrongCount) << typed[0] << typed[1];
}

} // namespace
