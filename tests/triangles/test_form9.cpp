/*
 * Checks the window that tells whether a triangle is right-angled in A by comparing BC² with AB² +
 * AC². compute() types the three sides and clicks the first button, and outputs() gathers six
 * labels in the order a pupil reads them, which is not their numeric order. The window writes its
 * labels one after the other as it reads the boxes, so the failure tests look at how far a run got
 * and what remains from the run before.
 */
#include "tests/support/windowtest.h"

#include "toolkit/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor kPurple(128, 0, 128);
const QColor kDarkRed(139, 0, 0);

const char* const kEqual = "BC² = AC² + AB²";
const char* const kNotEqual = "BC² ≠ AC² + AB²";
// The two conclusions are compared character for character and differ in more than the negation,
// so neither can be built from the other.
const char* const kRightAngled =
    "Donc d'après la réciproque du théoreme de pythagore, Le triangle ABC est rectangle en A";
const char* const kNotRightAngled =
    "Donc d'après la réciproque du théorème pythagore, Le triangle ABC n'est pas rectangle en A";

class Form9Test : public WindowTest {
protected:
    Form9Test() : WindowTest(QStringLiteral("Form9")) {}

    // Here box 2 is AC and box 3 is BC, the side compared with the other two.
    void compute(const QString& ab, const QString& ac, const QString& bc) {
        box(1)->setText(ab);
        box(2)->setText(ac);
        box(3)->setText(bc);
        button(1)->click();
    }
    // The six outputs in reading order: AB², AC², AB² + AC², BC², comparison, conclusion.
    QStringList outputs() {
        QStringList texts;
        // Label 9 holds the sum and is read between AC² and BC², hence its place in the middle of
        // the list.
        for (int n : {1, 2, 9, 3, 4, 5})
            texts << label(n)->text();
        return texts;
    }
};

TEST_F(Form9Test, OpensEmpty) {
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(box(n)->text().isEmpty()) << n;
        EXPECT_EQ(box(n)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << n;
    }
    EXPECT_EQ(outputs(), QStringList(6, QString()));
    EXPECT_EQ(button(1)->text(), QStringLiteral("Calculer"));
    EXPECT_EQ(button(2)->text(), QStringLiteral("Effacer les cases"));
}

// The unnamed namespace keeps this type apart from the Case of test_form5.cpp, which has other
// members.
struct Case {
    const char* name;
    const char* ab;
    const char* ac;
    const char* bc;
    const char* squares; // "AB²|AC²|AB² + AC²|BC²"
    bool rightAngled;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Takes the window helpers from Form9Test and adds only the parameter, as the gtest base class is
// already there.
class Form9Cases : public Form9Test, public ::testing::WithParamInterface<Case> {};

TEST_P(Form9Cases, ComparesTheSquares) {
    const Case& c = GetParam();
    compute(QString::fromUtf8(c.ab), QString::fromUtf8(c.ac), QString::fromUtf8(c.bc));
    const QStringList squares = QString::fromUtf8(c.squares).split(u'|');
    // The indexes below need four parts, so a mistyped case stops here.
    ASSERT_EQ(squares.size(), 4);
    EXPECT_EQ(
        outputs(),
        (QStringList{QStringLiteral("AB² = ") + squares[0], QStringLiteral("AC² = ") + squares[1],
                     QStringLiteral("AB² + AC² = ") + squares[2],
                     QStringLiteral("BC² = ") + squares[3],
                     QString::fromUtf8(c.rightAngled ? kEqual : kNotEqual),
                     QString::fromUtf8(c.rightAngled ? kRightAngled : kNotRightAngled)}));
    EXPECT_TRUE(messages().isEmpty());
}

// Only an angle in A counts: 5, 3, 4 gives 25 + 9 = 34 against 16 and is refused, although the
// triangle is right-angled in C. Decimal sides such as 0,5, 1,2 and 1,3 must come out equal
// although doubles do not hold most decimals exactly. The tiny sides set the opposite bound: 2E-40
// and 1E-40 must stay different, which a fixed tolerance would miss. In the names v stands for the
// comma and m for the minus sign.
INSTANTIATE_TEST_SUITE_P(
    Pythagoras, Form9Cases,
    ::testing::Values(
        Case{"3_4_5", "3", "4", "5", "9|16|25|25", true},
        Case{"6_8_10", "6", "8", "10", "36|64|100|100", true},
        Case{"5_3_4_angle_droit_en_C", "5", "3", "4", "25|9|34|16", false},
        Case{"1_2_2v236", "1", "2", "2,236", "1|4|5|4,999696", false},
        Case{"m3_4_5", "-3", "4", "5", "9|16|25|25", true},
        Case{"0v3_0v4_0v5", "0,3", "0,4", "0,5", "0,09|0,16|0,25|0,25", true},
        Case{"1v5_2_2v5", "1,5", "2", "2,5", "2,25|4|6,25|6,25", true},
        Case{"0v5_1v2_1v3", "0,5", "1,2", "1,3", "0,25|1,44|1,69|1,69", true},
        Case{"0v03_0v04_0v05", "0,03", "0,04", "0,05", "0,0009|0,0016|0,0025|0,0025", true},
        Case{"carres_trop_petits", "1E-20", "1E-20", "1E-20", "1E-40|1E-40|2E-40|1E-40", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form9Test, EmptyBoxAsksForAllThreeAndKeepsTheFormerResult) {
    for (int empty = 1; empty <= 3; ++empty) {
        SCOPED_TRACE(empty);
        // A run with other sides comes first: if the refused run wrote anything, AB² would turn
        // from 36 to 9.
        compute(QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"));
        const QStringList former = outputs();
        // The message of the previous round is still recorded and would be counted again.
        captured().clear();
        box(1)->setText(QStringLiteral("3"));
        box(2)->setText(QStringLiteral("4"));
        box(3)->setText(QStringLiteral("5"));
        box(empty)->clear();
        button(1)->click();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Remplisser toutes les cases")});
        EXPECT_EQ(outputs(), former);
    }
}

TEST_F(Form9Test, NonNumericBoxStopsAfterTheSquaresBeforeIt) {
    compute(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"));
    captured().clear();
    compute(QStringLiteral("6"), QStringLiteral("x"), QStringLiteral("10"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Vérifier le contenu de vos cases")});
    // Only AB² is new, 6 x 6 = 36; the other five texts are those of the 3, 4, 5 run, because the
    // second box stopped the calculation.
    EXPECT_EQ(outputs(), (QStringList{QStringLiteral("AB² = 36"), QStringLiteral("AC² = 16"),
                                      QStringLiteral("AB² + AC² = 25"), QStringLiteral("BC² = 25"),
                                      QString::fromUtf8(kEqual), QString::fromUtf8(kRightAngled)}));
    EXPECT_EQ(box(2)->text(), QStringLiteral("x"));
}

TEST_F(Form9Test, NumberBeyondTheDoublesIsTooLong) {
    // 1E400 exceeds the largest double, about 1,8E308. The box of BC is read last, so the two
    // squares before it are already written.
    compute(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("1E400"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Nombres trop longs")});
    EXPECT_EQ(label(1)->text(), QStringLiteral("AB² = 9"));
    EXPECT_EQ(label(2)->text(), QStringLiteral("AC² = 16"));
    EXPECT_TRUE(label(3)->text().isEmpty());
    EXPECT_TRUE(label(4)->text().isEmpty());
}

TEST_F(Form9Test, ColoursOfTheOutputs) {
    compute(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"));
    EXPECT_EQ(textColor(label(9)), kPurple);
    EXPECT_EQ(textColor(label(3)), kPurple);
    EXPECT_EQ(textColor(label(4)), kDarkRed);
    EXPECT_TRUE(label(4)->font().bold());
}

TEST_F(Form9Test, ClearEmptiesBoxesAndOutputs) {
    compute(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"));
    button(2)->click();
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(box(n)->text().isEmpty()) << n;
    EXPECT_EQ(outputs(), QStringList(6, QString()));
}

} // namespace
