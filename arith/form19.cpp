#include "arith/form19.h"

#include "arith/diceexperiment.h"
#include "arith/distributionwindow.h"
#include "arith/numbercontrols.h"
#include "arith/numberlistmodel.h"
#include "common/controls.h"
#include "common/errorhandling.h"
#include "common/windowopener.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>

namespace {
const QString kTitle = QStringLiteral("Probabilité : Module d'expérience");
const QColor kLightGreen(144, 238, 144);

// Keys the window uses itself: Enter presses the default button, Tab moves the focus.
bool isWindowKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
           key == Qt::Key_Backtab;
}
} // namespace

Form19::Form19(QWidget* parent)
    : ToolWindow(staticMetaObject, kTitle, QStringLiteral(":/pictures/form19.svg"), Frame::Fixed,
                 parent) {
    const QFont boxFont = windowFont(12);
    TextBox1 = addTextBox(this, QStringLiteral("TextBox1"), 6, Qt::AlignCenter, boxFont);
    TextBox1->setAccessibleName(QStringLiteral("Nombre de lancés"));
    TextBox2 = addTextBox(this, QStringLiteral("TextBox2"), 6, Qt::AlignCenter, boxFont);
    TextBox2->setAccessibleName(QStringLiteral("Plus grand nombre tiré"));
    Button1 =
        addButton(this, QStringLiteral("Button1"), QStringLiteral("Calculer"), windowFont(12));
    Button1->setAccessibleName(QStringLiteral("Calculer"));
    Button2 = addButton(this, QStringLiteral("Button2"), QStringLiteral("Voir la répartition"),
                        windowFont(10));
    Button2->setAccessibleName(QStringLiteral("Voir la répartition des sommes"));
    Button2->setEnabled(false); // until an experiment has run

    const char* const listNames[] = {"Liste des premiers tirages", "Liste des deuxièmes tirages",
                                     "Liste des troisièmes tirages", "Liste des sommes"};
    for (size_t i = 0; i < lists_.size(); ++i) {
        const NumberList list = addNumberList(this, QStringLiteral("ListBox%1").arg(i + 1),
                                              QString::fromUtf8(listNames[i]));
        lists_[i] = list.view;
        models_[i] = list.numbers;
    }

    const QFont meanFont = windowFont(13, true);
    Label1 = addLabel(this, QStringLiteral("Label1"), Qt::AlignCenter, meanFont);
    Label1->setAccessibleName(QStringLiteral("Moyenne des premiers tirages"));
    Label2 = addLabel(this, QStringLiteral("Label2"), Qt::AlignCenter, meanFont);
    Label2->setAccessibleName(QStringLiteral("Moyenne des deuxièmes tirages"));
    Label3 = addLabel(this, QStringLiteral("Label3"), Qt::AlignCenter, meanFont);
    Label3->setAccessibleName(QStringLiteral("Moyenne des troisièmes tirages"));
    ProgressBar1 = addProgressBar(this, QStringLiteral("ProgressBar1"),
                                  QStringLiteral("Avancement de l'expérience"));
    Label4 = addLabel(this, QStringLiteral("Label4"), Qt::AlignCenter, windowFont(22, true));
    setTextColor(Label4, kLightGreen);
    Label4->setAccessibleName(QStringLiteral("Moyenne des sommes"));

    chainTabOrder(
        {Button1, lists_[0], TextBox1, TextBox2, lists_[1], lists_[2], lists_[3], Button2});
    setDefaultButton(Button1);

    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    connect(this, &ToolWindow::loaded, this, &Form19::Form19_Load);
    connect(Button1, &QPushButton::clicked, this, &Form19::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &Form19::Button2_Click);
}

const std::vector<int64_t>& Form19::drawnSums() const {
    return models_[3]->numbers();
}

void Form19::Form19_Load() {
    clearPlainLabels();
    Button1->setFocus(Qt::OtherFocusReason);
}

bool Form19::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return ToolWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isWindowKey(key->key()))
        return false;
    clearPlainLabels();
    if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::ControlModifier) {
        openWindow(QStringLiteral("Form16"), this);
        return true; // once, not again for each parent the key would reach
    }
    return false;
}

void Form19::Button1_Click() {
    runWithFixedMessages([this] { experiment(); });
}

void Form19::Button2_Click() {
    showModal(new DistributionWindow(drawnSums(), highestFace_, this));
}

void Form19::experiment() {
    for (NumberListModel* model : models_)
        model->clear();
    const DiceExperiment::Plan plan = DiceExperiment::plan(TextBox1->text());
    setProgress(ProgressBar1, plan.progress);
    // The first throw steps the bar before it reads the range.
    ProgressBar1->setValue(plan.progress.afterSteps(1));
    const int highest = DiceExperiment::highestFace(TextBox2->text());
    DiceExperiment::Draws draws =
        DiceExperiment::throwDice(plan.throws, highest, DiceExperiment::clockSeed());
    ProgressBar1->setValue(plan.progress.afterSteps(plan.throws));
    const DiceExperiment::Means means = DiceExperiment::means(draws);
    models_[0]->replace(std::move(draws.first));
    models_[1]->replace(std::move(draws.second));
    models_[2]->replace(std::move(draws.third));
    models_[3]->replace(std::move(draws.sums));
    Label4->setText(means.sums);
    Label1->setText(means.first);
    Label2->setText(means.second);
    Label3->setText(means.third);
    highestFace_ = highest;
    Button2->setEnabled(true);
}
