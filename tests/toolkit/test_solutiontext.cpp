/*
 * Checks the text made from a solved window: the list of lines, the plain text and the HTML that
 * go to the clipboard. Most tests open a real window, fill its boxes, press Button1 and look for
 * whole lines, with the window's title first, then the givens, then the working and the result.
 * One test builds a bare window instead, to settle the reading order without a real computation.
 * The others cover what is dropped, darkened or replaced by a dash on the way from the labels to
 * the text.
 */
#include "tests/support/windowtest.h"

#include "toolkit/controls.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/solutiontext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

namespace {

TEST(SolutionText, TheGcdReadsAsOneLinePerDivisionAndItsResult) {
    auto window = openWindowForTest(QStringLiteral("Form6"));
    control<QLineEdit>(window.get(), QStringLiteral("TextBox1"))->setText(QStringLiteral("1071"));
    control<QLineEdit>(window.get(), QStringLiteral("TextBox2"))->setText(QStringLiteral("462"));
    control<QPushButton>(window.get(), QStringLiteral("Button1"))->click();
    // The whole list is compared, so an extra line fails too. In each division the divisor and the
    // remainder become the next dividend and divisor, until the remainder is 0.
    EXPECT_EQ(SolutionText::lines(window.get()),
              (QStringList{"Le PGCD avec l'algorithme d'euclide", "Premier nombre : 1071",
                           "Deuxième nombre : 462", "1071 = 462 × 2 + 147", "462 = 147 × 3 + 21",
                           "147 = 21 × 7 + 0", "PGCD (1071;462) = 21"}));
    // Ctrl+Shift+C copies from a box as well.
    QApplication::clipboard()->clear();
    QLineEdit* box = control<QLineEdit>(window.get(), QStringLiteral("TextBox2"));
    box->setFocus();
    // The clipboard was emptied above, so what it holds next comes from this key press, sent to a
    // box that handles copying keys of its own.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    EXPECT_EQ(data->text(), SolutionText::plainText(window.get()));
    // The result keeps its colour and weight, inside a division too.
    EXPECT_TRUE(data->html().contains(
        QStringLiteral("<span style=\"color:#8b0000\"><b>PGCD (1071;462) = 21</b></span>")));
    // Only the last non-zero remainder is styled; the rest of its division stays outside the span.
    EXPECT_TRUE(data->html().contains(
        QStringLiteral("462 = 147 × 3 + <span style=\"color:#8b0000\"><b>21</b></span>")));
}

TEST(SolutionText, FractionsReadAsNumeratorOverDenominatorWithTheSignsBetween) {
    auto window = openWindowForTest(QStringLiteral("Form11"));
    const char* typed[] = {"2", "3", "5", "6"};
    // The boxes are numbered from 1 and the array from 0. The values make the fractions 2/3 and
    // 5/6.
    for (int n = 1; n <= 4; ++n)
        control<QLineEdit>(window.get(), QStringLiteral("TextBox%1").arg(n))
            ->setText(QString::fromUtf8(typed[n - 1]));
    control<QPushButton>(window.get(), QStringLiteral("Button1"))->click();
    // The four operations are looked for wherever they stand in the list. For the sum, 2/3 becomes
    // 4/6, and 4/6 + 5/6 = 9/6 = 3/2; the difference, -1/6, is already reduced, so its line ends
    // there.
    const QStringList lines = SolutionText::lines(window.get());
    // The reduced difference is hidden: it goes with its sign.
    for (const char* line :
         {"2/3 + 5/6 = 4/6 + 5/6 = 9/6 = 3/2", "2/3 - 5/6 = 4/6 - 5/6 = -1/6",
          "2/3 × 5/6 = (2x5)/(2x3x3) = 5/9", "2/3 ÷ 5/6 = (2 x 6)/(3 x 5) = (2x2x3)/(3x5) = 4/5"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n"
                                                             << lines.join(u'\n').toStdString();
}

// Copied onto white, a heading written in silver for the window's dark strip still reads.
TEST(SolutionText, AColourTooLightForWhiteIsCopiedDarker) {
    auto window = openWindowForTest(QStringLiteral("Form8"));
    const char* typed[] = {"1", "2", "4", "6"};
    for (int n = 1; n <= 4; ++n)
        control<QLineEdit>(window.get(), QStringLiteral("TextBox%1").arg(n))
            ->setText(QString::fromUtf8(typed[n - 1]));
    control<QPushButton>(window.get(), QStringLiteral("Button1"))->click();
    const QString html = SolutionText::html(window.get());
    // Two checks are needed: silver must be gone, and the darker grey must be there, or a heading
    // that simply lost its colour would pass.
    EXPECT_FALSE(html.contains(Colors::Silver.name())) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<span style=\"color:#6e6e6e\">"))) << html.toStdString();
}

// Lines read in the order a computation wrote them, captions that no computation wrote first,
// or in the order the window declares; never from where they lie on screen.
TEST(SolutionText, LinesReadInTheOrderWrittenOrInTheOrderDeclared) {
    // The labels are placed against the expected order: from top to bottom they would read
    // "ensuite", "d'abord", "légende".
    QWidget window;
    window.setWindowTitle(QStringLiteral("Essai"));
    auto line = [&window](int y) {
        auto* l = new QLabel(&window);
        l->setGeometry(10, y, 300, 30);
        return l;
    };
    QLabel* caption = line(300);
    caption->setText(QStringLiteral("légende"));
    QLabel* low = line(200);
    QLabel* high = line(0);
    // This label is passed to leaveOut and gives no line in either list below.
    SolutionLayout::leaveOut(line(100));
    {
        // Both lines are written while this object exists, the lower one first; that order of
        // writing is what the first list expects.
        const Solution::Computation computation(&window);
        writeWorkedLine(low, QStringLiteral("d'abord"));
        writeResult(high, QStringLiteral("ensuite"));
    }
    EXPECT_EQ(SolutionText::lines(&window),
              (QStringList{"Essai", "légende", "d'abord", "ensuite"}));
    // An explicit order wins over the order of writing, and moves the caption from first to second
    // place.
    SolutionLayout::setReadingOrder(&window, {high, caption, low});
    EXPECT_EQ(SolutionText::lines(&window),
              (QStringList{"Essai", "ensuite", "légende", "d'abord"}));
}

// Every piece of a line that shows is copied: a fraction of which one half shows reads the
// other as a dash.
TEST(SolutionText, AHalfFractionIsCopiedWithADashForTheOtherHalf) {
    auto lcm = openWindowForTest(QStringLiteral("Form7"));
    captured().silentFailuresExpected = true;
    control<QLineEdit>(lcm.get(), QStringLiteral("TextBox1"))->setText(QStringLiteral("0"));
    control<QLineEdit>(lcm.get(), QStringLiteral("TextBox2"))->setText(QStringLiteral("0"));
    control<QPushButton>(lcm.get(), QStringLiteral("Button1"))->click();
    // The numerator 0 shows and the denominator does not, so the dash stands in its place.
    EXPECT_TRUE(SolutionText::lines(lcm.get()).contains(QStringLiteral("PPCM (0;0) = 0/—")))
        << SolutionText::plainText(lcm.get()).toStdString();

    auto fractions = openWindowForTest(QStringLiteral("Form11"));
    const char* typed[] = {"1", "2", "1", "3"};
    for (int n = 1; n <= 4; ++n)
        control<QLineEdit>(fractions.get(), QStringLiteral("TextBox%1").arg(n))
            ->setText(QString::fromUtf8(typed[n - 1]));
    control<QPushButton>(fractions.get(), QStringLiteral("Button1"))->click();
    // In the middle fraction only the denominator 2x3 shows, so here the dash comes on top.
    EXPECT_TRUE(
        SolutionText::lines(fractions.get()).contains(QStringLiteral("1/2 × 1/3 = —/(2x3) = 1/6")))
        << SolutionText::plainText(fractions.get()).toStdString();
}

// The givens are what the pupil typed; a side the computation found is a line of the
// solution, after the line that finds it.
TEST(SolutionText, ASideFoundIsNoValueGiven) {
    auto window = openWindowForTest(QStringLiteral("Form4"));
    control<QLineEdit>(window.get(), QStringLiteral("TextBox1"))->setText(QStringLiteral("3"));
    control<QLineEdit>(window.get(), QStringLiteral("TextBox2"))->setText(QStringLiteral("4"));
    control<QPushButton>(window.get(), QStringLiteral("Button1"))->click();
    const QStringList lines = SolutionText::lines(window.get());
    ASSERT_GE(lines.size(), 8) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.mid(1, 2), (QStringList{"Longueur AB : 3", "Longueur BC : 4"}));
    // The found side must come right after its working. A missing line cannot pass: indexOf gives
    // -1, and the two sides then differ. The two spaces in "AC  = 5" belong to the label's text.
    EXPECT_EQ(lines.indexOf(QStringLiteral("Longueur AC, l'hypoténuse : 5")),
              lines.indexOf(QStringLiteral("AC  = 5")) + 1)
        << lines.join(u'\n').toStdString();
}

TEST(SolutionText, TheLettersOnThePlotAndTheStyleCaptionsAreLeftOut) {
    auto window = openWindowForTest(QStringLiteral("Form8"));
    const char* typed[] = {"1", "2", "4", "6"};
    for (int n = 1; n <= 4; ++n)
        control<QLineEdit>(window.get(), QStringLiteral("TextBox%1").arg(n))
            ->setText(QString::fromUtf8(typed[n - 1]));
    control<QRadioButton>(window.get(), QStringLiteral("RadioButton1"))->click();
    control<QPushButton>(window.get(), QStringLiteral("Button1"))->click();
    const QStringList lines = SolutionText::lines(window.get());
    EXPECT_EQ(lines.mid(1, 4), (QStringList{"Abscisse de A : 1", "Ordonnée de A : 2",
                                            "Abscisse de B : 4", "Ordonnée de B : 6"}));
    // The midpoint of (1, 2) and (4, 6) is (2.5, 4), written with a decimal comma.
    EXPECT_TRUE(lines.contains(QStringLiteral("Milieu I(2,5 ; 4)")));
    // The list is searched for whole lines, so "A" is not found inside "Abscisse de A : 1".
    for (const char* absent : {"A", "B", "Couleur de AB", "Eppaisseur des traits"})
        EXPECT_FALSE(lines.contains(QString::fromUtf8(absent))) << absent;
}

} // namespace
