/*
 * Shows Euclid's algorithm for two typed numbers, one division per bracket, and makes the last
 * non-zero remainder stand out. A click leads to compute(), which wipes the previous run, puts the
 * numbers back in the boxes in normalised form, and gets every text from GcdSteps::workOut before
 * writing the brackets. The look of the labels is state carried from one run to the next:
 * highlight() changes it and resetLook() must undo it first.
 */
#include "arith/form6.h"

#include "arith/gcdsteps.h"
#include "arith/twonumbercaption.h"
#include "common/conversions.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/stepbystep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kHint = QStringLiteral("Le bon résultat est le dernier reste non nul");

constexpr double kStepPointSize = 14;
constexpr double kHighlightPointSize = 25;

} // namespace

Form6::Form6(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), 10, Qt::AlignCenter, normalFont(12));
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), 10, Qt::AlignCenter, normalFont(12));
    Button1 =
        addButton(this, QStringLiteral("Button1"),
                  twoNumberCaption(QStringLiteral("PGCD"), QString(), QString()), normalFont(10));
    TextBox1->setAccessibleName(QStringLiteral("Premier nombre"));
    TextBox2->setAccessibleName(QStringLiteral("Deuxième nombre"));
    // The button is named by its caption, which names the two numbers as they are typed.

    // Step k of the brackets shows its dividend, divisor, remainder and quotient in
    // Label(4k-3) to Label(4k).
    const QFont stepFont = normalFont(kStepPointSize);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The label number runs on through all the brackets, while the division number moves up once
    // per bracket. The third division thus gets Label9 for its dividend to Label12 for its
    // quotient.
    int number = 1, division = 1;
    auto step = [&](Qt::Alignment alignment, const QString& role) {
        QLabel* label =
            addLabel(this, QStringLiteral("Label%1").arg(number++), alignment, stepFont);
        setResultRole(label, QStringLiteral("Division %1 : ").arg(division) + role);
        return label;
    };
    for (Step& s : steps_) {
        // The order of these four calls sets the label numbers, and compute() lists the labels in
        // the same order to match the texts. The reading line alone puts the quotient before the
        // remainder, as in 84 = 60 × 1 + 24.
        s.dividend = step(right, QStringLiteral("dividende"));
        s.divisor = step(left, QStringLiteral("diviseur"));
        s.remainder = step(right, QStringLiteral("reste"));
        s.quotient = step(left, QStringLiteral("quotient"));
        ++division;
    }
    result_ = addLabel(this, QStringLiteral("Label33"), Qt::AlignCenter, normalFont(16, true));
    setTextColor(result_, Colors::DarkRed);
    setResultRole(result_, QStringLiteral("Ligne de résultat"));
    hint_ = addLabel(this, QStringLiteral("Label34"), Qt::AlignCenter, normalFont(9));
    hint_->setAccessibleName(QStringLiteral("Conseil"));
    // A label does not paint its own background by default; without this the yellow set in the
    // palette would not show.
    hint_->setAutoFillBackground(true);
    QPalette p = hint_->palette();
    p.setColor(QPalette::Window, Colors::LightYellow);
    hint_->setPalette(p);
    hint_->setText(kHint);
    // A division reads as one line and comes as one step.
    for (const Step& s : steps_)
        SolutionLayout::addLine(
            this, {SolutionLayout::joined({s.dividend, s.divisor, s.remainder, s.quotient},
                                          QStringLiteral("%1 = %2 × %4 + %3"))});
    SolutionLayout::leaveOut(hint_);
    StepByStep::enable(this);

    chainTabOrder({TextBox1, TextBox2, Button1});
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form6::Form6_Load);
    connect(TextBox1, &QLineEdit::textChanged, this, &Form6::TextBox_TextChanged);
    connect(TextBox2, &QLineEdit::textChanged, this, &Form6::TextBox_TextChanged);
    connect(Button1, &QPushButton::clicked, this, &Form6::Button1_Click);
}

void Form6::Form6_Load() {
    clearPlainLabels();
    // Follows the clearing, which could otherwise leave the window without its hint.
    hint_->setText(kHint);
}

void Form6::TextBox_TextChanged() {
    Button1->setText(twoNumberCaption(QStringLiteral("PGCD"), TextBox1->text(), TextBox2->text()));
}

void Form6::Button1_Click() {
    runWithFixedMessages(this, [this] { compute(); });
}

// Undoes the highlight of the previous run before new texts are written, on the labels placed
// directly in the window.
void Form6::resetLook() {
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!isPlainLabel(label))
            continue;
        // Bold is the mark highlight() leaves, so it has to be read before the font is reset just
        // below. The result line is bold too and turns black here; compute() gives it back its
        // red.
        if (label->font().bold())
            setTextColor(label, Colors::Black);
        // These two labels have sizes of their own, 16 and 9 points, which the step font would
        // overwrite.
        if (label != result_ && label != hint_)
            setNormalFont(label, normalFont(kStepPointSize));
    }
}

// The last non-zero remainder stands out with the result line that names it.
void Form6::highlight(QLabel* label) {
    // The function receives its widget as an argument and captures nothing, so it remains valid
    // even if it is run after highlight() has returned.
    writeLook(label, [](QWidget* l) {
        setNormalFont(l, normalFont(kHighlightPointSize, true));
        setTextColor(l, Colors::DarkRed);
    });
}

void Form6::compute() {
    resetLook();
    for (const Step& s : steps_)
        for (QLabel* label : {s.dividend, s.divisor, s.remainder, s.quotient}) {
            if (label != steps_[0].divisor)
                label->clear();
            // The previous run may have hidden the brackets it did not need, so each one is shown
            // again before the new run decides.
            label->setVisible(true);
        }
    result_->clear();
    result_->setVisible(true);

    const GcdSteps::Boxes boxes = GcdSteps::normalised(TextBox1->text(), TextBox2->text());
    // Written back before the divisions are worked out, so the boxes show the normalised numbers
    // even if workOut fails. A changed text also fires textChanged, which brings the button's
    // caption up to date.
    TextBox1->setText(boxes.first);
    TextBox2->setText(boxes.second);
    const GcdSteps::Working w = GcdSteps::workOut(boxes);
    // With nothing laid out, the run ends here with the result line empty and the boxes
    // normalised.
    if (!w.laidOut)
        return;
    TextBox1->setText(w.boxes.first);
    TextBox2->setText(w.boxes.second);

    QLabel* highlighted = nullptr;
    // The texts lie in one flat array, bracket after bracket. For 84 and 60 the divisions leave
    // 24, 12 and 0; the last non-zero remainder, 12, is in bracket k = 1 at i = 2, so with four
    // texts per step its index is 1 × 4 + 2 = 6, which is Label7.
    for (int k = 0; k < kSteps; ++k) {
        const Step& s = steps_[size_t(k)];
        QLabel* const labels[] = {s.dividend, s.divisor, s.remainder, s.quotient};
        for (int i = 0; i < GcdSteps::kTextsPerStep; ++i) {
            QLabel* label = labels[i];
            writeWorkedLine(label, w.texts[size_t(k * GcdSteps::kTextsPerStep + i)]);
            // Brackets from visibleSteps on are written as well but hidden; a value of 3 leaves
            // brackets 0, 1 and 2 on screen.
            label->setVisible(k < w.visibleSteps);
            if (k * GcdSteps::kTextsPerStep + i == w.highlighted)
                highlighted = label;
        }
    }
    setTextColor(result_, Colors::DarkRed);
    if (!w.resultLine.isEmpty())
        writeResult(result_, w.resultLine);
    // Stays null when the index matches no label, and then nothing is made to stand out.
    if (highlighted)
        highlight(highlighted);
}
