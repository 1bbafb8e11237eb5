#include "tests/support/windowtest.h"

#include "common/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kDarkRed(139, 0, 0);

class Form4Test : public WindowTest {
protected:
    Form4Test() : WindowTest(QStringLiteral("Form4")) {}

    void compute(const QString& ab, const QString& bc, const QString& ac) {
        box(1)->setText(ab);
        box(2)->setText(bc);
        box(3)->setText(ac);
        button(1)->click();
    }
    QString boxes() { return box(1)->text() + u'|' + box(2)->text() + u'|' + box(3)->text(); }
    QStringList lines() {
        return {label(1)->text(), label(2)->text(), label(3)->text(), label(4)->text()};
    }
    // The boxes in red, by number.
    QList<int> redBoxes() {
        QList<int> red;
        for (int n = 1; n <= 3; ++n)
            if (textColor(box(n)) == kRed)
                red << n;
        return red;
    }
};

TEST_F(Form4Test, OpensEmpty) {
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(box(n)->text().isEmpty()) << n;
        EXPECT_EQ(box(n)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << n;
    }
    for (int n : {1, 2, 3, 4, 9})
        EXPECT_TRUE(label(n)->text().isEmpty()) << n;
    EXPECT_EQ(button(1)->text(), QStringLiteral("Calculer"));
    EXPECT_EQ(button(2)->text(), QStringLiteral("Effacer les cases"));
}

struct Case {
    const char* name;
    const char* ab;
    const char* bc;
    const char* ac;
    const char* boxesAfter; // "AB|BC|AC"
    int redBox;             // 0 when no side is found
    std::array<const char*, 4> lines;
    const char* message; // "" when none
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Form4Cases : public Form4Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Form4Cases, FindsTheThirdSide) {
    const Case& c = GetParam();
    compute(QString::fromUtf8(c.ab), QString::fromUtf8(c.bc), QString::fromUtf8(c.ac));
    EXPECT_EQ(boxes(), QString::fromUtf8(c.boxesAfter));
    EXPECT_EQ(redBoxes(), c.redBox ? QList<int>{c.redBox} : QList<int>{});
    QStringList expected;
    for (const char* line : c.lines)
        expected << QString::fromUtf8(line);
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(label(9)->text(), expected[3]);
    EXPECT_EQ(messages(), *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
}

const char* const kHypotenuse = "L'hypoténuse ne peut pas être le côté le plus petit";
const char* const kNotANumber = "Vérifier le contenu de vos cases";

INSTANTIATE_TEST_SUITE_P(
    Pythagoras, Form4Cases,
    ::testing::Values(
        Case{"AB_3_BC_4",
             "3",
             "4",
             "",
             "3|4|5",
             3,
             {"AC² = BC² + AB² ", "AC² = 16 + 9", "AC  = 25 ^ 0.5", "AC  = 5"},
             ""},
        Case{"AB_1_BC_1",
             "1",
             "1",
             "",
             "1|1|1,4142",
             3,
             {"AC² = BC² + AB² ", "AC² = 1 + 1", "AC  = 2 ^ 0.5", "AC  = 1,4142"},
             ""},
        Case{"AB_3_AC_5_remplace_le_zero",
             "3",
             "",
             "5",
             "3|4|5",
             2,
             {"BC² = AC² - AB²", "BC² = 25 - 9", "BC  = 16 ^ 0.5", "BC  = 4"},
             ""},
        Case{"BC_4_AC_5",
             "",
             "4",
             "5",
             "3|4|5",
             1,
             {"AB² = AC² - BC² ", "AB² = 25 - 16", "AB  = 9 ^ 0.5", "AB  = 3"},
             ""},
        Case{"AB_0v3_AC_0v5",
             "0,3",
             "",
             "0,5",
             "0,3|0,4|0,5",
             2,
             {"BC² = AC² - AB²", "BC² = 0,25 - 0,09", "BC  = 0,16 ^ 0.5", "BC  = 0,4"},
             ""},
        Case{"AB_5_AC_5_egaux",
             "5",
             "",
             "5",
             "5|0|5",
             2,
             {"BC² = AC² - AB²", "BC² = 25 - 25", "BC  = 0 ^ 0.5", "BC  = 0"},
             ""},
        Case{"AB_5_AC_3_hypotenuse_trop_courte",
             "5",
             "",
             "3",
             "5|0|3",
             0,
             {"", "", "", ""},
             kHypotenuse},
        Case{"BC_5_AC_3_hypotenuse_trop_courte",
             "",
             "5",
             "3",
             "0|5|3",
             0,
             {"", "", "", ""},
             kHypotenuse},
        Case{"AC_5_seul", "", "", "5", "0|0|5", 0, {"", "", "", ""}, ""},
        Case{"AB_3_seul", "3", "", "", "3||", 0, {"", "", "", ""}, ""},
        Case{"aucune_case", "", "", "", "||", 0, {"", "", "", ""}, ""},
        Case{"trois_cases",
             "3",
             "4",
             "5",
             "3|4|5",
             0,
             {"", "", "", ""},
             "Veuillez remplire deux cases"},
        Case{"trois_cases_hypotenuse_trop_courte",
             "3",
             "4",
             "2",
             "3|4|2",
             0,
             {"", "", "", ""},
             kHypotenuse},
        Case{"AB_non_numerique", "abc", "4", "", "abc|4|", 0, {"", "", "", ""}, kNotANumber},
        Case{
            "AC_non_numerique_zero_ecrit", "3", "", "x", "3|0|x", 0, {"", "", "", ""}, kNotANumber},
        Case{"point_decimal", "1.5", "2", "", "1.5|2|", 0, {"", "", "", ""}, kNotANumber},
        Case{"AB_trop_long",
             "1E400",
             "1",
             "",
             "1E400|1|",
             0,
             {"", "", "", ""},
             "Nombres trop longss"},
        Case{"AB_negatif_AC_3",
             "-5",
             "",
             "3",
             "-5|Non Numérique|3",
             2,
             {"BC² = AC² - AB²", "BC² = 9 - 25", "BC  = -16 ^ 0.5", "BC  = Non Numérique"},
             ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form4Test, WorkingLooksAsAResult) {
    compute(QStringLiteral("3"), QStringLiteral("4"), QString());
    for (int n : {1, 2, 3}) {
        EXPECT_FALSE(label(n)->font().bold()) << n;
        EXPECT_EQ(textColor(label(n)), kBlack) << n;
    }
    for (int n : {4, 9}) {
        EXPECT_TRUE(label(n)->font().bold()) << n;
        EXPECT_EQ(textColor(label(n)), kDarkRed) << n;
    }
}

TEST_F(Form4Test, NextRunStartsAfresh) {
    compute(QStringLiteral("3"), QStringLiteral("4"), QString());
    // The pupil now gives AB and AC: the 5 found before counts as typed.
    box(2)->clear();
    button(1)->click();
    EXPECT_EQ(boxes(), QStringLiteral("3|4|5"));
    EXPECT_EQ(redBoxes(), QList<int>{2});
    EXPECT_EQ(label(4)->text(), QStringLiteral("BC  = 4"));
    // A run that stops early leaves nothing of the former working and no red.
    button(1)->click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Veuillez remplire deux cases")});
    EXPECT_EQ(redBoxes(), QList<int>{});
    EXPECT_EQ(lines(), QStringList(4, QString()));
    EXPECT_TRUE(label(9)->text().isEmpty());
}

TEST_F(Form4Test, ClearEmptiesBoxesAndWorking) {
    compute(QStringLiteral("3"), QStringLiteral("4"), QString());
    button(2)->click();
    EXPECT_EQ(boxes(), QStringLiteral("||"));
    EXPECT_EQ(redBoxes(), QList<int>{});
    EXPECT_EQ(lines(), QStringList(4, QString()));
    EXPECT_TRUE(label(9)->text().isEmpty());
}

TEST_F(Form4Test, SideFoundIsWrittenWholeBeyondTheTypingLimit) {
    compute(QStringLiteral("9,99999E99"), QStringLiteral("1"), QString());
    EXPECT_EQ(box(3)->text(), QStringLiteral("9,99999E+99"));
    EXPECT_EQ(label(4)->text(), QStringLiteral("AC  = 9,99999E+99"));
    // Typing is limited again once the pupil shortens the text.
    box(3)->setFocus();
    box(3)->selectAll();
    QTest::keyClicks(box(3), QStringLiteral("12345678901234"));
    EXPECT_EQ(box(3)->text(), QStringLiteral("1234567890"));
    button(2)->click();
    EXPECT_EQ(typingLimit(box(3)), 10);
}

TEST_F(Form4Test, NotANumberFoundShowsWholeInItsBox) {
    const QFont normal = box(2)->font();
    compute(QStringLiteral("1E200"), QString(), QStringLiteral("1E200"));
    ASSERT_EQ(box(2)->text(), QStringLiteral("Non Numérique"));
    EXPECT_LE(QFontMetrics(box(2)->font()).horizontalAdvance(box(2)->text()) + 8, box(2)->width());
    button(2)->click();
    EXPECT_EQ(box(2)->font(), normal);
}

TEST_F(Form4Test, WorkingStaysBesideThePicturesSentence) {
    // The working stays left of the sentence's panel, Label9 right of the sentence.
    for (int n = 1; n <= 4; ++n)
        EXPECT_LT(label(n)->geometry().right(), 560) << n;
    EXPECT_GE(label(9)->x(), 862);
}

} // namespace
