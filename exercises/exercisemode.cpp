/*
 * Adds a training mode to a tool window: a strip under its picture asks a drawn question and
 * judges the answer, while the window's own boxes show the data and are locked. One Trainer per
 * window holds the state, and the free functions at the end forward to it. Every exercise enters
 * through load(), then goes through check() and perhaps retry() until showCorrection() releases
 * the solution the window had already computed. What the window showed before the first exercise
 * is remembered then and put back by leave().
 */
#include "exercises/exercisemode.h"

#include "common/settings.h"
#include "exercises/draws.h"
#include "exercises/exercisecheck.h"
#include "exercises/exerciseloading.h"
#include "toolkit/accessibility.h"
#include "toolkit/contextmenu.h"
#include "toolkit/controls.h"
#include "toolkit/controltext.h"
#include "toolkit/messagebox.h"
#include "toolkit/normallook.h"
#include "toolkit/solution.h"
#include "toolkit/toolwindow.h"
#include "toolkit/windowpart.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace ExerciseMode {

namespace {

using Answers::VerdictKind;
using Exercises::AnswerKind;
using Exercises::Exercise;
using Exercises::Level;

const QString kTrain = QStringLiteral("S'entraîner");
const QString kNext = QStringLiteral("Exercice suivant");
const QString kOpen = QStringLiteral("Ouvrir un exercice…");
const QString kCheck = QStringLiteral("Vérifier");
const QString kRetry = QStringLiteral("Réessayer");
const QString kShowCorrection = QStringLiteral("Voir la correction");
const QString kRight = QStringLiteral("Bravo !");
const QString kNotQuite = QStringLiteral("Ce n'est pas tout à fait ça.");

// The strip under the picture, at the normal size.
constexpr int kStripHeight = 124;
constexpr int kMargin = 12;

const QColor kGreen(0, 128, 0);

// The plural starts at two: "0 juste sur 1", "1 juste sur 1", "2 justes sur 3".
QString scoreText(int right, int done) {
    return QStringLiteral("%1 %2 sur %3")
        .arg(right)
        .arg(right > 1 ? QStringLiteral("justes") : QStringLiteral("juste"))
        .arg(done);
}

// A setting that is missing or names no level falls back to the easy one.
Level rememberedLevel() {
    return Exercises::levelNamed(userChoice(kLevelKey, QString()).toString()).value_or(Level::Easy);
}

// The mode of one window, owned by that window as its QObject parent. The mode is on exactly while
// exercise_ holds a value. Within an exercise, verdict_ is the last judgement, checked_ closes the
// answer for good, and counted_ keeps the exercise from entering the score twice.
class Trainer : public QObject {
public:
    // The panel is built after the actions, since its "next" button triggers next_, and update()
    // comes last because it touches the controls of both.
    explicit Trainer(ToolWindow* window) : QObject(window), window_(window) {
        train_ = addAction(kTrain, "ExerciseModeAction", QKeySequence(Qt::Key_F7));
        train_->setCheckable(true);
        beginGroup(train_);
        next_ = addAction(kNext, "NextExerciseAction", QKeySequence(Qt::Key_F8));
        auto* openCode = addAction(kOpen, "OpenExerciseAction", {});
        auto* levels = new QActionGroup(this);
        for (Level level : Exercises::kLevels) {
            QAction* a = addAction(Exercises::levelName(level),
                                   QStringLiteral("ExerciseLevel%1").arg(int(level)), {});
            a->setCheckable(true);
            a->setChecked(level == rememberedLevel());
            levels->addAction(a);
            connect(a, &QAction::triggered, this, [this, level] { chooseLevel(level); });
        }
        // Connected to triggered, not toggled: load() and leave() call setChecked() on this
        // action, which does not emit triggered, so they do not start or leave the mode a second
        // time.
        connect(train_, &QAction::triggered, this, [this](bool on) {
            if (on)
                start(std::nullopt);
            else
                leave();
        });
        // Needs no test for a running exercise: update() disables this action while the mode is
        // off.
        connect(next_, &QAction::triggered, this, [this] { load(freshExercise(level_)); });
        connect(openCode, &QAction::triggered, this, &Trainer::askForCode);
        buildPanel();
        // The filter on the window itself is what lets Escape leave the mode.
        window->installEventFilter(this);
        update();
    }

    // A snapshot for callers outside. While the mode is off its fields keep their defaults, the
    // score included.
    State state() const {
        State s;
        s.on = exercise_.has_value();
        if (!s.on)
            return s;
        s.code = exercise_->code;
        s.level = Exercises::levelName(exercise_->level);
        s.question = exercise_->question;
        s.verdict = verdict_ ? Answers::verdictName(verdict_->kind) : QString();
        // The expected answer is given out only once the correction shows, so that a caller cannot
        // read it while the pupil may still try.
        s.expected = checked_ && verdict_ ? verdict_->expectedText : QString();
        s.right = right_;
        s.done = done_;
        return s;
    }

    // A level given here serves this session and is not written to the settings; chooseLevel()
    // does that.
    void start(std::optional<Level> level) {
        level_ = level.value_or(rememberedLevel());
        load(freshExercise(level_));
    }

    // Both refusals show a message and return before anything changes, so an exercise in progress
    // survives a mistyped code.
    bool open(const QString& code) {
        const Exercises::Opening opening = Exercises::openCode(code);
        if (!opening.exercise) {
            showMessage(opening.problem);
            return false;
        }
        // The data belong in the boxes of one particular window, so a valid code from another one
        // cannot be loaded here.
        if (opening.exercise->window != window_->objectName()) {
            showMessage(QStringLiteral("Le code %1 est celui d'un exercice d'une autre fenêtre : "
                                       "ouvre-le dans la fenêtre où il a été donné.")
                            .arg(opening.exercise->code));
            return false;
        }
        // The exercises that follow stay at the level of the opened code.
        level_ = opening.exercise->level;
        load(*opening.exercise);
        return true;
    }

    // Fills the answer controls as the pupil would, without checking. For a choice, the divisor
    // follows a tab or a space: "non\t7" and "non 7" both check "Non" and put 7 in the divisor
    // box. Only the first letter of the word decides, in either case.
    void typeAnswer(const QString& text) {
        if (!exercise_)
            return;
        if (usesChoice()) {
            const QString first = text.section(u'\t', 0, 0).trimmed().toLower();
            yes_->setChecked(first.startsWith(u'o'));
            no_->setChecked(first.startsWith(u'n'));
            divisor_->setText(text.contains(u'\t') ? text.section(u'\t', 1).trimmed()
                                                   : first.section(u' ', 1).trimmed());
        } else {
            answer_->setText(text);
        }
    }

    // Judges the current answer. An unreadable one is neither counted nor final, so a typing slip
    // costs nothing. A right one opens the correction at once; a wrong one offers another try or
    // the correction.
    void check() {
        // Once the correction shows, pressing Enter again must not judge the answer anew.
        if (!exercise_ || checked_)
            return;
        const Answers::Verdict v = Exercises::checkAnswer(*exercise_, typedAnswer());
        verdict_ = v;
        if (v.kind == VerdictKind::Unreadable) {
            say(v.word, Colors::Red);
            return;
        }
        // The first readable attempt alone enters the score: wrong and then right after a retry
        // gives 0 out of 1, with "Bravo !" still shown.
        if (!counted_) {
            counted_ = true;
            ++done_;
            // The comparison adds 1 when it is true and 0 otherwise.
            right_ += v.kind == VerdictKind::Right;
        }
        if (v.kind == VerdictKind::Right) {
            say(kRight, kGreen);
            // The expected answer is not repeated, as the pupil has just given it.
            showCorrection(false);
            return;
        }
        // The checker's own remark, when there is one, follows the general sentence.
        say(v.word.isEmpty() ? kNotQuite : kNotQuite + u' ' + v.word, Colors::Red);
        retry_->show();
        correction_->show();
        update();
    }

    // Turns the mode off and gives the window back. exercise_ is emptied first, so that everything
    // called afterwards sees the mode as off. The score is kept, and goes on if the mode is
    // started again on this window.
    void leave() {
        if (!exercise_)
            return;
        exercise_.reset();
        verdict_.reset();
        // What the exercise held back goes with it; the window is as it was.
        if (Solution::Record* record = Solution::Record::find(window_)) {
            // Emptied before the hold is lifted: lifting it is what makes a solution appear in
            // showCorrection().
            record->clear();
            record->holdResults(false);
        }
        // The saved texts go back after the record is emptied, so they are the last thing written
        // into the boxes and labels.
        restore();
        panel_->hide();
        window_->setBottomStrip(0);
        train_->setChecked(false);
        update();
    }

protected:
    // Sees key presses of the window and of the four answer controls. Returning true consumes the
    // key; everything else, and every key while the mode is off, goes on its normal way.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !exercise_)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape once leaves the mode.
        if (watched == window_ && key->key() == Qt::Key_Escape) {
            // A key the focused control does not use is passed up to its parents, so Escape typed
            // in the answer box can arrive here too.
            leave();
            return true;
        }
        // Enter in the answer checks it, not the window's own computation.
        if ((watched == answer_ || watched == divisor_ || watched == yes_ || watched == no_) &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Consumed even when check() does nothing, so that Enter never reaches a default
            // button of the window from the strip.
            check();
            return true;
        }
        return false;
    }

private:
    // The action is added to the window itself because a shortcut works only when its action
    // belongs to a widget; the window context then makes it act wherever the focus is inside.
    QAction* addAction(const QString& text, const QString& name, const QKeySequence& key) {
        auto* action = new QAction(text, window_);
        action->setObjectName(name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(action);
        return action;
    }
    QAction* addAction(const QString& text, const char* name, const QKeySequence& key) {
        return addAction(text, QString::fromLatin1(name), key);
    }

    // Names a control and records its font and rectangle at the normal size. It returns the
    // control with its own type, so that creating, placing and storing it fit in one expression.
    template <class Control>
    Control* place(Control* c, const char* name, const QRect& normal, double points,
                   bool bold = false) {
        c->setObjectName(QString::fromLatin1(name));
        setNormalFont(c, normalFont(points, bold));
        setNormalPlace(c, normal);
        return c;
    }

    // Builds the strip once, hidden; later exercises only change its texts and which controls
    // show. Positions are those of the normal size, with the right-hand ones counted back from the
    // picture's width.
    void buildPanel() {
        const QSize normal = window_->pictureSize();
        const int w = normal.width();
        panel_ = new QFrame(window_);
        panel_->setObjectName(kPanelName);
        panel_->setFrameShape(QFrame::StyledPanel);
        panel_->setAutoFillBackground(true);
        QPalette p = panel_->palette();
        p.setColor(QPalette::Window, Colors::LightYellow);
        panel_->setPalette(p);
        // Starts just below the picture, in the room that setBottomStrip() opens while the mode is
        // on.
        setNormalPlace(panel_, QRect(0, normal.height(), w, kStripHeight));

        question_ = place(new QLabel(panel_), "ExerciseQuestion",
                          QRect(kMargin, 6, w - 2 * kMargin, 44), 11, true);
        question_->setWordWrap(true);
        question_->setAccessibleName(QStringLiteral("Question"));
        place(new QLabel(QStringLiteral("Ta réponse :"), panel_), "ExerciseAnswerCaption",
              QRect(kMargin, 56, 100, 28), 10);
        answer_ = place(new QLineEdit(panel_), "ExerciseAnswer", QRect(112, 56, 220, 28), 11);
        answer_->setAccessibleName(QStringLiteral("Ta réponse"));
        // The two buttons and the divisor box take the answer box's place, from 112 to 332 (244 +
        // 88), so update() must never show both sets together.
        yes_ = place(new QRadioButton(QStringLiteral("Oui"), panel_), "ExerciseYes",
                     QRect(112, 56, 64, 28), 10);
        no_ = place(new QRadioButton(QStringLiteral("Non"), panel_), "ExerciseNo",
                    QRect(178, 56, 64, 28), 10);
        divisor_ = place(new QLineEdit(panel_), "ExerciseDivisor", QRect(244, 56, 88, 28), 11);
        divisor_->setAccessibleName(QStringLiteral("Un diviseur"));
        divisor_->setPlaceholderText(QStringLiteral("diviseur"));
        checkButton_ = place(new QPushButton(kCheck, panel_), "ExerciseCheckButton",
                             QRect(344, 56, 110, 28), 10, true);
        verdictLine_ = place(new QLabel(panel_), "ExerciseVerdict",
                             QRect(466, 56, w - 466 - kMargin, 28), 10, true);
        verdictLine_->setWordWrap(true);
        verdictLine_->setAccessibleName(QStringLiteral("Verdict"));
        retry_ = place(new QPushButton(kRetry, panel_), "ExerciseRetryButton",
                       QRect(kMargin, 90, 110, 26), 10);
        correction_ = place(new QPushButton(kShowCorrection, panel_), "ExerciseCorrectionButton",
                            QRect(130, 90, 170, 26), 10);
        // Ends at 310 + w - 730 = w - 420, which leaves 12 before the score at w - 408.
        expectedLine_ =
            place(new QLabel(panel_), "ExerciseExpected", QRect(310, 90, w - 310 - 420, 26), 10);
        score_ = place(new QLabel(panel_), "ExerciseScore", QRect(w - 408, 90, 188, 26), 10);
        score_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        score_->setAccessibleName(QStringLiteral("Score"));
        // The score ends at w - 220 and this button starts at w - 212, ending one margin from the
        // edge.
        auto* nextButton = place(new QPushButton(kNext, panel_), "NextExerciseButton",
                                 QRect(w - 212, 90, 200, 26), 10);
        // Just the answer's controls are filtered for Enter; the strip's push buttons keep their
        // own handling of keys.
        for (QWidget* box : {static_cast<QWidget*>(answer_), static_cast<QWidget*>(divisor_),
                             static_cast<QWidget*>(yes_), static_cast<QWidget*>(no_)})
            box->installEventFilter(this);
        connect(checkButton_, &QPushButton::clicked, this, &Trainer::check);
        connect(retry_, &QPushButton::clicked, this, &Trainer::retry);
        connect(correction_, &QPushButton::clicked, this, [this] { showCorrection(true); });
        // Goes through the action, so the button and the F8 key do the same thing.
        connect(nextButton, &QPushButton::clicked, next_, &QAction::trigger);
        // A divisor makes sense only beside "Non", so its box follows that button.
        connect(no_, &QRadioButton::toggled, divisor_, &QWidget::setEnabled);
        panel_->hide();
    }

    // The window's object name selects the kind of exercise, and a new draw number is taken at
    // each call.
    Exercise freshExercise(Level level) const {
        return Exercises::drawExercise(window_->objectName(), level, Exercises::freshDraw());
    }

    // The choice is stored even while the mode is off, for the next start. During an exercise it
    // takes effect at once: the current one is replaced, and if it was not answered it does not
    // count.
    void chooseLevel(Level level) {
        rememberUserChoice(kLevelKey, Exercises::levelName(level));
        level_ = level;
        if (exercise_)
            load(freshExercise(level));
    }

    void askForCode() {
        bool ok = false;
        // chopped(1) takes the final "…" off the menu text to make the dialog's title.
        const QString code =
            QInputDialog::getText(window_, kOpen.chopped(1), QStringLiteral("Code de l'exercice :"),
                                  QLineEdit::Normal, QString(), &ok);
        if (ok)
            open(code);
    }

    // False while the mode is off, so the text box is the default answer control.
    bool usesChoice() const {
        return exercise_ && (exercise_->expected.kind == AnswerKind::YesNo ||
                             exercise_->expected.kind == AnswerKind::Verdict);
    }

    // Puts the choice into the words the checker reads: "oui", "non", or "non 7" with a divisor.
    // With neither button chosen the text is empty, and a divisor left beside "Oui" is ignored.
    QString typedAnswer() const {
        if (!usesChoice())
            return answer_->text();
        if (!yes_->isChecked() && !no_->isChecked())
            return QString();
        if (yes_->isChecked())
            return QStringLiteral("oui");
        const QString divisor = divisor_->text().trimmed();
        return divisor.isEmpty() ? QStringLiteral("non") : QStringLiteral("non ") + divisor;
    }

    // The window's own boxes, of one line or of several (a series pasted), not the strip's.
    QList<QWidget*> windowBoxes() const { return ExerciseLoading::windowBoxes(window_, panel_); }

    // Records the window's own state before the first exercise. It must run before any data are
    // loaded, or leave() would bring back an exercise instead of the pupil's work. The keys are
    // plain pointers, so these widgets must live as long as the mode is on.
    void remember() {
        saved_.clear();
        savedReadOnly_.clear();
        savedRows_.clear();
        for (QWidget* b : windowBoxes()) {
            saved_.insert(b, controlText(b));
            savedReadOnly_.insert(b, ExerciseLoading::isReadOnlyBox(b));
        }
        // Labels share saved_ with the boxes, since results may be written in them; restore()
        // tells the two apart by type.
        for (QLabel* l : window_->findChildren<QLabel*>())
            if (!panel_->isAncestorOf(l))
                saved_.insert(l, l->text());
        for (QListWidget* list : window_->findChildren<QListWidget*>())
            savedRows_.insert(list, list->currentRow());
        savedChoices_.clear();
        for (QRadioButton* choice : windowChoices())
            savedChoices_.insert(choice, choice->isChecked());
    }

    // The window's own choice buttons (the statistics window's series or table), not the
    // strip's yes and no.
    QList<QRadioButton*> windowChoices() const {
        // Needed because the strip's own buttons are descendants of the window too, and would
        // otherwise be saved and locked with the rest.
        QList<QRadioButton*> choices;
        for (QRadioButton* r : window_->findChildren<QRadioButton*>())
            if (!panel_->isAncestorOf(r))
                choices << r;
        return choices;
    }

    // Rows and choices go back before the texts: selecting one may make the window rewrite its
    // boxes or labels, and the saved texts then have the last word.
    void restore() {
        for (auto it = savedRows_.begin(); it != savedRows_.end(); ++it) {
            it.key()->setEnabled(true);
            it.key()->setCurrentRow(it.value());
        }
        for (auto it = savedChoices_.begin(); it != savedChoices_.end(); ++it) {
            it.key()->setEnabled(true);
            // Only the button that was checked is set; in an exclusive group this unchecks the
            // others, while unchecking one directly would be ignored.
            if (it.value())
                it.key()->setChecked(true);
        }
        for (auto it = saved_.begin(); it != saved_.end(); ++it) {
            if (ExerciseLoading::isTypedBox(it.key())) {
                setControlText(it.key(), it.value());
                // Lifts the lock set by load(), except on boxes that were read-only before the
                // mode.
                ExerciseLoading::setReadOnlyBox(it.key(), savedReadOnly_.value(it.key()));
            } else if (auto* label = qobject_cast<QLabel*>(it.key())) {
                label->setText(it.value());
            }
        }
        // The other tables need no clearing here, as remember() empties them before filling them
        // again.
        saved_.clear();
    }

    // Every exercise comes in here, the first or a following one. The window's state is remembered
    // only when the mode was off, because later the boxes already hold exercise data.
    void load(const Exercise& e) {
        if (!exercise_)
            remember();
        exercise_ = e;
        // A new exercise starts unjudged, open and uncounted; the score itself carries over.
        verdict_.reset();
        checked_ = false;
        counted_ = false;
        window_->setBottomStrip(kStripHeight);
        panel_->show();
        panel_->raise();
        train_->setChecked(true);

        // Filling comes before locking: it makes the boxes editable and presses the window's
        // button. Passing the panel keeps the strip's own boxes and labels out of it.
        ExerciseLoading::load(window_, e, panel_);
        for (QWidget* b : windowBoxes())
            ExerciseLoading::setReadOnlyBox(b, true);
        // A list chooses the data too (the shape window's figure): it waits with the boxes.
        for (QListWidget* list : window_->findChildren<QListWidget*>())
            list->setEnabled(false);
        // Locked after loading, which may itself have to check one of them.
        for (QRadioButton* choice : windowChoices())
            choice->setEnabled(false);

        question_->setText(QStringLiteral("Exercice %1 · %2 — %3")
                               .arg(e.code, Exercises::levelName(e.level), e.question));
        answer_->clear();
        divisor_->clear();
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for a moment to leave both empty.
        for (QRadioButton* r : {yes_, no_}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
        // Set by hand because toggled is emitted only on a change: if "Non" was already unchecked,
        // nothing would have disabled the box.
        divisor_->setEnabled(false);
        say(QString(), Colors::Black);
        expectedLine_->clear();
        update();
        focusAnswer();
        // A window may move the focus once its event is done (the shape window to its first
        // box): the answer keeps it.
        QTimer::singleShot(0, this, &Trainer::focusAnswer);
        showStrip();
    }

    // Also called from a timer, by which time the mode may have been left; the test then leaves
    // the focus alone.
    void focusAnswer() {
        if (exercise_)
            (usesChoice() ? static_cast<QWidget*>(yes_) : answer_)->setFocus(Qt::OtherFocusReason);
    }

    // Where the window scrolls in its frame, the question and the answer come into view.
    void showStrip() {
        // Climbs to the nearest enclosing scroll area and stops there; a window in no scroll area
        // is left as it is.
        for (QWidget* w = window_->parentWidget(); w; w = w->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                // The strip from its start: the question, the answer, "Vérifier".
                area->ensureWidgetVisible(panel_, 0, 0);
                // The strip is as wide as the picture, so bringing it into view may scroll
                // sideways and hide where the question starts.
                area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
                return;
            }
    }

    // Clears the judgement but not counted_, so a new try never changes the score. With verdict_
    // empty, update() hides the retry and correction buttons again.
    void retry() {
        answer_->clear();
        divisor_->clear();
        verdict_.reset();
        say(QString(), Colors::Black);
        update();
        focusAnswer();
    }

    // The window's own solution, held back until now, is the correction (step by step when
    // "Pas à pas" is on).
    void showCorrection(bool withExpected) {
        if (!exercise_)
            return;
        // Closes the exercise: from here check() refuses and update() makes the answer read-only.
        checked_ = true;
        if (withExpected && verdict_)
            expectedLine_->setText(QStringLiteral("Réponse attendue : ") + verdict_->expectedText);
        // The solution was computed when the exercise was loaded; ending the hold is enough to
        // show it, with nothing computed again.
        if (Solution::Record* record = Solution::Record::find(window_))
            record->holdResults(false);
        update();
        // The correction scrolled into view leaves the verdict in view too.
        showStrip();
    }

    void say(const QString& text, const QColor& color) {
        verdictLine_->setText(text);
        setTextColor(verdictLine_, color);
    }

    // Derives the state of the strip's controls from the fields alone. Call it after changing
    // exercise_, verdict_, checked_ or the score, as nothing else keeps them in step.
    void update() {
        const bool on = exercise_.has_value();
        next_->setEnabled(on);
        const bool choice = usesChoice();
        answer_->setVisible(!choice);
        yes_->setVisible(choice);
        no_->setVisible(choice);
        // Both choice kinds show the two buttons, but a divisor is asked only when the question is
        // about a prime number.
        divisor_->setVisible(choice && exercise_ && exercise_->expected.kind == AnswerKind::YesNo);
        // Waiting means an exercise is loaded and its correction is not yet shown.
        const bool waiting = on && !checked_;
        checkButton_->setEnabled(waiting);
        answer_->setReadOnly(!waiting);
        // Another try is offered after a readable wrong answer. An unreadable one needs no button,
        // since the answer box is still open for editing.
        const bool missed = waiting && verdict_ && verdict_->kind != VerdictKind::Right &&
                            verdict_->kind != VerdictKind::Unreadable;
        retry_->setVisible(missed);
        correction_->setVisible(missed);
        score_->setText(scoreText(right_, done_));
    }

    // The window is also this object's parent, so it outlives the Trainer.
    ToolWindow* window_;
    QAction* train_;
    QAction* next_;
    QFrame* panel_ = nullptr;
    QLabel* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QRadioButton* yes_ = nullptr;
    QRadioButton* no_ = nullptr;
    QLineEdit* divisor_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QLabel* verdictLine_ = nullptr;
    QPushButton* retry_ = nullptr;
    QPushButton* correction_ = nullptr;
    QLabel* expectedLine_ = nullptr;
    QLabel* score_ = nullptr;

    // The level of the next fresh exercise; it can differ from the stored one after start() or
    // open().
    Level level_ = Level::Easy;
    std::optional<Exercise> exercise_;
    // Empty until the first check of an exercise, and again after a retry.
    std::optional<Answers::Verdict> verdict_;
    bool checked_ = false; // the correction shows
    bool counted_ = false; // the exercise is in the score
    int right_ = 0, done_ = 0;
    QHash<QWidget*, QString> saved_;
    QHash<QWidget*, bool> savedReadOnly_;
    QHash<QListWidget*, int> savedRows_;
    QHash<QRadioButton*, bool> savedChoices_;
};

} // namespace

// Can be called repeatedly: a window that already has its Trainer, is no ToolWindow or has no
// exercises is left alone. The new object is not kept here, because the window owns it.
void enable(QWidget* window) {
    auto* tool = qobject_cast<ToolWindow*>(window);
    if (tool && !partOf<Trainer>(window) && Exercises::hasExercises(window->objectName()))
        new Trainer(tool);
}

bool isEnabled(const QWidget* window) {
    return partOf<Trainer>(window) != nullptr;
}

// A window without the mode reads as one where it is off.
State stateOf(const QWidget* window) {
    const Trainer* t = partOf<Trainer>(window);
    return t ? t->state() : State();
}

void start(QWidget* window, std::optional<Exercises::Level> level) {
    if (Trainer* t = partOf<Trainer>(window))
        t->start(level);
}

// False covers both a window without the mode and a refused code; only the second shows a message.
bool open(QWidget* window, const QString& code) {
    Trainer* t = partOf<Trainer>(window);
    return t && t->open(code);
}

void answer(QWidget* window, const QString& text) {
    if (Trainer* t = partOf<Trainer>(window))
        t->typeAnswer(text);
}

void check(QWidget* window) {
    if (Trainer* t = partOf<Trainer>(window))
        t->check();
}

void leave(QWidget* window) {
    if (Trainer* t = partOf<Trainer>(window))
        t->leave();
}

} // namespace ExerciseMode
