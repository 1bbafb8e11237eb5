#include "toolkit/stepbystep.h"

#include "toolkit/controls.h"
#include "toolkit/picturelayout.h"
#include "common/settings.h"
#include "toolkit/solutiontext.h"
#include "toolkit/windowpart.h"
#include "toolkit/zoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace StepByStep {

namespace {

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
        setFont(windowFont(9));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Colors::LightYellow);
        p.setColor(QPalette::WindowText, Colors::Black);
        setPalette(p);
        setMargin(4);
        setFrameShape(QFrame::Box);
        SolutionText::leaveOut(this);
        // No size until it has something to say: the zoom then scales nothing of it.
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

class Recorder : public QObject {
public:
    explicit Recorder(QWidget* window) : QObject(window), window_(window) {
        toggle_ = addAction(kStepByStep, QStringLiteral("StepByStepAction"));
        toggle_->setCheckable(true);
        toggle_->setChecked(userSwitch(kSettingKey, false));
        toggle_->setProperty("mathivoSeparatorBefore", true);
        next_ = addAction(kNextStep, QStringLiteral("NextStepAction"));
        next_->setShortcut(kNextStepKey);
        showAll_ = addAction(kShowAll, QStringLiteral("ShowAllStepsAction"));
        prompt_ = new Prompt(window);
        connect(toggle_, &QAction::toggled, this, &Recorder::turned);
        connect(next_, &QAction::triggered, this, &Recorder::revealNext);
        connect(showAll_, &QAction::triggered, this, &Recorder::revealAll);
        window->installEventFilter(this);
        update();
    }

    static QPointer<Recorder>& open() {
        static QPointer<Recorder> recorder;
        return recorder;
    }

    void written(QLabel* label) {
        if (!toggle_->isChecked())
            return;
        if (!open_)
            begin();
        if (!written_.contains(label))
            written_ << label;
    }

    void settle() {
        if (!open_)
            return;
        open_ = false;
        if (open() == this)
            open().clear();
        for (QLabel* label : std::as_const(written_)) {
            if (!label || label->text().isEmpty() || !label->isVisibleTo(window_) || inSteps(label))
                continue;
            QList<QLabel*> step;
            for (QLabel* l : SolutionText::pieceOf(label))
                if (!l->text().isEmpty() && l->isVisibleTo(window_) && !inSteps(l))
                    step << l;
            if (steps_.isEmpty()) {
                shown_ = 1; // the first line shows at once
                for (QLabel* l : std::as_const(step))
                    revealed_.insert(l, l->text());
            } else {
                for (QLabel* l : std::as_const(step))
                    held_.push_back({l, l->text()});
            }
            steps_ << step;
        }
        for (const Held& h : held_)
            if (h.label && h.label->text() == h.text)
                h.label->clear();
        written_.clear();
        update();
    }

    // A message box is about to show: what was written waits for its steps, and lines written
    // after the message belong to the same computation.
    void holdForMessage() {
        settle();
        continuing_ = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every command runs in a button's click: once it has run, the computation is over.
        // The buttons are all there by the time the window shows.
        if (watched == window_ && event->type() == QEvent::Show && !watching_) {
            watching_ = true;
            for (QAbstractButton* b : window_->findChildren<QAbstractButton*>())
                connect(b, &QAbstractButton::clicked, this, &Recorder::commandDone);
        }
        return false;
    }

private:
    struct Held {
        QPointer<QLabel> label;
        QString text;
    };

    QAction* addAction(const QString& text, const QString& name) {
        auto* action = new QAction(text, window_);
        action->setObjectName(name);
        action->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(action);
        return action;
    }

    bool inSteps(const QLabel* label) const {
        for (const auto& step : steps_)
            if (step.contains(label))
                return true;
        return false;
    }

    void begin() {
        if (!continuing_)
            forget();
        open_ = true;
        open() = this;
        // A computation started by anything but a button ends when its event is handled.
        QTimer::singleShot(0, this, [this] {
            settle();
            continuing_ = false;
        });
    }

    // The held lines of a computation that is over stay empty: its labels belong to the next.
    void forget() {
        held_.clear();
        steps_.clear();
        revealed_.clear();
        shown_ = 0;
    }

    void commandDone() {
        if (open_) {
            settle();
        } else if (!steps_.isEmpty() && linesChanged()) {
            // The lines were cleared (or written by hand): nothing is left to reveal.
            forget();
            update();
        }
        continuing_ = false;
    }

    // Whether a line shown so far no longer reads what it showed.
    bool linesChanged() const {
        for (int i = 0; i < shown_ && i < steps_.size(); ++i)
            for (QLabel* l : steps_[i])
                if (l->text() != revealed_.value(l, l->text()))
                    return true;
        return false;
    }

    void revealNext() {
        settle();
        if (shown_ >= steps_.size())
            return;
        for (QLabel* l : std::as_const(steps_[shown_]))
            for (auto it = held_.begin(); it != held_.end(); ++it)
                if (it->label == l) {
                    // Nothing written it over since it was held: its line comes back.
                    if (l->text().isEmpty())
                        l->setText(it->text);
                    revealed_.insert(l, l->text());
                    held_.erase(it);
                    break;
                }
        ++shown_;
        update();
    }

    void revealAll() {
        settle();
        while (shown_ < steps_.size())
            revealNext();
    }

    void turned(bool on) {
        rememberUserChoice(kSettingKey, on);
        if (!on) {
            revealAll();
            forget();
            update();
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
        // The window's picture may give the prompt a place of its own, where it hides nothing;
        // else it stands in the top right corner.
        const PictureLayout* layout = PictureLayout::of(window_);
        if (layout && layout->has(kPromptName))
            prompt_->move(layout->place(kPromptName).topLeft());
        else
            prompt_->move(window_->width() - prompt_->width() - Zoom::scaled(kPromptMargin),
                          Zoom::scaled(kPromptMargin));
        prompt_->raise();
    }

    QWidget* window_;
    QAction* toggle_;
    QAction* next_;
    QAction* showAll_;
    QLabel* prompt_;
    bool watching_ = false;
    bool open_ = false;
    bool continuing_ = false;
    QList<QPointer<QLabel>> written_;
    QList<QList<QLabel*>> steps_;
    int shown_ = 0;
    std::vector<Held> held_;
    QHash<const QLabel*, QString> revealed_;
};

} // namespace

void enable(QWidget* window) {
    if (!partOf<Recorder>(window))
        new Recorder(window);
}

void noteWritten(QLabel* label) {
    if (Recorder* r = partAbove<Recorder>(label))
        r->written(label);
}

void holdWrittenLines() {
    if (Recorder* r = Recorder::open())
        r->holdForMessage();
}

} // namespace StepByStep

void writeWorkedLine(QLabel* label, const QString& text) {
    label->setText(text);
    StepByStep::noteWritten(label);
}
