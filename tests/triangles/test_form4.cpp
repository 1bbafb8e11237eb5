/*
 * Checks the window that finds the third side of a right-angled triangle with the theorem of
 * Pythagoras. compute() types AB, BC and AC and clicks the first button; the results are read from
 * the boxes, the red colour that marks the found one, labels 1 to 4 for the working and label 9,
 * which repeats the last line. A table of cases covers the arithmetic, and the remaining tests
 * cover what passes from one run to the next, clearing, and values too long for a box.
 */
#include "tests/support/windowtest.h"

#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "tests/triangles/pythagorascases.h"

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

    // The order AB, BC, AC is that of the boxes here; the window tested in test_form9.cpp takes AC
    // before BC.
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

// The fixture already derives from the gtest base class, so the parameter comes through
// WithParamInterface; TestWithParam would bring that base in a second time.
class Form4Cases : public Form4Test, public ::testing::WithParamInterface<PythagorasCase> {};

// What the pupil is told: the theorem's message, or the fixed message of a failure.
QStringList toldFor(const PythagorasCase& c) {
    if (c.failure)
        return {*c.failure == ErrorKind::Overflow ? kOverflowMessageLong : kTypeMismatchMessage};
    // The dereference looks at the first character: an empty string means no message, so a case
    // must hold "" and not a null pointer.
    return *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
}

TEST_P(Form4Cases, FindsTheThirdSide) {
    const PythagorasCase& c = GetParam();
    compute(QString::fromUtf8(c.typed[0]), QString::fromUtf8(c.typed[1]),
            QString::fromUtf8(c.typed[2]));
    EXPECT_EQ(boxes(), QString::fromUtf8(c.boxesAfter));
    // A foundBox of 0 means that no box was written, hence no red one.
    EXPECT_EQ(redBoxes(), c.foundBox ? QList<int>{c.foundBox} : QList<int>{});
    QStringList expected;
    for (const char* line : c.lines)
        expected << QString::fromUtf8(line);
    EXPECT_EQ(lines(), expected);
    // Label 9 repeats the fourth line, so a case needs at least four lines for this index.
    EXPECT_EQ(label(9)->text(), expected[3]);
    EXPECT_EQ(messages(), toldFor(c));
}

INSTANTIATE_TEST_SUITE_P(Pythagoras, Form4Cases, ::testing::ValuesIn(kPythagorasCases),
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
    // With AB = 3 and AC = 5 the missing side is Sqrt(25 - 9) = 4, and the red mark must move from
    // box 3 to box 2.
    button(1)->click();
    EXPECT_EQ(boxes(), QStringLiteral("3|4|5"));
    EXPECT_EQ(redBoxes(), QList<int>{2});
    EXPECT_EQ(label(4)->text(), QStringLiteral("BC  = 4"));
    // A run that stops early leaves nothing of the former working and no red.
    button(1)->click();
    // All three boxes are now filled, the last one by the program, so this click is refused.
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
    // The typed text has exactly 10 characters, the typing limit, while the side found,
    // 9,99999E+99, needs 11; the limit must not cut it.
    compute(QStringLiteral("9,99999E99"), QStringLiteral("1"), QString());
    EXPECT_EQ(box(3)->text(), QStringLiteral("9,99999E+99"));
    EXPECT_EQ(label(4)->text(), QStringLiteral("AC  = 9,99999E+99"));
    // Typing is limited again once the pupil shortens the text.
    box(3)->setFocus();
    box(3)->selectAll();
    // Keys are sent because the limit concerns typing. The first key replaces the selected text,
    // and of the 14 sent only 10 stay.
    QTest::keyClicks(box(3), QStringLiteral("12345678901234"));
    EXPECT_EQ(box(3)->text(), QStringLiteral("1234567890"));
    button(2)->click();
    EXPECT_EQ(typingLimit(box(3)), 10);
}

TEST_F(Form4Test, NotANumberFoundShowsWholeInItsBox) {
    const QFont normal = box(2)->font();
    // 1E200 squared is beyond the largest double, so the difference of the two squares is infinity
    // minus infinity, which is not a number.
    compute(QStringLiteral("1E200"), QString(), QStringLiteral("1E200"));
    ASSERT_EQ(box(2)->text(), QStringLiteral("Non Numérique"));
    // The text must fit with 8 pixels to spare, which is why the box may carry another font until
    // it is cleared.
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
