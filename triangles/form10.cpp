/*
 * Builds a window with boxes for the lengths of two figures and turns the four lengths of one of
 * them into two ratios and a verdict. The constructor creates the controls and connects the
 * signals; pressing Calculer leads to compute(), which reads all the boxes at once. countedLengths
 * picks the figure, converseFractions works on it, and the results are shared out among the
 * labels. Boxes and labels are addressed by index throughout, so their order in the two arrays
 * ties the constructor to compute().
 */
#include "triangles/form10.h"

#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/messagebox.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/stepbystep.h"
#include "triangles/thalesconverse.h"
#include "triangles/thalesmessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {} // namespace

// The base class receives this class's own meta-object as an argument, because a virtual
// metaObject() call made while the base is being constructed would still answer for the base.
Form10::Form10(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    // TextBox1 to TextBox4: AM, MB, AN, NC of the first figure; TextBox5 to TextBox8: AN, AB,
    // AM, AC of the second, on the arrows of the picture.
    const char* const boxRoles[] = {"Longueur AM, première figure", "Longueur MB, première figure",
                                    "Longueur AN, première figure", "Longueur NC, première figure",
                                    "Longueur AN, deuxième figure", "Longueur AB, deuxième figure",
                                    "Longueur AM, deuxième figure", "Longueur AC, deuxième figure"};
    // The role at an index must describe the box that countedLengths expects there. The second
    // figure does not repeat the order of the first: index 4 is AN, where index 0 is AM.
    for (size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = addTextBox(this, QStringLiteral("TextBox%1").arg(i + 1), 10, Qt::AlignCenter,
                               normalFont(9));
        boxes_[i]->setAccessibleName(QString::fromUtf8(boxRoles[i]));
    }
    // Label1/Label2 over the first bar, Label3/Label4 over the second, Label5 and Label6 the
    // values, Label7 the conclusion.
    const char* const labelRoles[] = {"Numérateur du premier rapport",
                                      "Dénominateur du premier rapport",
                                      "Numérateur du deuxième rapport",
                                      "Dénominateur du deuxième rapport",
                                      "Valeur du premier rapport",
                                      "Valeur du deuxième rapport",
                                      "Conclusion"};
    for (size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = addLabel(this, QStringLiteral("Label%1").arg(i + 1),
                              i < 4 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
                              normalFont(i < 6 ? 10 : 11, i == 6));
        setResultRole(labels_[i], QString::fromUtf8(labelRoles[i]));
    }
    labels_[6]->setWordWrap(true);
    // Replaces the vertical centring set in the loop, so that a conclusion wrapped over several
    // rows starts at the top of its label.
    labels_[6]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(labels_[6], Colors::DarkRed);
    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), normalFont(10));
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("Effacer les cases"),
                        normalFont(10));
    // Each ratio reads with the names the picture writes before it, and comes as one step.
    SolutionLayout::addLine(this, {SolutionLayout::joined({labels_[0], labels_[1], labels_[4]},
                                                          QStringLiteral("AM/AB = %1/%2 = %3"))});
    SolutionLayout::addLine(this, {SolutionLayout::joined({labels_[2], labels_[3], labels_[5]},
                                                          QStringLiteral("AN/AC = %1/%2 = %3"))});
    StepByStep::enable(this);
    setDefaultButton(Button1);

    connect(this, &ToolWindow::loaded, this, &Form10::Form10_Load);
    connect(Button1, &QPushButton::clicked, this, &Form10::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form10::Button2_Click);
}

void Form10::Form10_Load() {
    clearPlainLabels();
    clearPlainTextBoxes();
}

// compute() handles no error itself; it runs inside runWithFixedMessages for that.
void Form10::Button1_Click() {
    runWithFixedMessages(this, [this] { compute(); });
}

void Form10::compute() {
    // Emptied before anything is read, since both early returns below leave without writing a
    // ratio and would otherwise keep the fractions of an earlier calculation on display.
    for (size_t i = 0; i < 6; ++i)
        labels_[i]->clear();
    std::array<QString, 8> typed;
    for (size_t i = 0; i < boxes_.size(); ++i)
        typed[i] = boxes_[i]->text();
    const std::optional<ConverseLengths> counted = countedLengths(typed);
    if (!counted) {
        showMessage(kChooseOneFigure);
        return;
    }
    // The figure goes along with the lengths because the same position means a different segment
    // in each figure.
    const auto fractions = converseFractions(counted->figure, counted->lengths);
    if (!fractions) {
        // No ratio with a length of 0: say so rather than compare two empty texts.
        writeResult(labels_[6], kZeroLength);
        return;
    }
    // Labels 0, 1 and 4 make up the AM/AB ratio, labels 2, 3 and 5 the AN/AC one.
    writeComputed(labels_[4], fractions->amValue);
    writeComputed(labels_[5], fractions->anValue);
    writeComputed(labels_[0], fractions->amNumerator);
    writeComputed(labels_[1], fractions->abDenominator);
    writeComputed(labels_[2], fractions->anNumerator);
    writeComputed(labels_[3], fractions->acDenominator);
    // The verdict comes from its own flag, not from the two values shown: 1/3 and 0.3334 both read
    // 0.333 at three decimals without being equal.
    writeResult(labels_[6], fractions->parallel ? kParallel : kNotParallel);
}

// Only the boxes are emptied, as the caption says; this slot leaves the ratios and the conclusion
// alone.
void Form10::Button2_Click() {
    for (QLineEdit* b : boxes_)
        b->clear();
}
