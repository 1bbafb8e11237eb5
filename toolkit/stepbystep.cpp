#include "toolkit/stepbystep.h"

#include "common/settings.h"
#include "toolkit/contextmenu.h"
#include "toolkit/controls.h"
#include "toolkit/normallook.h"
#include "toolkit/picturelayout.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/windowpart.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <limits>

namespace StepByStep {

namespace {

using Solution::Entry;
using Solution::Kind;

const QString kStepByStep = QStringLiteral("Pas à pas");
const QString kNextStep = QStringLiteral("Étape suivante");
const QString kShowAll = QStringLiteral("Tout afficher");
// F6 is typed in no box and taken by no other command.
const QKeySequence kNextStepKey(Qt::Key_F6);
constexpr int kPromptMargin = 8;

// The prompt is no plain label: the windows' own clearing leaves it alone.
class Prompt : public QLabel {
public:
    explicit Prompt(QWidget* window) : QLabel(window) {
        setObjectName(kPromptName);
        setAccessibleName(kStepByStep);
        setNormalFont(this, normalFont(9));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Colors::LightYellow);
        p.setColor(QPalette::WindowText, Colors::Black);
        setPalette(p);
        setMargin(4);
        setFrameShape(QFrame::Box);
        SolutionLayout::leaveOut(this);
        // No size until it has something to say: the zoom then scales nothing of it.
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

class Recorder : public QObject, public Solution::Gate {
public:
    explicit Recorder(QWidget* window)
        : QObject(window), window_(window), record_(Solution::Record::of(window)) {
        toggle_ = addAction(kStepByStep, QStringLiteral("StepByStepAction"));
        toggle_->setCheckable(true);
        toggle_->setChecked(userSwitch(kSettingKey, false));
        beginGroup(toggle_);
        next_ = addAction(kNextStep, QStringLiteral("NextStepAction"));
        next_->setShortcut(kNextStepKey);
        showAll_ = addAction(kShowAll, QStringLiteral("ShowAllStepsAction"));
        prompt_ = new Prompt(window);
        record_->setGate(this);
        connect(toggle_, &QAction::toggled, this, &Recorder::turned);
        connect(next_, &QAction::triggered, this, &Recorder::revealNext);
        connect(showAll_, &QAction::triggered, this, &Recorder::revealAll);
        connect(record_, &Solution::Record::started, this, &Recorder::forget);
        connect(record_, &Solution::Record::written, this, [this](const Entry& e) {
            // A message shows at once, over a window that shows the first step.
            if (e.kind == Kind::Message)
                settle();
        });
        connect(record_, &Solution::Record::ended, this, &Recorder::settle);
        connect(record_, &Solution::Record::dropped, this, &Recorder::forget);
        connect(record_, &Solution::Record::released, this, &Recorder::settle);
        window->installEventFilter(this);
        update();
    }

    bool holds(const Entry&) override { return toggle_->isChecked(); }
    bool paces() const override { return toggle_->isChecked(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An edit of a box ends the steps. The boxes are all there by the time the window shows.
        // The window scrolled in its frame, or took another size (a zoom: the prompt's text
        // too).
        if (watched == window_ && event->type() == QEvent::Move)
            place();
        if (watched == window_ && event->type() == QEvent::Resize)
            update();
        if (watched == window_ && event->type() == QEvent::Show && !watching_) {
            watching_ = true;
            for (QLineEdit* b : window_->findChildren<QLineEdit*>())
                connect(b, &QLineEdit::textChanged, this, &Recorder::edited);
            for (QPlainTextEdit* b : window_->findChildren<QPlainTextEdit*>())
                connect(b, &QPlainTextEdit::textChanged, this, &Recorder::edited);
            for (QTextEdit* b : window_->findChildren<QTextEdit*>())
                connect(b, &QTextEdit::textChanged, this, &Recorder::edited);
        }
        return false;
    }

private:
    QAction* addAction(const QString& text, const QString& name) {
        auto* action = new QAction(text, window_);
        action->setObjectName(name);
        action->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(action);
        return action;
    }

    // The held entries not yet in a step become steps, in reading order, the results last;
    // the first step of a computation shows at once.
    void settle() {
        // What an exercise holds back waits for the pupil's answer, not for steps.
        if (!toggle_->isChecked() || record_->holdsResults()) {
            update();
            return;
        }
        // An entry that shows nothing (an empty text, a hidden control) is no step.
        record_->revealWhere([this](const Entry& e) {
            return !placed_.contains(e.order) && e.kind != Kind::Look &&
                   (e.text.isEmpty() || !e.control || !e.control->isVisibleTo(window_));
        });
        std::vector<const Entry*> waiting;
        for (const Entry& e : record_->held())
            if (!placed_.contains(e.order))
                waiting.push_back(&e);
        if (waiting.empty()) {
            update();
            return;
        }
        const auto rank = [](const Entry* e) {
            const qsizetype r = e->control ? SolutionLayout::readingRank(e->control) : -1;
            return r < 0 ? std::numeric_limits<qsizetype>::max() : r;
        };
        // In the order written: a value found or a highlight goes with the entry before it,
        // the labels of one part of a line go together.
        struct Unit {
            QList<quint64> orders;
            bool result;
            qsizetype rank;
        };
        std::vector<Unit> units;
        QList<QLabel*> piece;
        for (const Entry* e : waiting) {
            auto* label = qobject_cast<QLabel*>(e->control.data());
            const bool joins =
                !units.empty() && (e->kind == Kind::Computed || e->kind == Kind::Look ||
                                   (label && piece.contains(label)));
            if (!joins) {
                units.push_back({{}, e->kind == Kind::Result, rank(e)});
                piece = label ? SolutionLayout::pieceOf(label) : QList<QLabel*>();
            }
            units.back().orders << e->order;
            placed_.insert(e->order);
        }
        // Then in reading order, the results last.
        std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
            return std::pair(a.result, a.rank) < std::pair(b.result, b.rank);
        });
        for (const Unit& u : units)
            steps_.append(u.orders);
        if (shown_ == 0)
            revealNext();
        update();
    }

    // The steps are over: what they held back goes.
    void forget() {
        steps_.clear();
        placed_.clear();
        shown_ = 0;
        update();
    }

    void edited() {
        if (record_->inProgress() || record_->applying() || shown_ >= steps_.size())
            return;
        record_->dropHeld(qobject_cast<QWidget*>(sender()));
        forget();
    }

    void revealNext() {
        if (shown_ >= steps_.size())
            return;
        const QList<quint64> step = steps_[shown_++];
        record_->revealWhere([&step](const Entry& e) { return step.contains(e.order); });
        update();
    }

    void revealAll() {
        while (shown_ < steps_.size())
            revealNext();
    }

    void turned(bool on) {
        rememberUserChoice(kSettingKey, on);
        // Off, what the steps held back shows; what an exercise holds back still waits.
        if (!on && !record_->holdsResults()) {
            revealAll();
            record_->reveal();
            forget();
        }
    }

    void update() {
        const int remaining = int(steps_.size()) - shown_;
        next_->setEnabled(remaining > 0);
        showAll_->setEnabled(remaining > 0);
        prompt_->setVisible(remaining > 0);
        if (remaining <= 0)
            return;
        prompt_->setText(QStringLiteral("Étape %1 sur %2 · %3 : %4")
                             .arg(shown_)
                             .arg(steps_.size())
                             .arg(kNextStepKey.toString(QKeySequence::NativeText), kNextStep));
        prompt_->adjustSize();
        place();
    }

    // The window's picture may give the prompt a place of its own, where it hides nothing;
    // else it stands in the top right corner. Where the window scrolls in its frame and that
    // place is out of view, the prompt stands in the top right corner of what is in view.
    void place() {
        if (prompt_->isHidden())
            return;
        const PictureLayout* layout = PictureLayout::of(window_);
        const int margin = Zoom::scaled(kPromptMargin);
        QRect at(QPoint(window_->width() - prompt_->width() - margin, margin), prompt_->size());
        if (layout && layout->has(kPromptName))
            at.moveTopLeft(layout->place(kPromptName).topLeft());
        const QRect inView = window_->visibleRegion().boundingRect();
        if (!inView.isEmpty() && !inView.contains(at))
            at.moveTopLeft(
                QPoint(inView.right() + 1 - prompt_->width() - margin, inView.top() + margin));
        prompt_->move(at.topLeft());
        prompt_->raise();
    }

    QWidget* window_;
    Solution::Record* record_;
    QAction* toggle_;
    QAction* next_;
    QAction* showAll_;
    QLabel* prompt_;
    bool watching_ = false;
    QList<QList<quint64>> steps_;
    QSet<quint64> placed_;
    int shown_ = 0;
};

} // namespace

void enable(QWidget* window) {
    if (!partOf<Recorder>(window))
        new Recorder(window);
}

QAction* createChoiceAction(QWidget* owner) {
    auto* action = new QAction(kStepByStep, owner);
    action->setObjectName(QStringLiteral("StepByStepAction"));
    action->setCheckable(true);
    action->setChecked(userChoice(kSettingKey, false).toBool());
    QObject::connect(action, &QAction::toggled, owner,
                     [](bool on) { rememberUserChoice(kSettingKey, on); });
    return action;
}

} // namespace StepByStep
