/*
 * Runs a list of words as actions on one window and prints what the window shows as lines of JSON.
 * runDriver installs Capture, so that messages, opened windows and desktop requests become output
 * lines too, then creates and shows the window and hands the remaining words to Session::run. That
 * takes the words from left to right, lets the event loop settle after each action and stops at
 * the first one that fails, whose status becomes the result. Results go to `out` and complaints to
 * `err`, so the JSON is not mixed with error text.
 */
#include "tools/mathivo-drive/driver.h"

#include "app/sheetdialog.h"
#include "app/startup.h"
#include "app/windowcatalogue.h"
#include "common/excerpt.h"
#include "common/processmemory.h"
#include "exercises/exercise.h"
#include "exercises/exercisemode.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/controltext.h"
#include "toolkit/messagebox.h"
#include "toolkit/shell.h"
#include "toolkit/solutionexport.h"
#include "toolkit/windowopener.h"
#include "tools/mathivo-drive/json.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <memory>

namespace {

// The status of a request that makes no sense: an unknown window, control or action, or a value
// that does not fit. Status 1 is kept for a request that was understood but did not succeed, such
// as a file that could not be written.
constexpr int kUsageError = 2;

// Lets the window finish what an action left for its event loop, as the program's own loop
// would before the pupil sees it: posted events and the zero-delay timers they start (a list
// lays out its new lines and shows its scroll bar on such a timer).
void settle() {
    // The quit is itself a zero-delay timer, so exec() runs a turn of the loop and comes back by
    // itself; processEvents then takes what that turn posted.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QApplication::processEvents();
}

// What the dump shows of a control: its text, a drop-down box's choice, a window's title.
QString shownText(const QWidget* w) {
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* n = qobject_cast<const QAbstractSpinBox*>(w))
        return n->text();
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || isTextBox(w))
        return controlText(w);
    // Any other widget falls back to its window title, which is empty unless one was set.
    return w->windowTitle();
}

// Qt names some inner parts of its own widgets with the prefix qt_ (the line edit inside a spin
// box, the viewport of a scroll area); they are left out. So is a control without a name, which no
// action could address either.
bool isReportedControl(const QObject* o) {
    const QString name = o->objectName();
    return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

QString describeAction(const QAction* a) {
    JsonLine line;
    line.add(QStringLiteral("name"), a->objectName())
        .add(QStringLiteral("class"), "QAction")
        .add(QStringLiteral("text"), a->text())
        .add(QStringLiteral("visible"), a->isVisible())
        .add(QStringLiteral("enabled"), a->isEnabled())
        .add(QStringLiteral("shortcut"), a->shortcut().toString());
    // The key is there only for a checkable action, so its absence differs from false.
    if (a->isCheckable())
        line.add(QStringLiteral("checked"), a->isChecked());
    return line.text();
}

// Turns the captured messages, opened windows and desktop requests into output lines for the
// time of one run, and puts the previous ones back afterwards.
class Capture {
public:
    // The sinks keep a reference to `out`, which must therefore outlive this object. Each line is
    // flushed at once, so that what came before is already written if a later action stops the
    // program.
    explicit Capture(QTextStream& out) {
        messages_ = setMessageSink([&out](const Message& m) {
            out << JsonLine()
                       .add(QStringLiteral("message"), m.text)
                       .add(QStringLiteral("title"), m.title)
                       .add(QStringLiteral("icon"),
                            m.icon == MessageIcon::Information ? "information" : "none")
                       .text()
                << '\n';
            out.flush();
        });
        // While this sink is set, openWindow reports the class name and returns before it builds
        // anything. A click that opens another window therefore does not hold up the run in a
        // modal loop.
        opened_ = setOpenedWindowSink([&out](const QString& name) {
            out << JsonLine().add(QStringLiteral("opened"), name).text() << '\n';
            out.flush();
        });
        shell_ = setShellSink([&out](const QUrl& url) {
            out << JsonLine().add(QStringLiteral("shell"), url.toString()).text() << '\n';
            out.flush();
            return true;
        });
    }
    ~Capture() {
        setMessageSink(std::move(messages_));
        // If no sink was set before, this puts an empty one back, and openWindow shows real
        // windows again.
        setOpenedWindowSink(std::move(opened_));
        setShellSink(std::move(shell_));
    }

private:
    MessageSink messages_;
    OpenedWindowSink opened_;
    ShellSink shell_;
};

// The exercise of the window as one line: code, level, question, verdict (null before a
// check), expected answer (null before a check) and score.
QString describeExercise(const ExerciseMode::State& state);

// The actions of one run and the window they act on. The window and both streams belong to the
// caller and must outlive the session.
class Session {
public:
    Session(QWidget* window, QTextStream& out, QTextStream& err)
        : window_(window), out_(out), err_(err) {}

    // Returns the exit status of the action that failed, or 0.
    int run(const QStringList& actions) {
        qsizetype i = 0;
        // Takes the next word as an argument, whatever it says: in "type NAME dump" the word dump
        // is typed, not run. At the end of the list it returns false, the condition that called it
        // fails, and the chain goes on to its last branch. So "set NAME" without a text is
        // reported there as an incomplete action.
        auto next = [&](QString& value) {
            if (i >= actions.size())
                return false;
            value = actions[i++];
            return true;
        };
        while (i < actions.size()) {
            const QString action = actions[i++];
            QString a, b;
            int status = 0;
            if (action == QStringLiteral("set") && next(a) && next(b))
                status = set(a, b);
            else if (action == QStringLiteral("type") && next(a) && next(b))
                status = type(a, b);
            else if (action == QStringLiteral("paste") && next(a) && next(b))
                status = paste(a, b);
            else if (action == QStringLiteral("click") && next(a))
                status = click(a);
            else if (action == QStringLiteral("key") && next(a))
                status = key(a);
            else if (action == QStringLiteral("select") && next(a) && next(b))
                status = select(a, b);
            else if (action == QStringLiteral("dump"))
                dump();
            else if (action == QStringLiteral("memory"))
                status = memory();
            else if (action == QStringLiteral("png") && next(a))
                status = png(a);
            else if (action == QStringLiteral("pdf") && next(a))
                status = pdf(a);
            else if (action == QStringLiteral("svg") && next(a))
                status = svg(a);
            else if (action == QStringLiteral("copy"))
                copy();
            else if (action == QStringLiteral("clipboard"))
                clipboard();
            else if (action == QStringLiteral("exercise") && next(a))
                status = exercise(a, [&](QString& level) {
                    // "new" may be followed by a level.
                    if (i < actions.size() && Exercises::levelNamed(actions[i]))
                        return next(level);
                    // A word that is no level stays in the list and is read as the next action:
                    // "exercise new dump" draws an exercise and then dumps the window.
                    return false;
                });
            else if (action == QStringLiteral("sheetdialog"))
                status = sheetDialog();
            else if (action == QStringLiteral("answer") && next(a))
                status = answer(a);
            else if (action == QStringLiteral("check"))
                status = check();
            else
                status = fail(QStringLiteral("action inconnue ou incomplète : ") + action);
            // Done after a failed action as well as after a successful one, before the status is
            // looked at.
            settle();
            // The words after a failed action are not run; the output of those before it stands.
            if (status)
                return status;
        }
        return 0;
    }

private:
    // Returns the status it is given, so that an action can report and leave in one statement.
    int fail(const QString& text, int status = kUsageError) {
        err_ << "mathivo-drive: " << text << '\n';
        err_.flush();
        return status;
    }

    // Searches the whole tree below the window, widgets first: if a widget and an action share a
    // name, the widget is found. The window itself is not among its own children, so its own name
    // does not find it.
    QObject* find(const QString& name) {
        if (auto* w = window_->findChild<QWidget*>(name))
            return w;
        if (auto* a = window_->findChild<QAction*>(name))
            return a;
        return nullptr;
    }

    int unknownControl(const QString& name) {
        return fail(QStringLiteral("contrôle inconnu : ") + name);
    }

    // Writes the value straight into the control, without focus or key events; a line edit then
    // emits textChanged but not textEdited. Use type for code that depends on real keys. A null
    // `o` fails each cast below, so an unknown name reaches the last branch, where `o` tells a
    // missing control from one of the wrong kind.
    int set(const QString& name, const QString& text) {
        QObject* o = find(name);
        if (auto* e = qobject_cast<QLineEdit*>(o))
            e->setText(text);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(o))
            t->setPlainText(text);
        else if (auto* r = qobject_cast<QTextEdit*>(o))
            r->setPlainText(text);
        else if (auto* c = qobject_cast<QComboBox*>(o); c && c->isEditable())
            c->setEditText(text);
        else if (auto* n = qobject_cast<QSpinBox*>(o)) {
            // setValue would silently clamp a number out of range: in a box from 0 to 10, "12"
            // would become 10. It is refused here instead, and so is a text that is not a whole
            // number.
            bool ok = false;
            const int value = text.toInt(&ok);
            if (!ok || value < n->minimum() || value > n->maximum())
                return fail(QStringLiteral("valeur hors de la case : ") + text);
            n->setValue(value);
        } else
            return o ? fail(QStringLiteral("pas une case de texte : ") + name)
                     : unknownControl(name);
        return 0;
    }

    // The key that types a control character: a line feed or a carriage return is Return, a tab
    // Tab; Qt::Key_unknown for one that no key types.
    static Qt::Key controlKey(char16_t u) {
        switch (u) {
        case u'\n':
        case u'\r':
            return Qt::Key_Return;
        case u'\t':
            return Qt::Key_Tab;
        case u'\b':
            return Qt::Key_Backspace;
        case 0x1B:
            return Qt::Key_Escape;
        case 0x7F:
            return Qt::Key_Delete;
        default:
            return Qt::Key_unknown;
        }
    }

    // The control characters below U+0020 and those from U+007F to U+009F; an accented letter such
    // as U+00E9 lies above them.
    static bool isControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F); }

    // One key event per character, carrying that character: accents and any other letter
    // arrive as a keyboard would send them, control characters as their key. A control
    // character that no key types is refused before anything is typed.
    int type(const QString& name, const QString& text) {
        // Only a widget can take keys, so the name of an action counts as unknown here.
        auto* w = qobject_cast<QWidget*>(find(name));
        if (!w)
            return unknownControl(name);
        // Goes through the UTF-16 units. The halves of a surrogate pair lie between U+D800 and
        // U+DFFF, outside the control ranges, and pass. A bell character is reported as U+0007,
        // its hexadecimal value padded to four digits.
        for (const QChar c : text)
            if (isControl(c.unicode()) && controlKey(c.unicode()) == Qt::Key_unknown)
                return fail(QStringLiteral("caractère de contrôle sans touche : U+") +
                            QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper());
        w->setFocus(Qt::OtherFocusReason);
        for (const QString& character : characters(text)) {
            // After a Tab the keys go where the focus went, as on a keyboard.
            QWidget* target = QApplication::focusWidget();
            // Without a focus in this window, for instance when the platform did not activate it,
            // the characters go to the named control.
            if (!target || target->window() != window_)
                target = w;
            const char16_t u = character[0].unicode();
            if (isControl(u)) {
                QTest::keyClick(target, controlKey(u));
                continue;
            }
            // An ASCII character goes through keyClick, which gives the event its real key code as
            // well as its text: 'a' arrives as Qt::Key_A.
            if (character.size() == 1 && u < 0x80) {
                QTest::keyClick(target, char(u));
                continue;
            }
            // For the rest there is no char to give to keyClick. The event carries the whole
            // character as its text, which is what Qt's text boxes insert, and Key_unknown as its
            // code; a character of several UTF-16 units arrives in one event, not in pieces.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
        return 0;
    }

    // Moves on by the length of the piece just added, so a character of two units is taken once.
    // The loop relies on characterAt returning at least one unit for a position inside the text.
    static QStringList characters(const QString& text) {
        QStringList list;
        for (qsizetype i = 0; i < text.size(); i += list.back().size())
            list << characterAt(text, i);
        return list;
    }

    // Through the clipboard and the box's own paste, as Ctrl+V would.
    int paste(const QString& name, const QString& text) {
        QObject* o = find(name);
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            return unknownControl(name);
        // The text stays on the clipboard after the paste: a later clipboard action prints it
        // unless something else was copied in between.
        QApplication::clipboard()->setText(text);
        w->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(o))
            e->paste();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(o))
            t->paste();
        else if (auto* r = qobject_cast<QTextEdit*>(o))
            r->paste();
        else
            return fail(QStringLiteral("pas une case de texte : ") + name);
        return 0;
    }

    int click(const QString& name) {
        QObject* o = find(name);
        if (!o)
            return unknownControl(name);
        // Buttons and labels are widgets too, so the plain mouse click has to come last. A label
        // whose links can be clicked gets linkActivated with its whole text, which needs no
        // position of the link inside it. A disabled button ignores click(), and the action still
        // returns 0.
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            b->click();
        else if (auto* a = qobject_cast<QAction*>(o))
            a->trigger();
        else if (auto* l = qobject_cast<QLabel*>(o);
                 l && l->textInteractionFlags() & Qt::LinksAccessibleByMouse)
            emit l->linkActivated(l->text());
        else if (auto* w = qobject_cast<QWidget*>(o))
            QTest::mouseClick(w, Qt::LeftButton);
        return 0;
    }

    int key(const QString& text) {
        // Reads the portable names, such as "Ctrl+Z" or "Return". Only the first combination is
        // sent: "Ctrl+K, Ctrl+C" presses Ctrl+K alone.
        const QKeySequence sequence = QKeySequence::fromString(text);
        if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
            return fail(QStringLiteral("touche inconnue : ") + text);
        QWidget* target = QApplication::focusWidget();
        // The focus may be nowhere or in another window; the key then goes to the window itself.
        if (!target || target->window() != window_)
            target = window_;
        QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
        return 0;
    }

    int select(const QString& name, const QString& indexText) {
        bool ok = false;
        // Rows count from 0, and -1 leaves nothing chosen.
        const int index = indexText.toInt(&ok);
        if (!ok)
            return fail(QStringLiteral("rang invalide : ") + indexText);
        QObject* o = find(name);
        // A list widget is an item view as well, so it is tried before the general case, which
        // goes through the model and chooses in its first column.
        if (auto* c = qobject_cast<QComboBox*>(o))
            c->setCurrentIndex(index);
        else if (auto* l = qobject_cast<QListWidget*>(o))
            l->setCurrentRow(index);
        else if (auto* v = qobject_cast<QAbstractItemView*>(o); v && v->model())
            v->setCurrentIndex(v->model()->index(index, 0, v->rootIndex()));
        else
            return o ? fail(QStringLiteral("pas une liste : ") + name) : unknownControl(name);
        return 0;
    }

    void dump() {
        // One line for each named widget below the window, then one for each named action, then
        // the exercise if the window has exercises. The window itself gets no line, since
        // findChildren returns only what lies under it.
        for (const QWidget* w : window_->findChildren<QWidget*>())
            if (isReportedControl(w))
                out_ << describeControl(w, window_) << '\n';
        for (const QAction* a : window_->findChildren<QAction*>())
            if (isReportedControl(a))
                out_ << describeAction(a) << '\n';
        if (ExerciseMode::isEnabled(window_))
            out_ << describeExercise(ExerciseMode::stateOf(window_)) << '\n';
        out_.flush();
    }

    // "exercise new [Facile|Moyen|Difficile]" draws one; "exercise CODE" opens that one.
    template <class NextLevel> int exercise(const QString& what, NextLevel nextLevel) {
        if (!ExerciseMode::isEnabled(window_))
            return fail(QStringLiteral("cette fenêtre n'a pas d'exercices"));
        if (what == QStringLiteral("new")) {
            QString level;
            // The level was already recognised when nextLevel took the word, so levelNamed finds
            // it again here. Without one, start is left to choose the level.
            if (nextLevel(level))
                ExerciseMode::start(window_, Exercises::levelNamed(level));
            else
                ExerciseMode::start(window_);
            return 0;
        }
        // A code that opens nothing gives status 1, unlike a window without exercises, which is a
        // usage error.
        return ExerciseMode::open(window_, what) ? 0 : 1;
    }

    // "Feuille d'exercices…" of the main window, shown without its modal run: the actions
    // after it act on the dialog.
    int sheetDialog() {
        if (window_->objectName() != QStringLiteral("Form1"))
            return fail(QStringLiteral("la feuille d'exercices s'ouvre de la fenêtre principale"));
        auto* dialog = new SheetDialog(window_);
        dialog->show();
        // type and key follow the focus only if it lies in window_, so the dialog should be active
        // before the next action. The wait lasts at most a second and its result is ignored, so
        // the run goes on where windows are not activated.
        dialog->activateWindow();
        (void)QTest::qWaitForWindowActive(dialog, 1000);
        // From here on every action looks in the dialog, and none leads back to the main window.
        window_ = dialog;
        return 0;
    }

    int answer(const QString& text) {
        if (!ExerciseMode::stateOf(window_).on)
            return fail(QStringLiteral("aucun exercice en cours"));
        ExerciseMode::answer(window_, text);
        return 0;
    }

    // Returns 0 whether the answer is right or wrong; the verdict is read with a dump after it.
    int check() {
        if (!ExerciseMode::stateOf(window_).on)
            return fail(QStringLiteral("aucun exercice en cours"));
        ExerciseMode::check(window_);
        return 0;
    }

    // The resident memory of the process with the window as the actions left it.
    int memory() {
        settle();
        // Draws the window now, so that the memory its drawing takes is part of the figure.
        window_->repaint();
        out_ << JsonLine().add(QStringLiteral("resident_kB"), int(residentKilobytes())).text()
             << '\n';
        out_.flush();
        return 0;
    }

    int png(const QString& file) {
        // The format is named, so the file needs no particular extension.
        if (!window_->grab().save(file, "PNG"))
            return fail(QStringLiteral("image non écrite : ") + file, 1);
        return 0;
    }

    // The page the window's "Enregistrer la solution en PDF…" writes, without its dialog.
    // In the sheet dialog, the sheet its "Enregistrer le PDF…" writes.
    int pdf(const QString& file) {
        if (auto* sheet = qobject_cast<SheetDialog*>(window_)) {
            if (!sheet->savePdf(file))
                return fail(QStringLiteral("document non écrit : ") + file, 1);
            return 0;
        }
        if (!SolutionExport::savePdf(window_, file))
            return fail(QStringLiteral("document non écrit : ") + file, 1);
        return 0;
    }

    // The drawing "Enregistrer l'image (SVG)…" writes, without its dialog.
    int svg(const QString& file) {
        if (!SolutionExport::saveSvg(window_, file))
            return fail(QStringLiteral("image non écrite : ") + file, 1);
        return 0;
    }

    // The clipboard's text and HTML, as "Copier la solution (texte)" leaves them.
    void clipboard() {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        // Without clipboard data both keys are still written, with empty texts.
        out_ << JsonLine()
                    .add(QStringLiteral("clipboard"), data ? data->text() : QString())
                    .add(QStringLiteral("html"), data ? data->html() : QString())
                    .text()
             << '\n';
        out_.flush();
    }

    // What "Copier l'image de la fenêtre" puts into the clipboard: its size is printed.
    void copy() {
        SolutionExport::copyWindowImage(window_);
        // Read back from the clipboard, so the line tells what a paste would receive. If there is
        // no image there, the size printed is 0 by 0.
        const QImage image = QApplication::clipboard()->image();
        out_ << JsonLine()
                    .add(QStringLiteral("copied"), QStringLiteral("image/png"))
                    .add(QStringLiteral("width"), image.width())
                    .add(QStringLiteral("height"), image.height())
                    .text()
             << '\n';
        out_.flush();
    }

    // The window the actions act on: the one runDriver created, until sheetdialog puts its dialog
    // here.
    QWidget* window_;
    QTextStream& out_;
    QTextStream& err_;
};

} // namespace

// `w` must be `window` or lie inside it, as mapTo requires; x and y are then relative to the
// window's top left corner, however deeply the control is nested. isVisibleTo likewise answers
// relative to `window`: a control that is not hidden itself counts as visible even while the
// window is not shown.
QString describeControl(const QWidget* w, const QWidget* window) {
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    JsonLine line;
    line.add(QStringLiteral("name"), w->objectName())
        .add(QStringLiteral("class"), w->metaObject()->className())
        .add(QStringLiteral("text"), shownText(w))
        .add(QStringLiteral("visible"), w->isVisibleTo(window))
        .add(QStringLiteral("enabled"), w->isEnabled())
        .add(QStringLiteral("color"), textColor(w).name())
        .add(QStringLiteral("bold"), w->font().bold())
        .add(QStringLiteral("pointSize"), w->font().pointSizeF())
        .add(QStringLiteral("focus"), w->hasFocus())
        .add(QStringLiteral("x"), at.x())
        .add(QStringLiteral("y"), at.y())
        .add(QStringLiteral("width"), w->width())
        .add(QStringLiteral("height"), w->height())
        .add(QStringLiteral("accessibleName"), spokenName(const_cast<QWidget*>(w)));
    QStringList items;
    // -2 marks a control that is no list and gets neither "items" nor "current". -1 is a list with
    // nothing chosen, so an empty drop-down box still reports "items": [] and "current": -1.
    int current = -2;
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i)
            items << JsonLine::quote(c->itemText(i));
        current = c->currentIndex();
    } else if (auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
        // Whatever the view, what it shows: the rows of its model (a list widget's items too).
        const QAbstractItemModel* model = v->model();
        // Only the rows directly under the view's root are read, in their first column; the nested
        // rows of a tree and the further columns of a table are left out.
        const int rows = model->rowCount(v->rootIndex());
        items.reserve(rows);
        for (int i = 0; i < rows; ++i)
            items << JsonLine::quote(model->index(i, 0, v->rootIndex()).data().toString());
        current = v->currentIndex().isValid() ? v->currentIndex().row() : -1;
    }
    if (current != -2) {
        // The items are already quoted one by one, so the array goes in raw; add would turn it
        // into one quoted string.
        line.addRaw(QStringLiteral("items"), u'[' + items.join(QStringLiteral(", ")) + u']');
        line.add(QStringLiteral("current"), current);
    }
    return line.text();
}

namespace {
QString describeExercise(const ExerciseMode::State& s) {
    // An empty text stands for a value not there yet and becomes null without quotes, which a
    // reader can tell from an empty string.
    const auto orNull = [](const QString& text) {
        return text.isEmpty() ? QStringLiteral("null") : JsonLine::quote(text);
    };
    if (!s.on)
        return QStringLiteral("{\"exercise\": null}");
    // All six values go into one call of arg, which replaces the markers in a single pass: a
    // question that itself contains "%5" stays as written, where a chain of calls would fill it
    // in. Three right out of five done give the score "3/5".
    const QString inner =
        QStringLiteral("{\"code\": %1, \"level\": %2, \"question\": %3, \"verdict\": %4, "
                       "\"expected\": %5, \"score\": %6}")
            .arg(JsonLine::quote(s.code), JsonLine::quote(s.level), JsonLine::quote(s.question),
                 orNull(s.verdict), orNull(s.expected),
                 JsonLine::quote(QStringLiteral("%1/%2").arg(s.right).arg(s.done)));
    return QStringLiteral("{\"exercise\": ") + inner + u'}';
}
} // namespace

int runDriver(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    if (arguments.isEmpty()) {
        err << "usage: mathivo-drive WINDOW [set NAME TEXT | type NAME TEXT | paste NAME TEXT | "
               "click NAME | key KEY | select NAME INDEX | dump | memory | png FILE | pdf FILE | "
               "svg FILE | copy | clipboard | exercise new LEVEL | exercise CODE | answer TEXT | "
               "check | sheetdialog] ...\n"
               "  LEVEL, which may be left out (the level remembered): Facile, Moyen or "
               "Difficile\n"
               "  click NAME also triggers an action: StepByStepAction, NextStepAction, "
               "ShowAllStepsAction, CopySolutionTextAction…\n"
               "  sheetdialog (Form1): the actions after it act on the exercise-sheet dialog; "
               "pdf FILE there writes its sheet\n";
        return kUsageError;
    }
    prepareApplication();
    // Installed before the window is created, so that a message shown while it is being built is
    // captured as well.
    const Capture capture(out);
    std::unique_ptr<QWidget> window(createWindow(arguments.first()));
    // A name that createWindow does not know ends here with the usage status, before any action is
    // read.
    if (!window) {
        err << "mathivo-drive: fenêtre inconnue : " << arguments.first() << '\n';
        return kUsageError;
    }
    window->show();
    // A control can hold the keyboard focus only in an active window, and both the "focus" value
    // of a dump and the target of key depend on it.
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window.get(), 1000);
    QApplication::processEvents();
    // The first word named the window. If it is the only one, run has nothing to do and returns 0.
    const int status = Session(window.get(), out, err).run(arguments.mid(1));
    // Destroyed here, not at the end of the scope, so that the events its closing leaves are
    // handled while Capture still turns messages into lines.
    window.reset();
    QApplication::processEvents();
    return status;
}
