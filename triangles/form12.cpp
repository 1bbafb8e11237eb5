/*
 * Lays out six boxes for the elements of a triangle and a grid of result labels, and connects them
 * to solveGeneralTriangle, which does the mathematics. Pressing Calculer runs compute(), which
 * hands over the typed texts with three callbacks: one for a numbered line, one for a message, one
 * for the second triangle. line() turns the solver's group and line numbers into a label of the
 * grid. The boxes must stay in the order of the elements, since only the index tells the solver
 * which is which.
 */
#include "triangles/form12.h"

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

constexpr int kSideLength = 10;
constexpr int kAngleLength = 3;
constexpr double kLinePointSize = 9;

// Indexed by group, so the order must follow the solver's: three elements found, then the area.
const std::array<QString, kGroupCount> kGroupRoles = {
    QStringLiteral("premier élément trouvé"), QStringLiteral("deuxième élément trouvé"),
    QStringLiteral("troisième élément trouvé"), QStringLiteral("surface")};

} // namespace

Form12::Form12(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    const QFont boxFont = normalFont(12);
    // The position here decides which element a text stands for, as compute() copies the boxes by
    // index: sides first, then angles.
    const std::array<std::pair<int, QString>, kElementCount> boxes = {{
        {kSideLength, QStringLiteral("Côté AB")},
        {kSideLength, QStringLiteral("Côté BC")},
        {kSideLength, QStringLiteral("Côté AC")},
        {kAngleLength, QStringLiteral("Angle BAC en degrés")},
        {kAngleLength, QStringLiteral("Angle ABC en degrés")},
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

    // A line holds on one row for the values a pupil types; the longest ones wrap onto a second.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Names leave a gap between groups: g = 0 gives Label1 to Label4, g = 1 Label11 to Label14, g
    // = 3 Label31 to Label34. Label41 below carries on the same numbering.
    for (int g = 0; g < kGroupCount; ++g)
        for (int l = 0; l < kLinesPerGroup; ++l) {
            QLabel* label = addLabel(this, QStringLiteral("Label%1").arg(10 * g + l + 1), left,
                                     normalFont(kLinePointSize));
            label->setWordWrap(true);
            setResultRole(label,
                          QStringLiteral("Ligne %1 : %2").arg(l + 1).arg(kGroupRoles[size_t(g)]));
            // The last line of each group, which holds its result, stands out in colour.
            if (l == kLinesPerGroup - 1)
                setTextColor(label, Colors::DarkRed);
            groups_[size_t(g)][size_t(l)] = label;
        }

    Label41 = addLabel(this, QStringLiteral("Label41"), left, normalFont(kLinePointSize));
    setResultRole(Label41, QStringLiteral("Second triangle"));
    setTextColor(Label41, Colors::DarkRed);

    // The groups are worked out in the order the data allow; they read one after the other.
    QList<QWidget*> readingOrder;
    // Goes through one whole group before the next, so that the working is read from formula to
    // result, and the second triangle comes last.
    for (const auto& group : groups_)
        for (QLabel* label : group)
            readingOrder << label;
    readingOrder << Label41;
    SolutionLayout::setReadingOrder(this, readingOrder);
    StepByStep::enable(this);

    chainTabOrder(
        {boxes_[0], boxes_[1], boxes_[2], boxes_[3], boxes_[4], boxes_[5], Button1, Button3});
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form12::Form12_Load);
    connect(Button1, &QPushButton::clicked, this, &Form12::Button1_Click);
    connect(Button3, &QPushButton::clicked, this, &Form12::Button3_Click);
}

void Form12::Form12_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

void Form12::Button1_Click() {
    // Uses the longer overflow message in place of the default one.
    runWithFixedMessages(
        this, [this] { compute(); }, kOverflowMessageLong);
}

// Clears the results along with the boxes, so no worked line is left beside empty data.
void Form12::Button3_Click() {
    Solution::clear(this);
    for (QLineEdit* b : boxes_)
        b->clear();
    for (const auto& group : groups_)
        for (QLabel* label : group)
            label->clear();
    Label41->clear();
}

// Both numbers count from 1 and are not checked: line(2, 3) is groups_[1][2], the label named
// Label13. A 0 would wrap round to a huge index.
QLabel* Form12::line(int group, int line) const {
    return groups_[size_t(group - 1)][size_t(line - 1)];
}

void Form12::compute() {
    ElementTexts typed;
    for (size_t i = 0; i < boxes_.size(); ++i)
        typed[i] = boxes_[i]->text();
    // The order of the callbacks matters: the last two both take a plain text, so swapping them
    // would still compile but send messages to Label41 and the second triangle to a message box.
    solveGeneralTriangle(
        typed, {[this](const WorkedLine& l) { writeWorkedLine(line(l.group, l.line), l.text); },
                [](const QString& text) { showMessage(text); },
                [this](const QString& text) { writeWorkedLine(Label41, text); }});
}
