/*
 * Works out the least common multiple of two typed numbers and writes it as a formula, first with
 * the names of the terms, then with their values. LcmSteps::workOut leads the calculation and
 * hands back each text through two callbacks, which write to the labels or to the boxes. The seven
 * labels, the table of their alignments and roles, and LcmSteps::Text share one order, and the
 * code indexes all three with the same number.
 */
#include "arith/form7.h"

#include "arith/twonumbercaption.h"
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

// Label1 to Label7 in the order of LcmSteps::Text: alignment, and what a screen reader says.
struct FormulaLabel {
    Qt::Alignment alignment;
    // UTF-8 bytes, which the constructor converts with fromUtf8 so that the accents come through.
    const char* role;
};
// The rows must follow the enum. The compiler rejects a row too many but accepts one too few,
// which would leave a label with a null role.
const FormulaLabel kFormulaLabels[LcmSteps::kTextCount] = {
    {Qt::AlignRight | Qt::AlignVCenter, "Formule : PPCM des deux nombres"},
    {Qt::AlignCenter, "Formule : produit des deux nombres"},
    {Qt::AlignCenter, "Formule : PGCD des deux nombres"},
    {Qt::AlignRight | Qt::AlignVCenter, "Calcul : PPCM des deux nombres"},
    {Qt::AlignCenter, "Calcul : valeur du produit"},
    {Qt::AlignCenter, "Calcul : valeur du PGCD"},
    {Qt::AlignLeft | Qt::AlignVCenter, "Résultat : valeur du PPCM"},
};

} // namespace

Form7::Form7(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), 10, Qt::AlignCenter, normalFont(12));
    TextBox1->setAccessibleName(QStringLiteral("Premier nombre"));
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), 10, Qt::AlignCenter, normalFont(12));
    TextBox2->setAccessibleName(QStringLiteral("Deuxième nombre"));
    Button1 =
        addButton(this, QStringLiteral("Button1"),
                  twoNumberCaption(QStringLiteral("PPCM"), QString(), QString()), normalFont(11));

    for (size_t i = 0; i < labels_.size(); ++i) {
        // Only the final value is bold and dark red; the six other labels keep the plain look.
        const bool result = LcmSteps::Text(i) == LcmSteps::Text::Result;
        labels_[i] = addLabel(this, QStringLiteral("Label%1").arg(i + 1),
                              kFormulaLabels[i].alignment, normalFont(12, result));
        setResultRole(labels_[i], QString::fromUtf8(kFormulaLabels[i].role));
        if (result)
            setTextColor(labels_[i], Colors::DarkRed);
    }

    using SolutionLayout::fraction, SolutionLayout::label;
    // Each fraction takes its numerator first: the product stands over the PGCD, in names on this
    // line and in values on the next. For 12 and 18 the product is 216 and the PGCD 6, so the PPCM
    // is 216 / 6 = 36.
    SolutionLayout::addLine(this, {label(labels_[0]), fraction(labels_[1], labels_[2])});
    SolutionLayout::addLine(
        this, {label(labels_[3]), fraction(labels_[4], labels_[5]), label(labels_[6])});
    StepByStep::enable(this);

    chainTabOrder({TextBox1, TextBox2, Button1});
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form7::Form7_Load);
    connect(TextBox1, &QLineEdit::textChanged, this, &Form7::TextBox_TextChanged);
    connect(TextBox2, &QLineEdit::textChanged, this, &Form7::TextBox_TextChanged);
    connect(Button1, &QPushButton::clicked, this, &Form7::Button1_Click);
}

void Form7::Form7_Load() {
    clearPlainLabels();
}

void Form7::TextBox_TextChanged() {
    // Runs at each change of either box, so the button names the numbers as they stand; the
    // constructor gave it the caption for two empty ones.
    Button1->setText(twoNumberCaption(QStringLiteral("PPCM"), TextBox1->text(), TextBox2->text()));
}

void Form7::Button1_Click() {
    runWithFixedMessages(this, [this] {
        // Both callbacks capture this and are used only during the workOut call below, while the
        // window exists.
        const LcmSteps::Writer writer{
            [this](LcmSteps::Text text, const QString& value) {
                // The final value goes through writeResult and the other texts through
                // writeWorkedLine, so the answer is told apart from the working that leads to it.
                if (text == LcmSteps::Text::Result)
                    writeResult(labels_[size_t(text)], value);
                else
                    writeWorkedLine(labels_[size_t(text)], value);
            },
            [this](const QString& first, const QString& second) {
                // The two numbers in order: values of the data, not values found.
                writeComputed(TextBox1, first, Solution::Kind::Given);
                writeComputed(TextBox2, second, Solution::Kind::Given);
            },
        };
        // text() returns copies, so the calculation keeps the numbers as typed even when the
        // second callback rewrites the boxes along the way.
        LcmSteps::workOut(TextBox1->text(), TextBox2->text(), writer);
    });
}
