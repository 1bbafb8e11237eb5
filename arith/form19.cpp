/*
 * Runs the dice experiment: three draws per throw, listed with their sums in four lists, and the
 * means below. One immutable set of draws, held by a shared pointer, feeds the four models;
 * showDraws replaces it as a whole, so the lists cannot show different experiments. The
 * constructor starts with an empty set, which lets draws_ be dereferenced at any time afterwards.
 * An event filter on the window and its controls clears the labels when a key is pressed, apart
 * from Enter and Tab.
 */
#include "arith/form19.h"

#include "arith/diceexperiment.h"
#include "arith/distributionwindow.h"
#include "arith/numbercontrols.h"
#include "arith/throwlistmodel.h"
#include "common/randomgenerator.h"
#include "common/windowdescriptor.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/errorhandling.h"
#include "toolkit/messagebox.h"
#include "toolkit/solution.h"
#include "toolkit/windowopener.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>

namespace {
const QColor kLightGreen(144, 238, 144);

// Keys the window uses itself: Enter presses the default button, Tab moves the focus.
bool isWindowKey(int key) {
    // Return is the main key and Enter the one on the keypad; Shift+Tab arrives as Backtab, a key
    // code of its own, so it has to be listed too.
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
           key == Qt::Key_Backtab;
}
} // namespace

Form19::Form19(QWidget* parent) : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    const QFont boxFont = normalFont(12);
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), 6, Qt::AlignCenter, boxFont);
    TextBox1->setAccessibleName(QStringLiteral("Nombre de lancés"));
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), 6, Qt::AlignCenter, boxFont);
    TextBox2->setAccessibleName(QStringLiteral("Plus grand nombre tiré"));
    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), normalFont(12));
    Button1->setAccessibleName(QStringLiteral("Calculer"));
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("Voir la répartition"),
                        normalFont(10));
    Button2->setAccessibleName(QStringLiteral("Voir la répartition des sommes"));
    Button2->setEnabled(false); // until an experiment has run

    const char* const listNames[] = {"Liste des premiers tirages", "Liste des deuxièmes tirages",
                                     "Liste des troisièmes tirages", "Liste des sommes"};
    const ThrowListModel::Column columns[] = {
        ThrowListModel::Column::First, ThrowListModel::Column::Second,
        ThrowListModel::Column::Third, ThrowListModel::Column::Sum};
    // The index ties the parallel arrays together: i = 3 gives ListBox4, the name "Liste des
    // sommes" and the Sum column. A change of order in one array must be made in the other as
    // well.
    for (size_t i = 0; i < lists_.size(); ++i) {
        models_[i] = new ThrowListModel(columns[i]);
        lists_[i] = addNumberListView(this, QStringLiteral("ListBox%1").arg(i + 1),
                                      QString::fromUtf8(listNames[i]), models_[i]);
    }
    // An empty set rather than a null pointer: draws() and experiment() dereference draws_ without
    // a test, even before the first run.
    draws_ = std::make_shared<const DiceExperiment::Draws>();

    const QFont meanFont = normalFont(13, true);
    Label1 = addLabel(this, QStringLiteral("Label1"), Qt::AlignCenter, meanFont);
    setResultRole(Label1, QStringLiteral("Moyenne des premiers tirages"));
    Label2 = addLabel(this, QStringLiteral("Label2"), Qt::AlignCenter, meanFont);
    setResultRole(Label2, QStringLiteral("Moyenne des deuxièmes tirages"));
    Label3 = addLabel(this, QStringLiteral("Label3"), Qt::AlignCenter, meanFont);
    setResultRole(Label3, QStringLiteral("Moyenne des troisièmes tirages"));
    ProgressBar1 = addProgressBar(this, QStringLiteral("ProgressBar1"),
                                  QStringLiteral("Avancement de l'expérience"));
    Label4 = addLabel(this, QStringLiteral("Label4"), Qt::AlignCenter, normalFont(22, true));
    setTextColor(Label4, kLightGreen);
    setResultRole(Label4, QStringLiteral("Moyenne des sommes"));

    chainTabOrder(
        {Button1, lists_[0], TextBox1, TextBox2, lists_[1], lists_[2], lists_[3], Button2});
    setDefaultButton(Button1);

    // Comes after the controls are created, because findChildren sees only those that exist now; a
    // control added further down would receive its keys without passing through the filter.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    connect(this, &ToolWindow::loaded, this, &Form19::Form19_Load);
    connect(Button1, &QPushButton::clicked, this, &Form19::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form19::Button2_Click);
}

void Form19::Form19_Load() {
    clearPlainLabels();
    Button1->setFocus(Qt::OtherFocusReason);
}

// Returning false lets the key go on to the control it was meant for, so a digit typed in a box
// first clears the labels and then enters the box.
bool Form19::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return ToolWindow::eventFilter(watched, event);
    // The cast is valid only because other event types have already left the function above.
    const auto* key = static_cast<QKeyEvent*>(event);
    // Tested before the clearing, so that moving through the window with Tab does not wipe the
    // means off the screen.
    if (isWindowKey(key->key()))
        return false;
    clearPlainLabels();
    // Ctrl+F3 opens the calculator (the window's descriptor names the keys that open windows).
    const QString opened = windowOpenedBy(descriptorOf(staticMetaObject), key->keyCombination());
    if (!opened.isEmpty()) {
        openWindow(opened, this);
        return true; // once, not again for each parent the key would reach
    }
    return false;
}

void Form19::Button1_Click() {
    runWithFixedMessages(this, [this] { experiment(); });
}

// The range comes from highestFace_ and not from TextBox2, whose text may have been changed since
// the draws were made. The button is enabled only while draws_ holds at least one throw.
void Form19::Button2_Click() {
    // Whatever stops the chart (memory, first of all) is told, and the experiment stays.
    runWithDescribedError(
        this, [this] { showModal(new DistributionWindow(*draws_, highestFace_, this)); },
        QStringLiteral("La répartition des sommes n'a pas pu être affichée."), kProgramTitle);
}

// The member is set first because the models and the button both read it; the parameter is empty
// once moved from. An empty set therefore clears the lists and disables the chart button in the
// same call.
void Form19::showDraws(std::shared_ptr<const DiceExperiment::Draws> draws) {
    draws_ = std::move(draws);
    for (ThrowListModel* model : models_)
        model->show(draws_);
    Button2->setEnabled(draws_->throws() > 0);
}

void Form19::experiment() {
    // A count or a range past its limit is refused before anything changes.
    const QString refused = DiceExperiment::limitMessage(TextBox1->text(), TextBox2->text());
    if (!refused.isEmpty()) {
        showMessage(refused);
        return;
    }
    // The lists are emptied first, so that a count or range the experiment refuses leaves none.
    if (draws_->throws() > 0)
        showDraws(std::make_shared<const DiceExperiment::Draws>());
    // The count is read before the range, so when both are unusable it is the count that is
    // reported.
    const DiceExperiment::Plan plan = DiceExperiment::plan(TextBox1->text());
    const HeldProgress held(ProgressBar1);
    setProgress(ProgressBar1, plan.progress);
    // The first throw steps the bar before it reads the range.
    ProgressBar1->setValue(plan.progress.afterSteps(1));
    const int highest = DiceExperiment::highestFace(TextBox2->text());
    // The draws stay in a local pointer until the means are known. If throwing the dice fails, the
    // lists remain empty and the chart button disabled. The clock supplies a seed for each run.
    auto draws = std::make_shared<const DiceExperiment::Draws>(
        DiceExperiment::throwDice(plan.throws, highest, clockSeed()));
    ProgressBar1->setValue(plan.progress.afterSteps(plan.throws));
    // Must come before showDraws, which takes the pointer by move and leaves the local one null.
    const DiceExperiment::Means means = DiceExperiment::means(*draws);
    // Stored together with the draws it belongs to, so the chart never pairs one experiment's
    // throws with another's range. After a failed run the old value remains, but the chart button
    // is then disabled.
    highestFace_ = highest;
    showDraws(std::move(draws));
    writeResult(Label4, means.sums);
    writeResult(Label1, means.first);
    writeResult(Label2, means.second);
    writeResult(Label3, means.third);
}
