/*
 * Checks a window that solves a triangle from three of its six sides and angles and shows the
 * working in four groups of four labels, the sides and angles first and the area last. The fixture
 * fills the boxes, clicks the compute button and reads back the labels and the captured messages.
 * Several tests compute twice on the same window, because what a stopped or failed run leaves from
 * the one before is part of what they check.
 */
#include "tests/support/windowtest.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Group g (1 to 4) shows its lines in these labels.
QString lineOf(int group, int line) {
    return QStringLiteral("Label%1").arg(10 * (group - 1) + line);
}

class Form12Test : public WindowTest {
protected:
    Form12Test() : WindowTest(QStringLiteral("Form12")) {}

    // Boxes in the order AB, BC, AC, BAC, ABC, ACB.
    void compute(std::array<const char*, 6> typed) {
        // Boxes are numbered from 1 and the array from 0. Empty strings are written too, so
        // nothing from an earlier compute() stays in a box.
        for (int i = 0; i < 6; ++i)
            box(i + 1)->setText(QString::fromUtf8(typed[size_t(i)]));
        button(1)->click();
    }
    QString line(int group, int l) { return label(lineOf(group, l))->text(); }
    // The 16 lines group by group: line l of group g is at index 4 × (g - 1) + l - 1, so index 0
    // is the first line of group 1.
    QStringList all() {
        QStringList out;
        for (int g = 1; g <= 4; ++g)
            for (int l = 1; l <= 4; ++l)
                out << line(g, l);
        return out;
    }
    QStringList messageTexts() {
        QStringList out;
        for (const Message& m : captured().messages)
            out << m.text;
        return out;
    }
};

TEST_F(Form12Test, EachGroupGoesToItsLabels) {
    // AB 5, AC 7 and BAC 60° give BC² = 49 + 25 - 70 × 0,5 = 39, hence BC = 6,24. The three angles
    // add up to 180°.
    compute({"5", "", "7", "60", "", ""});
    EXPECT_EQ(line(1, 1), QStringLiteral("BC² = AC² + AB² - 2 x AB x AC x Cos(BAC)"));
    EXPECT_EQ(line(1, 4), QStringLiteral("BC = 6,2449979983984"));
    EXPECT_EQ(line(2, 4), QStringLiteral("ABC =  76,102113751986°"));
    EXPECT_EQ(line(3, 4), QStringLiteral("ACB =  43,897886248014°"));
    EXPECT_EQ(line(4, 3), QStringLiteral("S = 1 / 2 x 7 x 5 x 0,866025"));
    EXPECT_EQ(line(4, 4), QStringLiteral("La surface est de 15,1554445662277"));
    for (int g = 1; g <= 4; ++g)
        for (int l = 1; l <= 4; ++l)
            EXPECT_EQ(textColor(label(lineOf(g, l))), l == 4 ? QColor(139, 0, 0) : QColor(0, 0, 0))
                << lineOf(g, l);
    EXPECT_TRUE(captured().messages.empty());
}

TEST_F(Form12Test, AnImpossibleTriangleIsSaidThreeTimesAndStillWorkedOut) {
    // AB + AC = 2 is shorter than BC = 5. The cosine of ACB comes to (1 + 25 - 1) / 10 = 2,5,
    // which no angle has, so the result is not a number.
    compute({"1", "5", "1", "", "", ""});
    EXPECT_EQ(messageTexts(),
              QStringList(3, QStringLiteral("Vérifier bien la longueur de chacun des côtés du "
                                            "triangle")));
    for (const QString& text : all())
        EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(line(3, 4), QStringLiteral("L'angle ACB = Non Numérique°"));
    EXPECT_EQ(line(4, 4), QStringLiteral("La surface est de : Non Numérique"));
}

TEST_F(Form12Test, MessagesThatStopTheRunLeaveTheLinesAsTheyWere) {
    compute({"5", "", "7", "60", "", ""});
    const QStringList before = all();
    // With ACB at 30°, AB must be at least 4 × sin 30° = 2 to reach the opposite side, and 1 is
    // too short. The next two runs fill two boxes and four instead of three.
    compute({"1", "4", "", "", "", "30"});
    compute({"3", "4", "", "", "", ""});
    compute({"3", "4", "5", "", "", "90"});
    EXPECT_EQ(messageTexts(), (QStringList{"Les dimensions de ce triangle sont impossibles !",
                                           "Il faut remplire seulement 3 cases",
                                           "Il faut remplire seulement 3 cases"}));
    compute({"", "", "", "60", "60", "60"});
    // Three angles set no size, and the run ends without a message: the count stays at the three
    // from before.
    EXPECT_EQ(captured().messages.size(), 3u);
    EXPECT_EQ(all(), before);
}

struct Failure {
    const char* name;
    std::array<const char*, 6> typed;
    const char* message;
};

class Form12Failures : public Form12Test, public ::testing::WithParamInterface<Failure> {};

TEST_P(Form12Failures, ShowTheFixedMessageAfterTheLinesAlreadyWritten) {
    const Failure& c = GetParam();
    compute({"5", "", "7", "60", "", ""});
    // Taken after a good run, so that a line wrongly emptied or rewritten by the failing run shows
    // up as a difference.
    QStringList expected = all();
    compute(c.typed);
    ASSERT_EQ(captured().messages.size(), 1u);
    EXPECT_EQ(captured().messages[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(captured().messages[0].title, QStringLiteral("Mathivo"));
    // Only the formula with names was written before the value that failed.
    expected[0] = QStringLiteral("Cos BAC = (AB² + AC² - BC²) / (2 x AB x AC)");
    EXPECT_EQ(all(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Form12, Form12Failures,
    ::testing::Values(
        Failure{"texte", {"3", "4", "cinq", "", "", ""}, "Vérifier le contenu de vos cases"},
        Failure{"point_decimal", {"3", "4", "5.5", "", "", ""}, "Vérifier le contenu de vos cases"},
        Failure{"hors_des_doubles", {"3", "4", "1E309", "", "", ""}, "Nombres trop longss"}),
    [](const auto& info) { return std::string(info.param.name); });

// AB 3, AC 4 and ACB 30: AB meets the line of BC twice, the lines work out BC = 5,7 and the
// line beneath the four groups the other triangle.
TEST_F(Form12Test, ASecondTriangleIsNamedBeneathTheResultsWhileItFits) {
    QLabel* second = label(QStringLiteral("Label41"));
    compute({"3", "", "4", "", "", "30"});
    // BC is 4 × cos 30° ± √(3² - 2²), so 3,464 ± 2,236: the larger value goes in the group and the
    // smaller one in the line beneath.
    EXPECT_EQ(line(1, 4), QStringLiteral("BC = 5,70016797749979"));
    EXPECT_EQ(second->text(),
              QStringLiteral("Un second triangle convient : BC = 1,22803202250021 ; "
                             "ABC = 138,189685104221° ; BAC = 11,8103148957786°"));
    EXPECT_EQ(textColor(second), QColor(139, 0, 0));
    EXPECT_EQ(spokenName(second), QStringLiteral("Second triangle"));
    EXPECT_TRUE(second->geometry().top() >= label(lineOf(1, 4))->geometry().bottom());
    // A message that stops the run leaves it with the lines it goes with.
    compute({"1", "", "4", "", "", "30"});
    EXPECT_FALSE(second->text().isEmpty());
    // One triangle: nothing beneath.
    compute({"5", "", "4", "", "", "30"});
    // AB = 5 is longer than AC = 4, so the smaller solution for BC would be negative and only one
    // triangle remains.
    EXPECT_TRUE(second->text().isEmpty());
    compute({"3", "", "4", "", "", "30"});
    button(3)->click();
    EXPECT_TRUE(second->text().isEmpty());
}

TEST_F(Form12Test, ClearingEmptiesEveryBoxAndLine) {
    compute({"5", "", "7", "60", "", ""});
    button(3)->click();
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(box(n)->text().isEmpty()) << n;
    EXPECT_EQ(all(), QStringList(16, QString()));
}

} // namespace
