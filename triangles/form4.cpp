/*
 * Builds a window with three length boxes, hands their texts to workOutTheorem() and shows what
 * comes back. The constructor creates and connects the widgets; after that a click on Button1
 * leads to compute(), which passes one callback for each kind of output. No arithmetic is done
 * here: a Side is mapped to its box and a line number to its label. The boxes serve as both input
 * and output, since zeros and the side found are written into them.
 */
#include "triangles/form4.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/messagebox.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/stepbystep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kBoxLength = 10;
constexpr double kLinePointSize = 12;

} // namespace

Form4::Form4(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    // The boxes lie beside their sides: AB on the left of the vertical side, BC under the
    // base, AC outside the hypotenuse.
    const QFont boxFont = normalFont(12);
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), kBoxLength, Qt::AlignCenter, boxFont);
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), kBoxLength, Qt::AlignCenter, boxFont);
    TextBox3 = addTextBox(this, QStringLiteral("TextBox3"), kBoxLength, Qt::AlignCenter, boxFont);

    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), normalFont(11));
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("Effacer les cases"),
                        normalFont(11));
    TextBox1->setAccessibleName(QStringLiteral("Longueur AB"));
    TextBox2->setAccessibleName(QStringLiteral("Longueur BC"));
    TextBox3->setAccessibleName(QStringLiteral("Longueur AC, l'hypoténuse"));

    // The working, one line under the other below the triangle.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Line n of the working is named Label n and sits at index n - 1. The last one, i == 3, holds
    // the result, hence its different font argument and its color.
    for (int i = 0; i < 4; ++i) {
        lines_[size_t(i)] = addLabel(this, QStringLiteral("Label%1").arg(i + 1), left,
                                     normalFont(kLinePointSize, i == 3));
        setResultRole(lines_[size_t(i)], QStringLiteral("Ligne de calcul %1").arg(i + 1));
    }
    setTextColor(lines_[3], Colors::DarkRed);
    // Right of the picture's sentence "D'après le théorème de pythagore :".
    Label9 = addLabel(this, QStringLiteral("Label9"), left, normalFont(kLinePointSize, true));
    setResultRole(Label9, QStringLiteral("Résultat"));
    setTextColor(Label9, Colors::DarkRed);

    SolutionLayout::addLine(
        this, {SolutionLayout::joined({Label9},
                                      QStringLiteral("D'après le théorème de pythagore : %1"))});
    StepByStep::enable(this);

    chainTabOrder({TextBox1, TextBox2, TextBox3, Button1, Button2});
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form4::Form4_Load);
    connect(Button1, &QPushButton::clicked, this, &Form4::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form4::Button2_Click_1);
}

void Form4::Form4_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

void Form4::Button1_Click() {
    runWithFixedMessages(
        this, [this] { compute(); }, kOverflowMessageLong);
}

void Form4::Button2_Click_1() {
    Solution::clear(this);
    for (QLineEdit* b : {TextBox1, TextBox2, TextBox3}) {
        b->clear();
        resetTextColor(b);
    }
    clearWorking();
}

// The array follows the order of Side (AB, BC, AC), so Side::AC, value 2, gives TextBox3. Changing
// one order without the other would send values to the wrong box.
QLineEdit* Form4::box(Side side) const {
    return std::array{TextBox1, TextBox2, TextBox3}[size_t(side)];
}

void Form4::clearWorking() {
    for (QLabel* line : lines_)
        line->clear();
    Label9->clear();
}

// Colors and working are reset first, so a refused input leaves no earlier lines on show. With AB
// = 3, AC = 5 and BC empty, the zero callback puts "0" into the BC box, the lines follow (25 - 9 =
// 16, root 4), and found then replaces that 0 with 4.
void Form4::compute() {
    for (QLineEdit* b : {TextBox1, TextBox2, TextBox3})
        resetTextColor(b);
    clearWorking();
    workOutTheorem(
        {TextBox1->text(), TextBox2->text(), TextBox3->text()},
        {.zero = [this](Side side, const QString& zero) { writeGiven(box(side), zero); },
         .line = [this](int line,
                        const QString& text) { writeWorkedLine(lines_[size_t(line - 1)], text); },
         .found =
             [this](Side side, const QString& value) {
                 // Red tells a computed side from a typed one; compute() and Button2_Click_1()
                 // both reset it.
                 writeComputed(box(side), value);
                 setTextColor(box(side), Colors::Red);
             },
         .result = [this](const QString& text) { writeResult(Label9, text); },
         .message = [](const QString& text) { showMessage(text); }});
}
