// The window conventions, checked over every registered window: title and frame, the default
// key from every box, Escape, typing limits, each control's place in the picture and inside
// the window, and labels wide enough for their longest texts.
#include "tests/support/conventions.h"

#include "app/windowcatalogue.h"
#include "common/settings.h"
#include "exercises/exercise.h"
#include "exercises/exercisemode.h"
#include "tests/support/accessibilityevents.h"
#include "tests/support/capture.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/picturelayout.h"
#include "toolkit/solution.h"
#include "toolkit/solutionlayout.h"
#include "toolkit/solutiontext.h"
#include "toolkit/stepbystep.h"
#include "toolkit/zoom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <map>

namespace {

// Rows are added by file-scope statics in other files, whose order of construction is not fixed. A
// static inside the function is built at its first use, so the list exists whichever row comes
// first.
std::vector<WindowConventions>& rows() {
    static std::vector<WindowConventions> all;
    return all;
}

// Used in two ways by controlsOf: to pick the widgets that count, and to turn down those whose
// parent is itself a control. Plain containers are therefore not controls.
bool isControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QProgressBar*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// The window's own controls: named by the window, not parts that Qt builds inside a control.
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")) ||
            w->objectName() == StepByStep::kPromptName) // placed by the shared code
            continue;
        // The exercise mode's strip is laid out by the mode, under the picture.
        if (const QWidget* strip = window->findChild<QWidget*>(ExerciseMode::kPanelName);
            strip && (strip == w || strip->isAncestorOf(w)))
            continue;
        QWidget* parent = w->parentWidget();
        const bool ownedByWindow =
            parent == window || (!parent->objectName().isEmpty() && !isControl(parent) &&
                                 !parent->objectName().startsWith(QStringLiteral("qt_")));
        if (ownedByWindow && isControl(w))
            found << w;
    }
    return found;
}

// What a window offers, read from the window itself: the suites of a feature run over the
// windows that have it.
struct Features {
    bool computes = false;     // boxes the pupil types into
    bool resultLabels = false; // labels a screen reader hears as results
    bool stepByStep = false;
    bool textCopy = false;
    bool zoom = false;
    bool exercises = false; // "S'entraîner"
};

const Features& featuresOf(const QString& className) {
    static std::map<QString, Features> known;
    if (const auto it = known.find(className); it != known.end())
        return it->second;
    const std::unique_ptr<QWidget> window(createWindow(className));
    Features& f = known[className];
    if (!window)
        return f;
    const auto has = [&](const char* action) {
        return window->findChild<QAction*>(QString::fromLatin1(action)) != nullptr;
    };
    for (QWidget* c : controlsOf(window.get())) {
        const auto* line = qobject_cast<QLineEdit*>(c);
        const auto* plain = qobject_cast<QPlainTextEdit*>(c);
        const auto* rich = qobject_cast<QTextEdit*>(c);
        f.computes = f.computes || (line && !line->isReadOnly()) ||
                     (plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly());
        const auto* label = qobject_cast<QLabel*>(c);
        f.resultLabels = f.resultLabels || (label && isResultLabel(label));
    }
    f.stepByStep = has("StepByStepAction");
    f.textCopy = has("CopySolutionTextAction");
    f.zoom = has("ZoomInAction");
    f.exercises = has("ExerciseModeAction");
    return f;
}

// The rows of the windows that have a feature.
std::vector<WindowConventions> windowsWith(bool Features::*feature) {
    std::vector<WindowConventions> with;
    for (const WindowConventions& row : registeredConventions())
        if (featuresOf(row.className).*feature)
            with.push_back(row);
    return with;
}

class Conventions : public ::testing::TestWithParam<WindowConventions> {
protected:
    void SetUp() override { window = openWindowForTest(GetParam().className); }

    QAction* action(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The row's computation, as a pupil makes it: the figure chosen, each box typed key by
    // key, then the button pressed. Fails the test when the row gives none.
    void computeExample() {
        ASSERT_NO_FATAL_FAILURE(chooseFromList());
        ASSERT_NO_FATAL_FAILURE(typeAndPress());
    }
    // The first part of the computation: the entry chosen in its list, if any.
    void chooseFromList() {
        const WindowConventions::Computation& computation = GetParam().computation;
        ASSERT_FALSE(computation.empty()) << "the row says nothing of how the window computes";
        if (computation.list.isEmpty())
            return;
        auto* list = control<QListWidget>(window.get(), computation.list);
        ASSERT_TRUE(list) << computation.list.toStdString();
        list->setCurrentRow(computation.row);
    }
    // The rest: the boxes typed, then the button pressed.
    void typeAndPress() {
        const WindowConventions::Computation& computation = GetParam().computation;
        for (const auto& [name, text] : computation.typed) {
            QWidget* box = control<QWidget>(window.get(), name);
            ASSERT_TRUE(box) << name.toStdString();
            box->setFocus();
            QTest::keyClicks(box, text);
        }
        if (!computation.button.isEmpty()) {
            auto* button = control<QPushButton>(window.get(), computation.button);
            ASSERT_TRUE(button) << computation.button.toStdString();
            button->click();
        }
    }
    QLabel* resultLine() { return control<QLabel>(window.get(), GetParam().resultLine); }

    std::unique_ptr<QWidget> window;
};

// The suites of the features, each over the windows that have it.
class Computations : public Conventions {};
class Announcements : public Conventions {};
class StepByStepConventions : public Conventions {};
class TextCopy : public Conventions {};
class ZoomConventions : public Conventions {};
class ExerciseConventions : public Conventions {};

// A label's text as it reads on one line.
QString onOneLine(const QLabel* label) {
    // Each break becomes one blank and the ends are trimmed: "\r12 = 2 x 2\r\r" gives "12 = 2 x
    // 2". A "\r\n" inside the text leaves two blanks.
    QString text = label->text();
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text.trimmed();
}

// A label shown with every label read with it (a caption with its value, a fraction).
bool shownWhole(QLabel* label, const QWidget* window) {
    for (const QLabel* l : SolutionLayout::pieceOf(label))
        if (!l->isVisibleTo(window) || onOneLine(l).isEmpty())
            return false;
    return true;
}

TEST_P(Conventions, TitleAndFrame) {
    const WindowConventions& row = GetParam();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), row.title);
    const Qt::WindowFlags flags = window->windowFlags();
    // Both sides are booleans, so a flag that is present without reason fails as well as one that
    // is missing. A Fixed window must have none of the three.
    EXPECT_EQ(bool(flags & Qt::FramelessWindowHint),
              row.frame == WindowConventions::Frame::Frameless);
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint),
              row.frame == WindowConventions::Frame::FixedWithMinMax);
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint),
              row.frame == WindowConventions::Frame::FixedWithMinMax);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
}

TEST_P(Conventions, EnterFromEveryBoxPressesTheDefaultButtonOnly) {
    const WindowConventions& row = GetParam();
    ASSERT_TRUE(window);
    captured().silentFailuresExpected = true; // Enter runs the routine on whatever is there
    // Hidden, disabled and read-only boxes cannot be typed in, and "qt_" names mark the line edits
    // Qt builds inside other controls.
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isVisibleTo(window.get()) || !box->isEnabled() || box->isReadOnly() ||
            box->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        // New spies for each box start their counts at zero. All the push buttons are watched, so
        // pressing a wrong one, or the right one twice, is caught too. Spies and buttons share the
        // same index.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        for (QPushButton* b : buttons)
            spies.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        for (int i = 0; i < buttons.size(); ++i) {
            // With an empty defaultButton no named button matches, so Enter must press none of
            // them.
            const bool expected = buttons[i]->objectName() == row.defaultButton;
            EXPECT_EQ(spies[size_t(i)]->count(), expected ? 1 : 0)
                << "Enter in " << box->objectName().toStdString() << ", button "
                << buttons[i]->objectName().toStdString();
        }
        // The routine may have opened a modal window; it is closed before the next box gets the
        // focus.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w->isModal() && w->isVisible())
                w->close();
        // The default button may be one that closes the window, and the boxes left can then no
        // longer be tried.
        if (!window->isVisible())
            break;
    }
}

TEST_P(Conventions, EnterOnAFocusedButtonPressesThatButton) {
    ASSERT_TRUE(window);
    captured().silentFailuresExpected = true; // the button runs on whatever is there
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // Buttons that Tab does not reach are passed over: the focus policy is a set of bits, and
        // StrongFocus holds the TabFocus bit as well.
        if (!button->isVisibleTo(window.get()) || !button->isEnabled() ||
            !(button->focusPolicy() & Qt::TabFocus))
            continue;
        // The spy is made inside the loop, so it counts the clicks of this button alone.
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicked.count(), 1) << button->objectName().toStdString();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w->isModal() && w->isVisible())
                w->close();
        if (!window->isVisible())
            break;
    }
}

TEST_P(Conventions, EscapeClosesOnlyAFramelessWindow) {
    ASSERT_TRUE(window);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    // One comparison covers both cases: a frameless window must be gone after Escape, and one with
    // a title bar must still be there.
    EXPECT_EQ(window->isVisible(), GetParam().frame != WindowConventions::Frame::Frameless);
}

TEST_P(Conventions, TypingLimits) {
    ASSERT_TRUE(window);
    for (const auto& [name, limit] : GetParam().typingLimits) {
        auto* box = control<QLineEdit>(window.get(), name);
        ASSERT_TRUE(box) << name.toStdString();
        EXPECT_EQ(typingLimit(box), limit) << name.toStdString();
        // A paste past the limit keeps its first characters, as typing would.
        const QString longer = QString(limit + 5, u'7');
        // The box is emptied so that its former text takes no room. With a limit of 4 the
        // clipboard holds nine sevens, and the box must keep "7777".
        box->clear();
        box->setFocus();
        QApplication::clipboard()->setText(longer);
        box->paste();
        EXPECT_EQ(box->text(), longer.left(limit)) << name.toStdString();
    }
}

TEST_P(Conventions, EveryControlHasItsPlaceInThePictureAndLiesInsideIt) {
    ASSERT_TRUE(window);
    const PictureLayout* layout = PictureLayout::of(window.get());
    // A null layout would be used in the next lines, so the test stops here.
    ASSERT_TRUE(layout);
    // The window is its picture: the viewBox gives its size, and nothing lies outside it.
    EXPECT_EQ(window->size(), layout->pictureSize());
    const QRect inside(QPoint(0, 0), layout->pictureSize());
    for (QWidget* c : controlsOf(window.get())) {
        const std::string name = c->objectName().toStdString();
        // A control's own position is relative to its parent. Mapping it to the window makes a
        // control inside a container comparable with the picture.
        const QRect place(c->mapTo(window.get(), QPoint(0, 0)), c->size());
        // A hidden control may lie outside the window, but it still needs its place in the picture
        // below.
        if (c->isVisibleTo(window.get())) {
            EXPECT_TRUE(inside.contains(place)) << name;
        }
        // Skipped after the check above, so controls placed at run time must still lie inside the
        // window while visible.
        if (GetParam().placedAtRunTime.contains(c->objectName()))
            continue;
        EXPECT_TRUE(layout->has(c->objectName())) << name << " has no place in the picture";
        if (layout->has(c->objectName())) {
            // The rectangles must be equal to the pixel, size included; has is asked first so that
            // a missing place gives one clear failure.
            EXPECT_EQ(layout->place(c->objectName()), place) << name;
        }
    }
}

// A result label is named by its role once it shows a text (below); until then it is nothing
// to a screen reader, so that a window that opens is read without its empty result places.
TEST_P(Conventions, EveryControlHasAFrenchAccessibleName) {
    ASSERT_TRUE(window);
    for (QWidget* c : controlsOf(window.get())) {
        const std::string name = c->objectName().toStdString();
        auto* label = qobject_cast<QLabel*>(c);
        if (label && isResultLabel(label) && spokenText(label).isEmpty()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
            EXPECT_TRUE(face->text(QAccessible::Name).isEmpty()) << name;
            EXPECT_TRUE(face->state().invisible) << name << " is read while empty";
            continue;
        }
        EXPECT_FALSE(spokenName(c).trimmed().isEmpty())
            << name << " says nothing to a screen reader";
    }
}

// A screen reader reads a result label as text, and hears each new text the label is given,
// its line breaks read as blanks.
TEST_P(Announcements, ResultLabelsReadTheirTextAndAnnounceEachNewOne) {
    ASSERT_TRUE(window);
    AccessibilityEvents events;
    const QString spoken = QStringLiteral("12 = 2 x 2 x 3");
    for (QWidget* c : controlsOf(window.get())) {
        auto* label = qobject_cast<QLabel*>(c);
        if (!label || !isResultLabel(label))
            continue;
        const std::string name = label->objectName().toStdString();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        ASSERT_TRUE(face && face->textInterface()) << name;
        const QString before = spokenText(label);
        label->setText(QStringLiteral("\r12 = 2 x 2 x 3\r\r"));
        const std::vector<AccessibilityEvents::TextChange> changes = events.textChangesOf(label);
        ASSERT_EQ(changes.size(), 1u) << name;
        EXPECT_EQ(changes[0].removed, before) << name;
        EXPECT_EQ(changes[0].inserted, spoken) << name;
        QAccessibleTextInterface* text = face->textInterface();
        EXPECT_EQ(text->text(0, text->characterCount()), spoken) << name;
        EXPECT_EQ(face->text(QAccessible::Description), spoken) << name;
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty()) << name;
        EXPECT_EQ(face->state().invisible, !label->isVisibleTo(window.get())) << name;
    }
}

// Whatever a computation writes into a label, a screen reader hears: every label written is a
// result label, and the last text it announced is the one it shows.
TEST_P(Computations, EveryLabelAComputationWritesIsAnnounced) {
    ASSERT_TRUE(window);
    AccessibilityEvents events;
    // The figure chosen beforehand brings its own captions: what the keys then compute is told.
    ASSERT_NO_FATAL_FAILURE(chooseFromList());
    std::map<QLabel*, QString> before;
    for (QWidget* c : controlsOf(window.get()))
        if (auto* label = qobject_cast<QLabel*>(c))
            before[label] = label->text();
    ASSERT_NO_FATAL_FAILURE(typeAndPress());
    EXPECT_TRUE(captured().messages.empty()) << "the computation is one that succeeds";
    for (const auto& [label, text] : before) {
        if (label->text() == text)
            continue;
        const std::string name = label->objectName().toStdString();
        EXPECT_TRUE(isResultLabel(label)) << name << " is written without a result role";
        const std::vector<AccessibilityEvents::TextChange> changes = events.textChangesOf(label);
        ASSERT_FALSE(changes.empty()) << name << " was written silently";
        EXPECT_EQ(changes.back().inserted, spokenText(label)) << name;
    }
    // ... and, wherever the focus is, is told once what the window shows after the
    // computation: every line shown that holds a label written.
    const std::vector<AccessibilityEvents::Announcement>& told = events.announcements();
    std::vector<QLabel*> shown;
    for (const auto& [label, text] : before)
        if (label->text() != text && label->isVisible() && !spokenText(label).isEmpty())
            shown.push_back(label);
    if (shown.empty()) {
        // Results shown in boxes (the big numbers, the calculator) are no label's.
        EXPECT_FALSE(featuresOf(GetParam().className).resultLabels)
            << "the computation shows no result";
        EXPECT_TRUE(told.empty());
        return;
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].window, window.get());
    // The result comes first, not the data copied beside the working.
    if (const WindowConventions& row = GetParam(); !row.resultLine.isEmpty()) {
        const QLabel* result = control<QLabel>(window.get(), row.resultLine);
        if (!spokenText(result).isEmpty())
            EXPECT_EQ(told[0].result, SolutionText::lineOf(window.get(), result));
    }
    // The lines are told joined by " ; ", which some lines hold themselves ("Vecteur AB(3 ; 4)").
    const QString separator = QStringLiteral(" ; ");
    const QString working = separator + told[0].working + separator;
    // Each label is told on its line, as the solution reads it (a fraction, a division).
    for (QLabel* label : shown) {
        const QString line = SolutionText::lineOf(window.get(), label);
        EXPECT_TRUE(told[0].result == line || working.contains(separator + line + separator))
            << label->objectName().toStdString() << " is not told";
    }
}

// Each label (or button) shows its longest texts whole in its font.
void expectLongestTextsFit(QWidget* window, const WindowConventions& row) {
    // An assertion that fails in this helper leaves the helper alone, and the calling test goes
    // on.
    for (const auto& [name, texts] : row.longestTexts) {
        QWidget* c = window->findChild<QWidget*>(name);
        ASSERT_TRUE(c) << name.toStdString();
        // Measured with the control's present font, so the same row serves at other zooms, where
        // font and width have both changed.
        const QFontMetrics metrics(c->font());
        const auto* label = qobject_cast<QLabel*>(c);
        const bool wraps = label && label->wordWrap();
        // Buttons and boxes keep a few pixels of frame around their text; a label its indent.
        const int margin = qobject_cast<QAbstractButton*>(c) ? 6
                           : qobject_cast<QLineEdit*>(c)     ? 8
                           : label && label->indent() > 0    ? label->indent()
                                                             : 0;
        for (const QString& text : texts) {
            // The height of 100000 leaves room for as many lines as the text needs; the real
            // height is compared afterwards. A button 80 pixels wide offers 74 to its text. A
            // single word too long to wrap makes the rectangle wider than that and fails.
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, c->width() - margin, 100000),
                (wraps ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop, text);
            const std::string what = name.toStdString() + ": " + text.toStdString();
            EXPECT_LE(needed.width(), c->width() - margin) << what;
            EXPECT_LE(needed.height(), c->height()) << what;
        }
    }
}

TEST_P(Conventions, TheSolutionCommandsAreInTheMenuAndTheStepsWhereLinesAreWorked) {
    ASSERT_TRUE(window);
    QAction* copyText = action("CopySolutionTextAction");
    ASSERT_TRUE(copyText);
    EXPECT_EQ(copyText->text(), QStringLiteral("Copier la solution (texte)"));
    EXPECT_EQ(copyText->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    ASSERT_TRUE(action("SaveWindowSvgAction"));
    EXPECT_EQ(action("SaveWindowSvgAction")->text(), QStringLiteral("Enregistrer l'image (SVG)…"));
    // The row's result label decides whether the window has worked lines, and with them the three
    // step commands.
    const bool worked = !GetParam().resultLine.isEmpty();
    // Equality works both ways: a window without worked lines fails if it offers a step command.
    for (const char* name : {"StepByStepAction", "NextStepAction", "ShowAllStepsAction"})
        EXPECT_EQ(bool(action(name)), worked) << name;
    if (!worked)
        return;
    EXPECT_TRUE(action("StepByStepAction")->isCheckable());
    EXPECT_FALSE(action("StepByStepAction")->isChecked()) << "off until the pupil turns it on";
    EXPECT_EQ(action("NextStepAction")->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_FALSE(action("NextStepAction")->isEnabled()) << "no step before a computation";
    // Each key reaches one command.
    QStringList keys;
    // Actions without a shortcut are passed over, or their empty strings would count as the same
    // key.
    for (const QAction* a : window->actions())
        if (!a->shortcut().isEmpty()) {
            EXPECT_FALSE(keys.contains(a->shortcut().toString()))
                << a->shortcut().toString().toStdString();
            keys << a->shortcut().toString();
        }
}

TEST_P(StepByStepConventions, StepByStepShowsTheLinesOneByOneAndEndsWithTheResult) {
    const WindowConventions& row = GetParam();
    ASSERT_FALSE(row.resultLine.isEmpty()) << "the row names no result line";
    ASSERT_TRUE(window);
    ASSERT_NO_FATAL_FAILURE(computeExample());
    ASSERT_TRUE(resultLine());
    const QString result = resultLine()->text();
    ASSERT_FALSE(result.isEmpty());
    const QStringList whole = SolutionText::lines(window.get());

    // A fresh window with the steps on: the same computation, revealed step by step.
    window = openWindowForTest(row.className);
    action("StepByStepAction")->trigger();
    ASSERT_NO_FATAL_FAILURE(computeExample());
    EXPECT_TRUE(resultLine()->text().isEmpty()) << "the result waits for its step";
    QLabel* prompt = control<QLabel>(window.get(), StepByStep::kPromptName);
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->isVisibleTo(window.get()));
    qsizetype shown = SolutionText::plainText(window.get()).size();
    EXPECT_LT(shown, whole.join(u'\n').size() + 1);
    int steps = 0;
    while (action("NextStepAction")->isEnabled() && steps < 100) {
        EXPECT_TRUE(resultLine()->text().isEmpty()) << "step " << steps;
        action("NextStepAction")->trigger();
        const qsizetype now = SolutionText::plainText(window.get()).size();
        EXPECT_GE(now, shown) << "a step hides nothing";
        shown = now;
        ++steps;
    }
    EXPECT_GE(steps, 1);
    EXPECT_EQ(resultLine()->text(), result) << "the last step is the result";
    EXPECT_FALSE(prompt->isVisibleTo(window.get()));
    EXPECT_EQ(SolutionText::lines(window.get()), whole);
}

TEST_P(TextCopy, TheTextCopyHoldsEveryVisibleLineAndTheResultInItsColour) {
    const WindowConventions& row = GetParam();
    ASSERT_TRUE(window);
    if (featuresOf(row.className).computes) {
        ASSERT_NO_FATAL_FAILURE(computeExample());
    }
    action("CopySolutionTextAction")->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    const QString text = data->text();
    EXPECT_TRUE(text.startsWith(window->windowTitle() + u'\n')) << text.toStdString();
    for (const QLabel* label : window->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (shownWhole(const_cast<QLabel*>(label), window.get()) &&
            !SolutionLayout::isLeftOut(label)) {
            EXPECT_TRUE(text.contains(onOneLine(label)))
                << label->objectName().toStdString() << ": " << onOneLine(label).toStdString()
                << "\n"
                << text.toStdString();
        }
    if (QLabel* result = row.resultLine.isEmpty() ? nullptr : resultLine();
        result && textColor(result) != Colors::Black) {
        EXPECT_TRUE(data->html().contains(textColor(result).name())) << data->html().toStdString();
    }
}

TEST_P(Conventions, LabelsHoldTheirLongestTexts) {
    ASSERT_TRUE(window);
    expectLongestTextsFit(window.get(), GetParam());
}

// At every step of the zoom the window is its picture at that size, every control lies inside
// it, every label holds its longest texts, and the window offers the three zoom actions.
TEST_P(ZoomConventions, EveryZoomStepKeepsTheWindowWhole) {
    const struct NormalSizeAfter {
        ~NormalSizeAfter() { Zoom::setPercent(100); }
    } normalSizeAfter;
    for (int percent : Zoom::kSteps) {
        SCOPED_TRACE(percent);
        Zoom::setPercent(percent);
        const std::unique_ptr<QWidget> zoomed = openWindowForTest(GetParam().className);
        ASSERT_TRUE(zoomed);
        const PictureLayout* layout = PictureLayout::of(zoomed.get());
        ASSERT_TRUE(layout);
        const QSize expected(qRound(layout->pictureSize().width() * percent / 100.0),
                             qRound(layout->pictureSize().height() * percent / 100.0));
        EXPECT_EQ(zoomed->size(), expected);
        for (QWidget* c : controlsOf(zoomed.get())) {
            const QRect place(c->mapTo(zoomed.get(), QPoint(0, 0)), c->size());
            if (c->isVisibleTo(zoomed.get())) {
                EXPECT_TRUE(zoomed->rect().contains(place)) << c->objectName().toStdString();
            }
        }
        expectLongestTextsFit(zoomed.get(), GetParam());
        for (const char* action : {"ZoomInAction", "ZoomOutAction", "ZoomResetAction"})
            EXPECT_TRUE(zoomed->findChild<QAction*>(QString::fromLatin1(action))) << action;
    }
}

// The place and the font size of each control, by name.
std::map<QString, std::pair<QRect, double>> looksOf(QWidget* window) {
    // Keyed by name, so two maps can be compared although they come from different windows.
    // Controls sharing a name would leave one entry, the last.
    std::map<QString, std::pair<QRect, double>> looks;
    for (QWidget* c : controlsOf(window))
        looks[c->objectName()] = {QRect(c->mapTo(window, QPoint(0, 0)), c->size()),
                                  c->font().pointSizeF()};
    return looks;
}

// A window drawn anew at a zoom looks as the same window opened at it, and back at the normal
// size as it was.
TEST_P(ZoomConventions, AZoomedWindowLooksAsOneOpenedAtThatZoom) {
    ASSERT_TRUE(window);
    const struct NormalSizeAfter {
        ~NormalSizeAfter() { Zoom::setPercent(100); }
    } normalSizeAfter;
    const auto normal = looksOf(window.get());
    for (int percent : {150, 200, 125}) {
        SCOPED_TRACE(percent);
        Zoom::setPercent(percent);
        const std::unique_ptr<QWidget> opened = openWindowForTest(GetParam().className);
        EXPECT_EQ(window->size(), opened->size());
        EXPECT_EQ(looksOf(window.get()), looksOf(opened.get()));
    }
    Zoom::setPercent(100);
    EXPECT_EQ(looksOf(window.get()), normal);
}

// A school laptop's 1366 x 768 screen, less a 32-pixel panel and the title bar above the window.
TEST(WindowSizes, EveryWindowFitsASchoolLaptopScreen) {
    // 768 less the 32 of the panel leaves 736, so a height of 700 allows 36 pixels for the title
    // bar.
    const QSize largest(1366, 700);
    // Takes the names from the catalogue, not from the rows, so a window without a row is measured
    // too.
    for (const QString& name : windowNames()) {
        const std::unique_ptr<QWidget> window = openWindowForTest(name);
        ASSERT_TRUE(window) << name.toStdString();
        EXPECT_LE(window->width(), largest.width()) << name.toStdString();
        EXPECT_LE(window->height(), largest.height()) << name.toStdString();
    }
}

// A tool window without its row would escape every convention above.
TEST(WindowRows, EveryToolWindowHasItsRow) {
    QStringList withRows;
    for (const WindowConventions& row : registeredConventions())
        withRows << row.className;
    for (const QString& name : windowNames())
        if (isToolWindow(name)) {
            EXPECT_TRUE(withRows.contains(name))
                << name.toStdString() << " has no row in tests/conventions/";
        }
}

// An exercise shows the data and the question, and nothing of the window's solution before
// the pupil's answer is checked; the correction shows after it. At every level.
TEST_P(ExerciseConventions, NothingOfTheSolutionShowsBeforeTheCheck) {
    ASSERT_TRUE(window);
    const auto solutionShown = [this] {
        QStringList shown;
        const Solution::Record* record = Solution::Record::find(window.get());
        for (QWidget* c : controlsOf(window.get())) {
            const auto* label = qobject_cast<QLabel*>(c);
            if (!label || !isResultLabel(label) || !label->isVisibleTo(window.get()) ||
                spokenText(label).isEmpty())
                continue;
            const Solution::Entry* e = record ? record->shownEntry(label) : nullptr;
            if (!e || e->kind != Solution::Kind::Given)
                shown << label->objectName();
        }
        return shown;
    };
    for (const char* level : {"Facile", "Moyen", "Difficile"}) {
        ExerciseMode::start(window.get(), Exercises::levelNamed(QString::fromLatin1(level)));
        const ExerciseMode::State s = ExerciseMode::stateOf(window.get());
        ASSERT_TRUE(s.on) << level;
        EXPECT_FALSE(s.question.isEmpty()) << level;
        EXPECT_EQ(solutionShown(), QStringList()) << level << " " << s.code.toStdString();
        EXPECT_TRUE(s.expected.isEmpty()) << level;
        window->findChild<QPushButton*>(QStringLiteral("ExerciseCorrectionButton"))->click();
        EXPECT_FALSE(solutionShown().isEmpty()) << level << " shows no correction";
    }
}

// Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores and no
// duplicates. Two rows must not share a class name.
std::string rowName(const ::testing::TestParamInfo<WindowConventions>& info) {
    return info.param.className.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, Conventions, ::testing::ValuesIn(registeredConventions()),
                         rowName);
INSTANTIATE_TEST_SUITE_P(Windows, Computations,
                         ::testing::ValuesIn(windowsWith(&Features::computes)), rowName);
INSTANTIATE_TEST_SUITE_P(Windows, Announcements,
                         ::testing::ValuesIn(windowsWith(&Features::resultLabels)), rowName);
INSTANTIATE_TEST_SUITE_P(Windows, StepByStepConventions,
                         ::testing::ValuesIn(windowsWith(&Features::stepByStep)), rowName);
INSTANTIATE_TEST_SUITE_P(Windows, TextCopy, ::testing::ValuesIn(windowsWith(&Features::textCopy)),
                         rowName);
INSTANTIATE_TEST_SUITE_P(Windows, ExerciseConventions,
                         ::testing::ValuesIn(windowsWith(&Features::exercises)), rowName);
INSTANTIATE_TEST_SUITE_P(Windows, ZoomConventions,
                         ::testing::ValuesIn(windowsWith(&Features::zoom)), rowName);

} // namespace

// Stands outside the unnamed namespace so that GoogleTest finds it by the type of its argument;
// otherwise it would print the row's bytes.
void PrintTo(const WindowConventions& row, std::ostream* os) {
    *os << row.className.toStdString();
}

// The object keeps nothing itself: its construction adds the row, which is moved into the shared
// list.
RegisterConventions::RegisterConventions(WindowConventions row) {
    rows().push_back(std::move(row));
}

// Refers to the list itself, not a copy, so a row registered later may invalidate iterators taken
// from it.
const std::vector<WindowConventions>& registeredConventions() {
    return rows();
}
