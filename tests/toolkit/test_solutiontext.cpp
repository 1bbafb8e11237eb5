#include "tests/support/windowtest.h"

#include "toolkit/controls.h"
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
    EXPECT_EQ(SolutionText::lines(window.get()),
              (QStringList{"Le PGCD avec l'algorithme d'euclide", "Premier nombre : 1071",
                           "Deuxième nombre : 462", "1071 = 462 × 2 + 147", "462 = 147 × 3 + 21",
                           "147 = 21 × 7 + 0", "PGCD (1071;462) = 21"}));
    // Ctrl+Shift+C copies from a box as well.
    QApplication::clipboard()->clear();
    QLineEdit* box = control<QLineEdit>(window.get(), QStringLiteral("TextBox2"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    EXPECT_EQ(data->text(), SolutionText::plainText(window.get()));
    // The result keeps its colour and weight, inside a division too.
    EXPECT_TRUE(data->html().contains(
        QStringLiteral("<span style=\"color:#8b0000\"><b>PGCD (1071;462) = 21</b></span>")));
    EXPECT_TRUE(data->html().contains(
        QStringLiteral("462 = 147 × 3 + <span style=\"color:#8b0000\"><b>21</b></span>")));
}

TEST(SolutionText, FractionsReadAsNumeratorOverDenominatorWithTheSignsBetween) {
    auto window = openWindowForTest(QStringLiteral("Form11"));
    const char* typed[] = {"2", "3", "5", "6"};
    for (int n = 1; n <= 4; ++n)
        control<QLineEdit>(window.get(), QStringLiteral("TextBox%1").arg(n))
            ->setText(QString::fromUtf8(typed[n - 1]));
    control<QPushButton>(window.get(), QStringLiteral("Button1"))->click();
    const QStringList lines = SolutionText::lines(window.get());
    // The reduced difference is hidden: it goes with its sign.
    for (const char* line :
         {"2/3 + 5/6 = 4/6 + 5/6 = 9/6 = 3/2", "2/3 - 5/6 = 4/6 - 5/6 = -1/6",
          "2/3 × 5/6 = (2x5)/(2x3x3) = 5/9", "2/3 ÷ 5/6 = (2 x 6)/(3 x 5) = (2x2x3)/(3x5) = 4/5"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n"
                                                             << lines.join(u'\n').toStdString();
}

// Lines in two panels side by side, each panel's lines touching, and a row of three brackets
// under them: the panels are read one after the other, the brackets from left to right.
TEST(SolutionText, ReadingOrderTakesPanelsOneAfterTheOtherAndARowFromLeftToRight) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Essai"));
    window.resize(700, 500);
    auto line = [&window](const char* text, int x, int y, int width = 300) {
        auto* l = new QLabel(QString::fromUtf8(text), &window);
        l->setGeometry(x, y, width, 30);
        return l;
    };
    line("droite 2", 360, 30);
    line("gauche 1", 10, 0);
    line("droite 1", 360, 0);
    line("gauche 2", 10, 30);
    line("rangée 3", 500, 300, 80);
    line("rangée 1", 10, 300, 80);
    line("rangée 2", 250, 300, 80);
    SolutionLayout::leaveOut(line("conseil", 10, 400));
    line("", 10, 450); // an empty label says nothing
    EXPECT_EQ(SolutionText::lines(&window),
              (QStringList{"Essai", "gauche 1", "gauche 2", "droite 1", "droite 2", "rangée 1",
                           "rangée 2", "rangée 3"}));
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
    EXPECT_TRUE(lines.contains(QStringLiteral("Milieu I(2,5 ; 4)")));
    for (const char* absent : {"A", "B", "Couleur de AB", "Eppaisseur des traits"})
        EXPECT_FALSE(lines.contains(QString::fromUtf8(absent))) << absent;
}

} // namespace
