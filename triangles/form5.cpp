/*
 * Shows two figures with six length boxes each and completes whichever one was filled in. A click
 * on Button1 reaches compute(), which has countedBoxes() judge the typed texts and pick the
 * figure, then lets applyThalesRules() report each formula and value through a callback. Boxes and
 * proportion cells share one index, the value of Length, so a length leads straight to its box in
 * either figure and to its place in the fractions.
 */
#include "triangles/form5.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/messagebox.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/stepbystep.h"
#include "triangles/thalesmessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The box of each length in the first figure and in the second (TextBox numbers), on the
// arrows of the picture's segments.
struct LengthBoxes {
    Length length;
    int firstBox, secondBox;
};
// The box numbers do not follow the order of the lengths: AN has boxes 1 and 11, AM has 3 and 13.
// Each Length needs its row here, because the constructor fills first_ and second_ from this table
// and a length left out would keep an uninitialised pointer.
const std::array<LengthBoxes, kLengthCount> kBoxes = {{
    {Length::AM, 3, 13},
    {Length::AB, 4, 14},
    {Length::AN, 1, 11},
    {Length::AC, 2, 12},
    {Length::MN, 5, 15},
    {Length::BC, 6, 16},
}};

// Copies the texts in the order of Length, so later writes to the boxes do not change what was
// read.
LengthTexts typedIn(const std::array<QLineEdit*, kLengthCount>& boxes) {
    LengthTexts texts;
    for (size_t i = 0; i < kLengthCount; ++i)
        texts[i] = boxes[i]->text();
    return texts;
}

} // namespace

Form5::Form5(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    for (const LengthBoxes& b : kBoxes) {
        // The slot comes from the length and not from the row's position, so the rows of kBoxes
        // may be reordered freely.
        const size_t i = size_t(b.length);
        first_[i] = addTextBox(this, QStringLiteral("TextBox%1").arg(b.firstBox), 10,
                               Qt::AlignCenter, normalFont(9));
        second_[i] = addTextBox(this, QStringLiteral("TextBox%1").arg(b.secondBox), 10,
                                Qt::AlignCenter, normalFont(9));
        first_[i]->setAccessibleName(QStringLiteral("Longueur ") + lengthName(b.length) +
                                     QStringLiteral(", première figure"));
        second_[i]->setAccessibleName(QStringLiteral("Longueur ") + lengthName(b.length) +
                                      QStringLiteral(", deuxième figure"));
    }
    // Numerators and denominators of the three fractions after "Donc :".
    for (size_t i = 0; i < kLengthCount; ++i) {
        // Even cells are numerators and odd ones denominators, which relies on the order of
        // Length: AM/AB, AN/AC, MN/BC. For i = 3 the remainder 1 gives a denominator and 3 / 2 + 1
        // = 2 the second fraction, so this is the cell of AC.
        cells_[i] =
            addLabel(this, QStringLiteral("Label%1").arg(i + 1), Qt::AlignCenter, normalFont(9));
        setResultRole(cells_[i], (i % 2 ? QStringLiteral("Dénominateur de la fraction %1")
                                        : QStringLiteral("Numérateur de la fraction %1"))
                                     .arg(i / 2 + 1));
    }
    for (size_t i = 0; i < resultLines_.size(); ++i) {
        resultLines_[i] = addLabel(this, QStringLiteral("Label%1").arg(12 + i),
                                   Qt::AlignLeft | Qt::AlignVCenter, normalFont(10));
        setResultRole(resultLines_[i], QStringLiteral("Ligne de résultat %1").arg(i + 1));
    }
    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), normalFont(10));
    Button3 = addButton(this, QStringLiteral("Button3"), QStringLiteral("Effacer les cases"),
                        normalFont(10));
    // The proportion after "Donc :" reads as its three fractions.
    SolutionLayout::addLine(this,
                            {SolutionLayout::fraction(cells_[0], cells_[1]),
                             SolutionLayout::fraction(cells_[2], cells_[3], QStringLiteral("=")),
                             SolutionLayout::fraction(cells_[4], cells_[5], QStringLiteral("="))});
    StepByStep::enable(this);
    setDefaultButton(Button1);

    // Tab goes through the first figure's boxes, then the second's, then the buttons.
    chainTabOrder({first_[0], first_[1], first_[2], first_[3], first_[4], first_[5], second_[0],
                   second_[1], second_[2], second_[3], second_[4], second_[5], Button1, Button3});

    connect(this, &ToolWindow::loaded, this, &Form5::Form5_Load);
    connect(Button1, &QPushButton::clicked, this, &Form5::Button1_Click);
    connect(Button3, &QPushButton::clicked, this, &Form5::Button3_Click);
}

void Form5::Form5_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

QLineEdit* Form5::box(ThalesFigure figure, Length length) const {
    return (figure == ThalesFigure::First ? first_ : second_)[size_t(length)];
}

// Puts the proportion back to its general form, AM/AB = AN/AC = MN/BC, before values replace some
// of the names.
void Form5::showLengthNames() {
    for (size_t i = 0; i < kLengthCount; ++i)
        writeGiven(cells_[i], lengthName(Length(i)));
}

void Form5::Button1_Click() {
    runWithFixedMessages(this, [this] { compute(); });
}

void Form5::compute() {
    for (const auto* boxes : {&first_, &second_})
        for (QLineEdit* b : *boxes)
            resetTextColor(b);
    using Verdict = CountedBoxes::Verdict;
    const CountedBoxes counted = countedBoxes(typedIn(first_), typedIn(second_));
    // With both figures in use the click ends here, before the proportion and the result lines are
    // touched.
    if (counted.verdict == Verdict::BothFigures) {
        showMessage(kChooseOneFigure);
        return;
    }
    showLengthNames();
    for (QLabel* line : resultLines_)
        line->clear();
    if (counted.verdict == Verdict::WrongCount)
        showMessage(kThreeOrFour);
    // Every verdict other than Lengths stops here, with the names back in the proportion and the
    // result lines empty. WrongCount is the one that also shows a message.
    if (counted.verdict != Verdict::Lengths)
        return;

    const ThalesFigure figure = counted.figure;
    const LengthTexts& given = counted.given;

    applyThalesRules(given, figure, [this, figure](const ThalesWrite& w) {
        writeWorkedLine(resultLines_[size_t(w.line - 1)], w.text);
        if (w.box) {
            QLineEdit* target = box(figure, *w.box);
            writeComputed(target, w.value);
            setTextColor(target, Colors::Red);
        }
    });

    // given decides which cells change, the box supplies the text. If AM, AB and AN were given,
    // their three cells show values while AC, MN and BC keep their names, even where a value was
    // just computed for them.
    for (size_t i = 0; i < kLengthCount; ++i)
        if (!given[i].isEmpty())
            writeGiven(cells_[i], box(figure, Length(i))->text());
}

void Form5::Button3_Click() {
    for (const auto* boxes : {&first_, &second_})
        for (QLineEdit* b : *boxes) {
            b->clear();
            resetTextColor(b);
        }
    showLengthNames();
}
