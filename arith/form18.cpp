/*
 * Simplifies the square root of a typed number and shows its factorisation, its unsimplified form,
 * its decimal value and its simplified form. A click passes through runWithDescribedError to
 * simplify(), which gets all four texts from one call to RootSimplification::workOut and then only
 * distributes them to the labels. The constructor also declares how the labels read together as a
 * solution and turns step by step on.
 */
#include "arith/form18.h"

#include "arith/rootsimplification.h"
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
// Written twice, by the constructor and again by Form18_Load, so both must take it from here.
const QString kRadicalSign = QStringLiteral("√");
} // namespace

Form18::Form18(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    Label4 =
        addLabel(this, QStringLiteral("Label4"), Qt::AlignRight | Qt::AlignVCenter, normalFont(30));
    Label4->setText(kRadicalSign);
    // The box holds nine characters, so plain digits reach 999999999 at most.
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), 9, Qt::AlignCenter, normalFont(18));
    TextBox1->setAccessibleName(QStringLiteral("Nombre sous la racine"));
    Button1 = addButton(this, QStringLiteral("Button1"), QStringLiteral("Simplifier cette racine"),
                        normalFont(11));
    Button1->setAccessibleName(QStringLiteral("Simplifier cette racine"));

    const Qt::Alignment centred = Qt::AlignCenter;
    Label6 = addLabel(this, QStringLiteral("Label6"), centred, normalFont(14));
    setResultRole(Label6, QStringLiteral("Décomposition en facteurs premiers"));
    Label1 = addLabel(this, QStringLiteral("Label1"), centred, normalFont(18, true));
    setTextColor(Label1, Colors::DarkRed);
    setResultRole(Label1, QStringLiteral("Racine simplifiée"));
    Label2 = addLabel(this, QStringLiteral("Label2"), centred, normalFont(14));
    setResultRole(Label2, QStringLiteral("Racine sans simplification"));
    Label3 = addLabel(this, QStringLiteral("Label3"), centred, normalFont(14, true));
    setResultRole(Label3, QStringLiteral("Valeur décimale de la racine"));

    // "√12 = " and its value read as one line after the picture's caption; the sign before the
    // box is the box's.
    SolutionLayout::addLine(
        this, {SolutionLayout::joined({Label2, Label3},
                                      QStringLiteral("Résultat sans simplification : %1 %2"))});
    SolutionLayout::leaveOut(Label4);
    StepByStep::enable(this);

    chainTabOrder({TextBox1, Button1});
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form18::Form18_Load);
    connect(Button1, &QPushButton::clicked, this, &Form18::Button1_Click);
}

void Form18::Form18_Load() {
    clearPlainLabels();
    // The sign has to be written after the clearing; in the opposite order the clearing could take
    // it away and leave the box without its radical.
    Label4->setText(kRadicalSign);
}

void Form18::Button1_Click() {
    runWithDescribedError(this, [this] { simplify(); });
}

void Form18::simplify() {
    // If workOut throws, no label has been written yet, and the lines of the previous number stay
    // together on screen instead of mixing with new ones.
    const RootSimplification::Lines lines = RootSimplification::workOut(TextBox1->text());
    // All four are known before any shows; the simplified form, the result, is written last
    // so that step by step ends with it.
    writeWorkedLine(Label6, lines.factorisation);
    // Label2 goes before Label3 because the two are joined in one sentence, the root first and its
    // value after it.
    writeWorkedLine(Label2, lines.unsimplified);
    writeWorkedLine(Label3, lines.decimalValue);
    writeResult(Label1, lines.simplified);
}
