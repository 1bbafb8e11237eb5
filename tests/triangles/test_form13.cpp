/*
 * Drives the Form13 window, which solves right-angled triangles, through its own boxes and buttons
 * and reads the answer back from labels 1 to 7. compute() fills the five boxes and clicks the
 * first button; lines() then takes the seven labels as one list. The window stays open for a whole
 * test, so a second compute() starts from the texts the first one left, and several tests rely on
 * that to show which labels a run leaves alone.
 */
#include "tests/support/windowtest.h"

#include "toolkit/controls.h"

#include <gtest/gtest.h>

namespace {

class Form13Test : public WindowTest {
protected:
    Form13Test() : WindowTest(QStringLiteral("Form13")) {}

    // Boxes in the order AB, BC, AC, BAC, ACB.
    void compute(std::array<const char*, 5> typed) {
        // Empty entries are set too, which wipes what an earlier call typed; otherwise a second
        // run could find more than two boxes filled.
        for (int i = 0; i < 5; ++i)
            box(i + 1)->setText(QString::fromUtf8(typed[size_t(i)]));
        button(1)->click();
    }
    QStringList lines() {
        QStringList out;
        for (int n = 1; n <= 7; ++n)
            out << label(n)->text();
        return out;
    }
};

TEST_F(Form13Test, WritesBothColumnsAndTheThirdAngle) {
    compute({"3", "", "", "30", ""});
    EXPECT_EQ(lines(),
              (QStringList{"Cos BAC = AB / AC", "Cos 30° = 3 / AC", "AC = 3 / Cos 30° = 3,464102",
                           "Tan BAC = BC / AB", "Tan 30° = BC / 3", "BC = 3 x Tan 30° = 1,732051",
                           "ACB = 180 - 90 - 30 = 60°"}));
    // Labels 3 and 6 carry the two results, so they alone are checked for the dark red and bold
    // look.
    for (int n : {3, 6}) {
        EXPECT_EQ(textColor(label(n)), QColor(139, 0, 0)) << n;
        EXPECT_TRUE(label(n)->font().bold()) << n;
    }
    EXPECT_EQ(textColor(label(1)), QColor(0, 0, 0));
    EXPECT_TRUE(captured().messages.empty());
}

TEST_F(Form13Test, ACommaBecomesAPointInTheBoxAndACommaInTheLines) {
    compute({"", "", "2,5", "60", ""});
    EXPECT_EQ(box(3)->text(), QStringLiteral("2.5"));
    EXPECT_EQ(label(3)->text(), QStringLiteral("AB = 2,5 x Cos 60° = 1,25"));
}

TEST_F(Form13Test, NotTwoBoxesIsSaidAfterTheCommasWereReplaced) {
    // A good run comes first so that label 3 has a text to keep when the next run is refused.
    compute({"3", "", "", "30", ""});
    compute({"1,5", "4", "", "", "6,"});
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text,
              QStringLiteral("Seul deux cases suffsient pour résoudre le triangle"));
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("1.5"));
    EXPECT_EQ(box(5)->text(), QStringLiteral("6."));
    EXPECT_EQ(label(3)->text(), QStringLiteral("AC = 3 / Cos 30° = 3,464102"));
}

TEST_F(Form13Test, WhatNoCaseReachesKeepsItsText) {
    compute({"3", "", "", "30", ""});
    const QStringList first = lines();
    // A zero side: only the third angle is written again.
    compute({"0", "", "", "45", ""});
    QStringList expected = first;
    expected[6] = QStringLiteral("ACB = 180 - 90 - 45 = 45°");
    EXPECT_EQ(lines(), expected);
    // Two sides: the angles are found, the third-angle line stays.
    compute({"3", "4", "", "", ""});
    // The tangent is AB / BC = 3 / 4, whose arc is 36,8699°.
    EXPECT_EQ(label(3)->text(), QStringLiteral("ACB = Tan-1 (3 / 4) = 36,8699°"));
    EXPECT_EQ(label(7)->text(), QStringLiteral("ACB = 180 - 90 - 45 = 45°"));
    // Two angles: only the third-angle line changes.
    compute({"", "", "", "30", "60"});
    EXPECT_EQ(label(3)->text(), QStringLiteral("ACB = Tan-1 (3 / 4) = 36,8699°"));
    // BAC was typed as 30, yet the line derives it again from ACB: 180 - 90 - 60 = 30.
    EXPECT_EQ(label(7)->text(), QStringLiteral("BAC = 180 - 90 - 60 = 30°"));
    EXPECT_TRUE(captured().messages.empty());
}

TEST_F(Form13Test, ClearingEmptiesEveryBoxAndLine) {
    compute({"3", "", "", "30", ""});
    button(3)->click();
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(box(n)->text().isEmpty()) << n;
    EXPECT_EQ(lines(), QStringList(7, QString()));
}

} // namespace
