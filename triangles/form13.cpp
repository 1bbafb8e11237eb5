/*
 * Lays out five boxes for a right triangle and two columns of three result lines, with a separate
 * label for the third angle. Pressing Calculer copies the boxes into solveRightTriangle and
 * applies the returned working in a fixed order: the boxes first, then either a message or the
 * result labels. The solver touches no control itself, so whatever appears in the window is
 * written by the slots here.
 */
#include "triangles/form13.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/messagebox.h"
#include "toolkit/solution.h"
#include "toolkit/stepbystep.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kSideLength = 10;
constexpr int kAngleLength = 3;
constexpr double kLinePointSize = 10;

} // namespace

Form13::Form13(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    const QFont boxFont = normalFont(12);
    // There is no box for the angle ABC: AC is the hypotenuse, so the right angle is at B. The
    // order is the one solveRightTriangle reads by index.
    const std::array<std::pair<int, QString>, kRightElementCount> boxes = {{
        {kSideLength, QStringLiteral("Côté AB")},
        {kSideLength, QStringLiteral("Côté BC")},
        {kSideLength, QStringLiteral("Hypoténuse AC")},
        {kAngleLength, QStringLiteral("Angle BAC en degrés")},
        {kAngleLength, QStringLiteral("Angle ACB en degrés")},
    }};
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes_[i] = addTextBox(this, QStringLiteral("TextBox%1").arg(i + 1), boxes[i].first,
                               Qt::AlignCenter, boxFont);
        boxes_[i]->setAccessibleName(boxes[i].second);
    }

    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), normalFont(11));
    Button1->setAccessibleName(QStringLiteral("Calculer"));
    Button3 = addButton(this, QStringLiteral("Button3"), QStringLiteral("Effacer toutes les cases"),
                        normalFont(11));
    Button3->setAccessibleName(QStringLiteral("Effacer toutes les cases"));

    // The third line of each column, the element found, stands out.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    for (int i = 0; i < 6; ++i) {
        const bool found = i % 3 == 2;
        QLabel* line = addLabel(this, QStringLiteral("Label%1").arg(i + 1), left,
                                normalFont(kLinePointSize, found));
        setResultRole(
            line,
            QStringLiteral("Ligne de résultat %1 de la colonne %2").arg(i % 3 + 1).arg(i / 3 + 1));
        if (found)
            setTextColor(line, Colors::DarkRed);
        lines_[size_t(i)] = line;
    }
    Label7 = addLabel(this, QStringLiteral("Label7"), Qt::AlignCenter, normalFont(12, true));
    setResultRole(Label7, QStringLiteral("Troisième angle"));

    chainTabOrder({boxes_[0], boxes_[1], boxes_[2], boxes_[3], boxes_[4], Button1, Button3});
    setDefaultButton(Button1);

    StepByStep::enable(this);

    connect(this, &ToolWindow::loaded, this, &Form13::Form13_Load);
    connect(Button1, &QPushButton::clicked, this, &Form13::Button1_Click);
    connect(Button3, &QPushButton::clicked, this, &Form13::Button3_Click);
}

void Form13::Form13_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

// The boxes are read leniently: nothing typed can fail, so there is no error handling here.
void Form13::Button1_Click() {
    // This object must have a name: it then lasts until the slot ends, early return included,
    // whereas an unnamed temporary would be destroyed at once.
    const Solution::Computation computation(this);
    RightTexts typed;
    for (size_t i = 0; i < boxes_.size(); ++i)
        typed[i] = boxes_[i]->text();
    const RightTriangleWorking w = solveRightTriangle(typed);
    // The solver may hand back other texts than those typed. Only boxes that differ are written,
    // so an untouched entry is not rewritten, and this happens even when the message below
    // follows.
    for (size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->text() != w.boxes[i])
            writeGiven(boxes_[i], w.boxes[i]);
    if (w.wrongCount) {
        showMessage(kTwoBoxesSuffice);
        return;
    }
    // The third angle and the lines are independent of each other; a part the solver did not fill
    // in writes nothing.
    if (w.thirdAngle)
        writeWorkedLine(Label7, *w.thirdAngle);
    if (w.lines)
        for (size_t i = 0; i < lines_.size(); ++i)
            writeWorkedLine(lines_[i], (*w.lines)[i]);
}

// Empties the third angle and both columns as well as the boxes, so that no result outlives the
// data it came from.
void Form13::Button3_Click() {
    Solution::clear(this);
    for (QLineEdit* b : boxes_)
        b->clear();
    for (QLabel* line : lines_)
        line->clear();
    Label7->clear();
}
