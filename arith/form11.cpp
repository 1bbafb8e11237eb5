/*
 * Shows the sum, difference, product and quotient of two typed fractions, and reduces a third
 * fraction typed in boxes of its own. The constructor builds the boxes, buttons and labels, then
 * groups the labels into lines of fractions. No arithmetic happens here: a click hands the typed
 * texts to Fractions along with a Writer, and the results come back through it cell by cell. A
 * Cell value is the index of its label in cells_, which is filled in the order of the name table
 * and read by pairs to lay out the rows, so all of these must keep one order.
 */
#include "arith/form11.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/stepbystep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using Fractions::Cell;

namespace {

// The result labels in the order of Fractions::Cell, with what a screen reader says of them.
struct CellLabel {
    const char* name;
    // Holds accented letters, hence read with fromUtf8: as Latin-1, each "é" would come out as two
    // characters.
    const char* role;
};
// The position alone ties an entry to its Cell. Two entries swapped would still compile, but
// results would appear under the wrong name and spoken role. An entry left out would shift those
// after it and leave null pointers at the end.
constexpr CellLabel kCellLabels[Fractions::kCellCount] = {
    {"S1", "Somme : premier numérateur au dénominateur commun"},
    {"S2", "Somme : dénominateur commun"},
    {"S3", "Somme : deuxième numérateur au dénominateur commun"},
    {"S4", "Somme : dénominateur commun"},
    {"S5", "Somme : numérateur"},
    {"S6", "Somme : dénominateur"},
    {"S7", "Somme simplifiée : numérateur"},
    {"S8", "Somme simplifiée : dénominateur"},
    {"D1", "Différence : premier numérateur au dénominateur commun"},
    {"D2", "Différence : dénominateur commun"},
    {"D3", "Différence : deuxième numérateur au dénominateur commun"},
    {"D4", "Différence : dénominateur commun"},
    {"D5", "Différence : numérateur"},
    {"D6", "Différence : dénominateur"},
    {"D7", "Différence simplifiée : numérateur"},
    {"D8", "Différence simplifiée : dénominateur"},
    {"P1", "Produit : facteurs premiers du numérateur"},
    {"P2", "Produit : facteurs premiers du dénominateur"},
    {"P3", "Produit simplifié : numérateur"},
    {"P4", "Produit simplifié : dénominateur"},
    {"Q1", "Quotient : numérateur"},
    {"Q2", "Quotient : dénominateur"},
    {"Q3", "Quotient : facteurs premiers du numérateur"},
    {"Q4", "Quotient : facteurs premiers du dénominateur"},
    {"Q5", "Quotient simplifié : numérateur"},
    {"Q6", "Quotient simplifié : dénominateur"},
    {"R1", "Numérateur divisé par le PGCD"},
    {"R2", "Dénominateur divisé par le PGCD"},
    {"R3", "Numérateur divisé par la valeur du PGCD"},
    {"R4", "Dénominateur divisé par la valeur du PGCD"},
    {"R5", "Fraction simplifiée : numérateur"},
    {"R6", "Fraction simplifiée : dénominateur"},
};

} // namespace

Form11::Form11(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    const QFont boxFont = normalFont(12);
    auto fractionBox = [&](const char* name, int limit, const char* role) {
        QLineEdit* box =
            addTextBox(this, QString::fromLatin1(name), limit, Qt::AlignCenter, boxFont);
        setTextColor(box, Colors::DarkRed);
        box->setAccessibleName(QString::fromUtf8(role));
        return box;
    };
    TextBox1 = fractionBox("TextBox1", 10, "Numérateur de la première fraction");
    TextBox2 = fractionBox("TextBox2", 10, "Dénominateur de la première fraction");
    TextBox3 = fractionBox("TextBox3", 10, "Numérateur de la deuxième fraction");
    TextBox4 = fractionBox("TextBox4", 10, "Dénominateur de la deuxième fraction");
    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), normalFont(11));
    Button1->setAccessibleName(QStringLiteral("Calculer les quatre opérations"));

    const QFont resultFont = normalFont(10);
    // The copies of a, b, c and d at the head of each row, named by their row.
    const char* const rows[] = {"Somme", "Différence", "Produit", "Quotient"};
    const char* const copied[] = {
        "numérateur de la première fraction", "dénominateur de la première fraction",
        "numérateur de la deuxième fraction", "dénominateur de la deuxième fraction"};
    // Runs on across the rows, so the label for row r and value i is Label(4r + i + 1): the
    // denominator of the first fraction in the product row (r = 2, i = 1) is Label10.
    int number = 1;
    for (size_t r = 0; r < copies_.size(); ++r)
        for (size_t i = 0; i < copies_[r].size(); ++i) {
            QLabel* copy = addLabel(this, QStringLiteral("Label%1").arg(number++), Qt::AlignCenter,
                                    resultFont);
            setResultRole(copy, QString::fromUtf8(rows[r]) + QStringLiteral(" : ") +
                                    QString::fromUtf8(copied[i]));
            copies_[r][i] = copy;
        }

    // Stores each label at the index of its Cell, which lets writer() reach it with a plain cast.
    for (size_t cell = 0; cell < cells_.size(); ++cell) {
        const CellLabel& c = kCellLabels[cell];
        cells_[cell] = addLabel(this, QLatin1String(c.name), Qt::AlignCenter, resultFont);
        setResultRole(cells_[cell], QString::fromUtf8(c.role));
    }

    TextBox5 = fractionBox("TextBox5", 15, "Numérateur de la fraction à simplifier");
    TextBox6 = fractionBox("TextBox6", 15, "Dénominateur de la fraction à simplifier");
    Button2 = addButton(this, QStringLiteral("Button2"),
                        QStringLiteral("Simplifier cette fraction"), normalFont(11));

    // Must follow the two loops above, since it reads the label pointers out of copies_ and
    // cells_.
    declareRows();
    StepByStep::enable(this);

    chainTabOrder({TextBox1, TextBox2, TextBox4, TextBox3, Button1, TextBox6, TextBox5, Button2});
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form11::Form11_Load);
    connect(Button1, &QPushButton::clicked, this, &Form11::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form11::Button2_Click);
}

void Form11::Form11_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

// Each row reads as its fractions with the picture's signs between them, a fraction coming
// as one step.
void Form11::declareRows() {
    using SolutionLayout::fraction;
    const QString equals = QStringLiteral("=");
    // The row's first cell and the sign before each of its fractions.
    auto row = [&](const auto& copies, const QString& sign, Cell first, const QStringList& signs) {
        // A row opens with the two typed fractions, the operation's sign standing before the
        // second.
        QList<SolutionLayout::Piece> pieces{fraction(copies[0], copies[1]),
                                            fraction(copies[2], copies[3], sign)};
        // Each sign takes the next two cells as numerator and denominator, so a row needs exactly
        // half as many signs as it has cells. The sum's four signs take S1/S2, S3/S4, S5/S6 and
        // S7/S8; a fifth would run on into D1/D2, the start of the difference.
        size_t k = size_t(first);
        for (const QString& before : signs) {
            pieces << fraction(cells_[k], cells_[k + 1], before);
            k += 2;
        }
        SolutionLayout::addLine(this, pieces);
    };
    const QString plus = QStringLiteral("+"), minus = QStringLiteral("-");
    row(copies_[0], plus, Cell::S1, {equals, plus, equals, equals});
    row(copies_[1], minus, Cell::D1, {equals, minus, equals, equals});
    row(copies_[2], QStringLiteral("×"), Cell::P1, {equals, equals});
    row(copies_[3], QStringLiteral("÷"), Cell::Q1, {equals, equals, equals});
    // The reduction has no copied fractions at its head, so it can't go through row: it reads
    // R1/R2 = R3/R4 = R5/R6.
    const size_t r = size_t(Cell::R1);
    SolutionLayout::addLine(this, {fraction(cells_[r], cells_[r + 1]),
                                   fraction(cells_[r + 2], cells_[r + 3], equals),
                                   fraction(cells_[r + 4], cells_[r + 5], equals)});
}

// Both callbacks capture the window itself, so a Writer must not be used after the window is gone.
// The first writes a cell's text, the second shows or hides its label.
Fractions::Writer Form11::writer() {
    return {
        [this](Cell cell, const QString& text) { writeWorkedLine(cells_[size_t(cell)], text); },
        [this](Cell cell, bool visible) { cells_[size_t(cell)]->setVisible(visible); },
    };
}

void Form11::Button1_Click() {
    // The boxes are read once, as texts, so the copies and the calculation work from the same
    // input. The copies are filled first: should the calculation throw, the rows already show the
    // new fractions at their head.
    runWithFixedMessages(this, [this] {
        const Fractions::TypedFractions typed{TextBox1->text(), TextBox2->text(), TextBox3->text(),
                                              TextBox4->text()};
        // The four rows receive the same values, in the order a, b, c, d that declareRows pairs
        // into a/b and c/d.
        for (const auto& row : copies_) {
            writeGiven(row[0], typed.a);
            writeGiven(row[1], typed.b);
            writeGiven(row[2], typed.c);
            writeGiven(row[3], typed.d);
        }
        Fractions::workOutOperations(typed, writer());
    });
}

// Works from its own two boxes, independently of the four operations, and leaves the copied
// fractions as they are.
void Form11::Button2_Click() {
    runWithFixedMessages(
        this, [this] { Fractions::reduceFraction(TextBox5->text(), TextBox6->text(), writer()); });
}
