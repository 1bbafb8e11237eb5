/*
 * Checks the common window class and what surrounds it: clearing at load, window frames and keys,
 * the limits of text boxes, the fitting of long values, and the scrolled frame used when a window
 * is larger than the screen. SampleWindow is a small window whose counters tell which button was
 * pressed. Framed opens a real window inside its scrolled frame, and typeIntoFocus sends keys to
 * whichever widget has the focus, so the tab order is part of those tests. Screens are passed as
 * rectangles, so the results do not hang on the real display. The zoom and the step-by-step choice
 * outlast a window, and the tests that change them set them back.
 */
#include "tests/support/capture.h"

#include "app/windowcatalogue.h"

#include "common/windowdescriptor.h"
#include "toolkit/controls.h"
#include "toolkit/screenfit.h"
#include "toolkit/toolwindow.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Has no Q_OBJECT, so its meta-object is still that of QLabel: only its C++ type tells it from a
// plain label. The load-time clearing must leave it alone.
class DerivedLabel : public QLabel {
public:
    using QLabel::QLabel;
};

// A blank 300 x 200 picture: the sample window's size.
QString samplePicture() {
    // Static, so the folder and its picture stay on disk for the windows opened later and go when
    // the program ends.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sample.svg"));
    // Written on the first call only; later calls return the same path.
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" )"
                R"(viewBox="0 0 300 200"><rect width="300" height="200" fill="#fff"/></svg>)");
    }
    return path;
}

// The sample window is a ToolWindow of no class of its own: its record is registered first.
const QMetaObject& sampleWindowClass() {
    // Runs each time a sample window is built. The record carries ToolWindow's own class name,
    // since the meta-object returned below is that one.
    registerWindows({{.className = QString::fromLatin1(ToolWindow::staticMetaObject.className()),
                      .title = QStringLiteral("Essai"),
                      .picture = samplePicture()}});
    return ToolWindow::staticMetaObject;
}

// A window with a placeholder of every kind the load-time clearing must tell apart.
class SampleWindow : public ToolWindow {
public:
    // The call to sampleWindowClass is an argument of the base constructor, so the record is
    // registered before ToolWindow starts to build itself.
    explicit SampleWindow(Frame frame = Frame::Fixed) : ToolWindow(sampleWindowClass(), frame) {
        plain = new QLabel(QStringLiteral("Label1"), this);
        derived = new DerivedLabel(QStringLiteral("lien"), this);
        box = new QLineEdit(QStringLiteral("12345"), this);
        auto* group = new QGroupBox(this);
        // Its parent is the group box and not the window, so a search among direct children does
        // not meet it.
        inGroup = new QLabel(QStringLiteral("Label2"), group);
        compute = new QPushButton(QStringLiteral("Calculer"), this);
        other = new QPushButton(QStringLiteral("Effacer"), this);
        connect(compute, &QPushButton::clicked, this, [this] { ++computed; });
        connect(other, &QPushButton::clicked, this, [this] { ++cleared; });
        // The placeholders are cleared from the loaded signal, not here in the constructor, and
        // the counter shows how often that signal comes.
        connect(this, &ToolWindow::loaded, this, [this] {
            ++loads;
            clearPlainLabels();
            clearPlainTextBoxes();
        });
    }
    using ToolWindow::setCloseButton;
    using ToolWindow::setDefaultButton;
    using ToolWindow::setNoDefaultButton;

    QLabel *plain, *derived, *inGroup;
    QLineEdit* box;
    QPushButton *compute, *other;
    // Raised by the handlers above; the tests read them to learn which button a key reached.
    int computed = 0, cleared = 0, loads = 0;
};

// Key and focus tests need an active window. The wait lasts at most a second and its outcome is
// ignored, so a display that never activates the window does not stop the test here.
void showAndWait(QWidget* w) {
    w->show();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 1000);
}

TEST(ToolWindow, LoadClearsOnlyDirectPlainLabelsAndBoxesOnce) {
    SampleWindow w;
    showAndWait(&w);
    EXPECT_TRUE(w.plain->text().isEmpty());
    EXPECT_TRUE(w.box->text().isEmpty());
    // The two that must survive: one by its type, the other by its parent.
    EXPECT_EQ(w.derived->text(), QStringLiteral("lien"));
    EXPECT_EQ(w.inGroup->text(), QStringLiteral("Label2"));
    // Showing the window a second time must not count as a load, or the text written meanwhile
    // would be cleared.
    w.hide();
    w.plain->setText(QStringLiteral("résultat"));
    showAndWait(&w);
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.plain->text(), QStringLiteral("résultat"));
}

TEST(ToolWindow, FixedFrameCentredWithoutMinimiseOrMaximise) {
    SampleWindow w;
    showAndWait(&w);
    // Equal limits are what keeps the window from being resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowContextHelpButtonHint);
    const QPoint centre = w.screen()->availableGeometry().center();
    // QRect::center works in whole pixels, so an even size has no exact middle; one pixel in all,
    // across plus down, is allowed.
    EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 1);

    // Never shown: the flags are already set by the constructor.
    SampleWindow withButtons(ToolWindow::Frame::FixedWithMinMax);
    EXPECT_TRUE(withButtons.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(withButtons.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(ToolWindow, EnterPressesTheDefaultButtonFromABox) {
    SampleWindow w;
    w.setDefaultButton(w.compute);
    showAndWait(&w);
    // The focus is in the box and not on the button, so the click counted can only come through
    // the default button.
    w.box->setFocus();
    QTest::keyClick(w.box, Qt::Key_Return);
    EXPECT_EQ(w.computed, 1);
    EXPECT_EQ(w.cleared, 0);
}

TEST(ToolWindow, WithoutDefaultEnterInABoxPressesNothingAndOnAButtonPressesIt) {
    SampleWindow w;
    w.setNoDefaultButton();
    showAndWait(&w);
    w.box->setFocus();
    QTest::keyClick(w.box, Qt::Key_Return);
    // A sum of 0 rules out both buttons at once.
    EXPECT_EQ(w.computed + w.cleared, 0);
    w.other->setFocus();
    QTest::keyClick(w.other, Qt::Key_Return);
    EXPECT_EQ(w.cleared, 1);
    w.compute->setFocus();
    // The Enter key of the numeric pad has a code of its own, distinct from Return, and must press
    // the focused button as well.
    QTest::keyClick(w.compute, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.computed, 1);
    // Back in the box, Enter still presses nothing.
    w.box->setFocus();
    QTest::keyClick(w.box, Qt::Key_Return);
    // Still the two presses counted before. A button that had the focus a moment ago must not have
    // become the default one.
    EXPECT_EQ(w.computed + w.cleared, 2);
    EXPECT_TRUE(w.isVisible());
}

TEST(ToolWindow, EscapeClosesOnlyFramelessWindows) {
    SampleWindow fixed;
    showAndWait(&fixed);
    QTest::keyClick(&fixed, Qt::Key_Escape);
    EXPECT_TRUE(fixed.isVisible());

    SampleWindow frameless(ToolWindow::Frame::Frameless);
    auto* close = new QPushButton(&frameless);
    // No clicked handler is connected to this button here, so the hiding below comes from
    // ToolWindow's own handling of Escape.
    frameless.setCloseButton(close);
    showAndWait(&frameless);
    EXPECT_TRUE(frameless.windowFlags() & Qt::FramelessWindowHint);
    QTest::keyClick(&frameless, Qt::Key_Escape);
    EXPECT_FALSE(frameless.isVisible());
}

TEST(TextBox, LimitHoldsForTypingOnly) {
    QWidget parent;
    QLineEdit* box = addTextBox(&parent, QStringLiteral("TextBox1"), QRect(0, 0, 100, 20), 3);
    EXPECT_EQ(typingLimit(box), 3);
    // Five keys against a limit of 3: the last two are dropped.
    QTest::keyClicks(box, QStringLiteral("12345"));
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    // A computed text is not cut: these 13 characters go into a box limited to 3, and the cursor
    // is put at the start.
    writeComputed(box, QStringLiteral("Non Numérique"));
    EXPECT_EQ(box->text(), QStringLiteral("Non Numérique"));
    EXPECT_EQ(box->cursorPosition(), 0);
    box->end(false);
    // Deleting must work above the limit: 13 characters become 12. The key typed next is refused,
    // because 12 is still over 3.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("Non Numériqu"));
    QTest::keyClicks(box, QStringLiteral("e"));
    EXPECT_EQ(box->text(), QStringLiteral("Non Numériqu"));
}

// One paste into a box limited to 10 characters: the text already there, the caret or selection,
// the clipboard, and the text expected after it.
struct Paste {
    const char* name;
    const char* before;
    int selectionStart; // the caret when nothing is selected
    int selectionLength;
    const char* pasted;
    const char* after;
};

TEST(TextBox, APasteKeepsItsFirstCharactersUpToTheLimit) {
    // The room is 10 less what stays in the box. With "12" present, 8 of the 12 pasted characters
    // go in; a selection of 3 is replaced, so all 10 places are free. The last row leaves one
    // place for a character that takes two UTF-16 units, and neither half may enter.
    const std::vector<Paste> rows = {
        {"racine de 2 dans une case vide", "", 0, 0, "1,414213562373", "1,41421356"},
        {"apres le texte", "12", 2, 0, "345678901234", "1234567890"},
        {"avant le texte", "12", 0, 0, "abcdefghijkl", "abcdefgh12"},
        {"au milieu", "1290", 2, 0, "345678", "1234567890"},
        {"sur une selection", "999", 0, 3, "1234567890123", "1234567890"},
        {"case pleine", "1234567890", 10, 0, "5", "1234567890"},
        {"jamais la moitie d'un caractere", "123456789", 9, 0, "\U0001F600", "123456789"},
    };
    for (const Paste& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget parent;
        QLineEdit* box = addTextBox(&parent, QStringLiteral("TextBox1"), QRect(0, 0, 100, 20), 10);
        QTest::keyClicks(box, QString::fromUtf8(row.before));
        box->setSelection(row.selectionStart, row.selectionLength);
        if (row.selectionLength == 0)
            box->setCursorPosition(row.selectionStart);
        QApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
        box->paste();
        EXPECT_EQ(box->text(), QString::fromUtf8(row.after));
    }
}

TEST(TextBox, APasteNeverLengthensALongComputedValue) {
    QWidget parent;
    QLineEdit* box = addTextBox(&parent, QStringLiteral("TextBox1"), QRect(0, 0, 100, 20), 10);
    // 14 characters in a box limited to 10: there is no room at all, so the paste adds nothing,
    // and it must not cut the value either.
    writeComputed(box, QStringLiteral("12192583692000"));
    box->end(false);
    QApplication::clipboard()->setText(QStringLiteral("5"));
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("12192583692000"));
}

TEST(ComputedValues, ShowWholeInANarrowControlAndThenGoBack) {
    QWidget parent;
    parent.resize(400, 100);
    QLineEdit* box = addTextBox(&parent, QStringLiteral("TextBox1"), QRect(150, 10, 86, 24), 10);
    QLabel* label = addLabel(&parent, QStringLiteral("Label1"), QRect(150, 50, 80, 24));
    // Kept to check that both the font and the place come back, since a long value may change
    // them.
    const QFont boxFont = box->font(), labelFont = label->font();
    for (const char* text :
         {"12192583692000", "-6,22499627633712E+22", "Non Numérique", "-1,23456789012346E+307"}) {
        SCOPED_TRACE(text);
        writeComputed(box, QString::fromUtf8(text));
        writeComputed(label, QString::fromUtf8(text));
        // The text must fit with 8 pixels to spare in the box, and exactly or better in the label.
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()) + 8, box->width());
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
        // The type may shrink, but not below 7 points.
        EXPECT_GE(box->font().pointSizeF(), 7);
        EXPECT_GE(label->font().pointSizeF(), 7);
        // The box may have been widened for the value; it must not pass the edge of its parent.
        EXPECT_TRUE(parent.rect().contains(box->geometry()));
    }
    // Emptying the box by hand must undo the fitting too, with no call to writeComputed.
    box->clear();
    EXPECT_EQ(box->font(), boxFont);
    EXPECT_EQ(box->geometry(), QRect(150, 10, 86, 24));
    // For the label, it is the next short value that brings back the usual font and place.
    writeComputed(label, QStringLiteral("9"));
    EXPECT_EQ(label->font(), labelFont);
    EXPECT_EQ(label->geometry(), QRect(150, 50, 80, 24));
    // A short value keeps the normal look.
    writeComputed(box, QStringLiteral("42"));
    EXPECT_EQ(box->font(), boxFont);
}

// A 1366 x 768 screen at a scale factor of 1.5, less a task bar.
const QRect kSmallScreen(0, 0, 911, 480);

TEST(ScreenFit, AWindowTooLargeOpensScrolledAtItsSizeWithItsTitleBarOnScreen) {
    for (const char* name : {"Form6", "Form16", "Form12"}) {
        SCOPED_TRACE(name);
        const auto window = openWindowForTest(QString::fromUtf8(name));
        const QSize normal = window->size();
        // Gives null when the window fits, so the assertion also proves that the three windows are
        // too large for this screen.
        const auto frame = scrolledFrameIfTooLarge(window.get(), kSmallScreen);
        ASSERT_TRUE(frame);
        frame->show();
        EXPECT_EQ(frame->windowTitle(), window->windowTitle());
        EXPECT_TRUE(kSmallScreen.contains(frame->geometry()));
        EXPECT_FALSE(frame->windowFlags() & Qt::FramelessWindowHint); // a title bar to hold
        // Only the frame is cut to the screen; the window inside keeps its size and is scrolled.
        EXPECT_EQ(window->size(), normal);
        // Every control can be scrolled into the frame.
        auto* area = frame->findChild<QScrollArea*>();
        ASSERT_TRUE(area);
        for (QWidget* control : window->findChildren<QPushButton*>()) {
            const QRect place(control->mapTo(window.get(), QPoint(0, 0)), control->size());
            if (!window->rect().contains(place))
                continue; // the launchers kept beyond the main window's edge on purpose
            // With margins of 0 the area scrolls just far enough, and the check below requires the
            // whole button inside the viewport, not a part of it.
            area->ensureWidgetVisible(control, 0, 0);
            const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(area->viewport()->rect().contains(shown))
                << control->objectName().toStdString();
        }
    }
}

// Drawn at a fractional ratio (QT_SCALE_FACTOR=1.5), the dice lists and the big-number boxes
// keep the four sides of their frames.
TEST(ScreenFit, FramesKeepTheirFourSidesAtAFractionalRatio) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> rows = {
        {"Form19", {"ListBox1", "ListBox2", "ListBox3", "ListBox4"}},
        {"Form17", {"TextBox1", "TextBox2", "TextBox3"}},
    };
    constexpr double kRatio = 1.5;
    for (const auto& [name, controls] : rows) {
        SCOPED_TRACE(name);
        const auto window = openWindowForTest(QString::fromLatin1(name));
        QImage image(window->size() * kRatio, QImage::Format_RGB32);
        // With the ratio set, the window draws in its own coordinates and the image stores one and
        // a half times as many pixels each way.
        image.setDevicePixelRatio(kRatio);
        image.fill(Qt::white);
        window->render(&image);
        for (const char* control : controls) {
            SCOPED_TRACE(control);
            const auto* c = window->findChild<QWidget*>(QString::fromLatin1(control));
            ASSERT_TRUE(c);
            const QRect r(c->mapTo(window.get(), QPoint(0, 0)), c->size());
            // Each side has a line darker than the paper within two device pixels of its edge.
            auto darkAt = [&](int x, int y) { return qGray(image.pixel(x, y)) < 235; };
            auto side = [&](bool vertical, double at, double from, double to) {
                for (int d = -2; d <= 2; ++d) {
                    int dark = 0, all = 0;
                    for (int t = int(from * kRatio); t < int(to * kRatio); ++t, ++all)
                        dark += vertical ? darkAt(int(at * kRatio) + d, t)
                                         : darkAt(t, int(at * kRatio) + d);
                    if (dark > all * 3 / 4)
                        return true;
                }
                return false;
            };
            const double inset = 20; // clear of the corners and the scroll bar's ends
            EXPECT_TRUE(side(true, r.left(), r.top() + inset, r.bottom() - inset)) << "left";
            EXPECT_TRUE(side(false, r.top(), r.left() + inset, r.right() - inset)) << "top";
            // QRect::bottom is the last row inside the rectangle, so the outer edge is one
            // further; the same holds for the right side.
            EXPECT_TRUE(side(false, r.bottom() + 1, r.left() + inset, r.right() - inset))
                << "bottom";
            // Turned into a std::string so that the characters are compared and not the pointers.
            if (std::string(name) == "Form19") { // the boxes' right side is their scroll bar
                EXPECT_TRUE(side(true, r.right() + 1, r.top() + inset, r.bottom() - inset))
                    << "right";
            }
        }
    }
}

// A window about to open in its frame on the small screen, never shown on its own.
struct Framed {
    // Uses createWindow, so that the window has not been shown or focused before its frame takes
    // it in. A window that fits leaves the frame null, and each test asserts it first.
    explicit Framed(const char* name)
        : window(createWindow(QString::fromLatin1(name))),
          frame(scrolledFrameIfTooLarge(window.get(), kSmallScreen)) {
        if (!frame)
            return;
        frame->show();
        frame->activateWindow();
        (void)QTest::qWaitForWindowActive(frame.get(), 1000);
        // Handles the events still waiting after activation, so that the tests start from a
        // settled window.
        QApplication::processEvents();
    }
    ~Framed() {
        frame.reset(); // before the window it holds
    }
    // Must stay declared before the frame: members are initialised in this order, and the frame is
    // made from the window.
    std::unique_ptr<QWidget> window;
    std::unique_ptr<QWidget> frame;
};

// The focus is looked up again for each character, because a tab moves it: "3\t4" puts 3 in the
// first box and 4 in the next. Nothing is typed when no widget has the focus.
void typeIntoFocus(const QString& keys) {
    for (const QChar c : keys) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        if (c == u'\t')
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            QTest::keyClicks(focus, QString(c));
    }
}

// In its frame, the dice window (whose button has the focus at opening) computes on Enter
// from a box, as it does alone.
TEST(ScreenFit, EnterInTheFramedDiceWindowComputes) {
    Framed framed("Form19");
    ASSERT_TRUE(framed.frame);
    // From the button, two tabs lead to the first box, which gets 10; one more leads to TextBox2,
    // which gets 6.
    typeIntoFocus(QStringLiteral("\t\t10\t6"));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->objectName(), QStringLiteral("TextBox2"));
    QTest::keyClick(focus, Qt::Key_Return);
    auto* sums = framed.window->findChild<QListView*>(QStringLiteral("ListBox4"));
    ASSERT_TRUE(sums);
    // The 10 typed first comes back as ten rows, which shows that Enter really computed.
    EXPECT_EQ(sums->model()->rowCount(), 10);
}

// What the pupil types right after the window opens reaches it as it does without the frame.
TEST(ScreenFit, TheWindowInsideTheFrameKeepsTheKeyboard) {
    for (const char* name : {"Form12", "Form6", "Form11"}) {
        SCOPED_TRACE(name);
        // The window is first used without a frame, and the boxes that receive the keys there
        // become the expected ones, so no tab order is written into the test.
        const auto alone = openWindowForTest(QString::fromLatin1(name));
        const QString first = QApplication::focusWidget()->objectName();
        typeIntoFocus(QStringLiteral("3\t4"));
        const QString second = QApplication::focusWidget()->objectName();
        // Closed before the framed one opens, so that it no longer has the focus.
        alone->close();

        const Framed framed(name);
        ASSERT_TRUE(framed.frame);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), first);
        // Inside the frame the window is no longer a top-level one: the focused box must belong to
        // the frame.
        EXPECT_EQ(QApplication::focusWidget()->window(), framed.frame.get());
        typeIntoFocus(QStringLiteral("3\t4"));
        EXPECT_EQ(control<QLineEdit>(framed.window.get(), first)->text(), QStringLiteral("3"));
        EXPECT_EQ(control<QLineEdit>(framed.window.get(), second)->text(), QStringLiteral("4"));
    }
}

TEST(ScreenFit, EscapeInTheFrameDoesWhatItDoesWithoutIt) {
    const Framed fixed("Form6");
    ASSERT_TRUE(fixed.frame);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(fixed.frame->isVisible());

    const Framed frameless("Form16"); // closes on Escape, as without the frame
    ASSERT_TRUE(frameless.frame);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(frameless.frame->isVisible());
}

TEST(ScreenFit, AComputationScrollsItsResultIntoView) {
    const Framed framed("Form12");
    ASSERT_TRUE(framed.frame);
    auto* area = framed.frame->findChild<QScrollArea*>();
    ASSERT_TRUE(area);
    // The sides 3, 4 and 5 make a right-angled triangle, so the computation goes through to its
    // last line.
    typeIntoFocus(QStringLiteral("3\t4\t5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The last line written, in the result colour: the angle ACB at the foot of the window.
    QLabel* result = nullptr;
    // Keeps the label whose bottom edge is lowest, among those that are visible and not empty; the
    // first one found starts the comparison.
    for (QLabel* label : framed.window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->isVisibleTo(framed.window.get()) &&
            (!result || label->mapTo(framed.window.get(), QPoint(0, label->height())).y() >
                            result->mapTo(framed.window.get(), QPoint(0, result->height())).y()))
            result = label;
    ASSERT_TRUE(result);
    // The result must start below the screen's height, or it could be in view without any
    // scrolling and the check would prove nothing.
    ASSERT_GT(result->mapTo(framed.window.get(), QPoint()).y(), kSmallScreen.height());
    const QRect shown(result->mapTo(area->viewport(), QPoint(0, 0)), result->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown)) << result->objectName().toStdString();
}

// In the frame, the step prompt is always in view, and each step scrolls its line into view.
TEST(ScreenFit, StepsScrollIntoViewAndThePromptStaysInView) {
    const Framed framed("Form12");
    ASSERT_TRUE(framed.frame);
    auto* area = framed.frame->findChild<QScrollArea*>();
    auto* toggle = framed.window->findChild<QAction*>(QStringLiteral("StepByStepAction"));
    // Switched on before the values are typed, so that the computation is held back from its first
    // line.
    toggle->setChecked(true);
    typeIntoFocus(QStringLiteral("3\t4\t5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* next = framed.window->findChild<QAction*>(QStringLiteral("NextStepAction"));
    QLabel* prompt = control<QLabel>(framed.window.get(), QStringLiteral("StepPrompt"));
    // True only when the whole widget lies inside the viewport; one cut at the edge counts as out
    // of view.
    const auto inView = [area](const QWidget* w) {
        return area->viewport()->rect().contains(
            QRect(w->mapTo(area->viewport(), QPoint()), w->size()));
    };
    // Comparing the empty labels before a step with their texts after it tells which lines the
    // step wrote, without naming them.
    const auto empty = [&framed] {
        QList<QLabel*> labels;
        for (QLabel* l : framed.window->findChildren<QLabel*>())
            if (l->text().isEmpty())
                labels << l;
        return labels;
    };
    // Ends when the last step disables the action.
    while (next->isEnabled()) {
        EXPECT_TRUE(inView(prompt)) << prompt->text().toStdString();
        const QList<QLabel*> before = empty();
        next->trigger();
        for (QLabel* l : before)
            if (!l->text().isEmpty())
                EXPECT_TRUE(inView(l)) << l->objectName().toStdString() << " shows out of view";
    }
    // The choice is remembered, so it is switched off for the windows opened by later tests.
    toggle->setChecked(false);
}

// At a scale factor of 1.5 the main window's menu bar stays on screen: only the body scrolls;
// on a screen large enough the window is its whole size again.
TEST(ScreenFit, TheMainWindowKeepsItsMenuBarOnScreen) {
    const auto window = openWindowForTest(QStringLiteral("Form1"));
    auto* main = qobject_cast<QMainWindow*>(window.get());
    ASSERT_TRUE(main);
    QWidget* body = main->centralWidget();
    // Taken before the fitting, to check later that the body never changed and that the window
    // came back to its full size.
    const QSize bodySize = body->size(), whole = main->size();
    // True means that the window had to be fitted: the body then sits in a scroll area, which
    // takes its place as central widget.
    ASSERT_TRUE(fitMainWindow(main, kSmallScreen));
    EXPECT_LE(main->width(), kSmallScreen.width());
    EXPECT_LE(main->height(), kSmallScreen.height());
    auto* area = qobject_cast<QScrollArea*>(main->centralWidget());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->widget(), body);
    EXPECT_EQ(body->size(), bodySize);
    // Scrolled to the very end, the worst case for the menu bar, which must still be at the top.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_EQ(main->menuBar()->geometry().top(), 0);
    EXPECT_TRUE(main->menuBar()->isVisible());
    EXPECT_TRUE(main->statusBar()->isVisible());
    EXPECT_LE(main->statusBar()->geometry().bottom(), main->height());

    // False on a screen large enough, and the earlier fitting is undone: the body is the central
    // widget again, without a scroll area.
    EXPECT_FALSE(fitMainWindow(main, QRect(0, 0, 1920, 1040)));
    EXPECT_EQ(main->centralWidget(), body);
    EXPECT_EQ(main->size(), whole);
}

// A window opened in its frame at 150 % and zoomed back to a size the screen holds leaves its
// frame (no empty band where the scroll bars were) and goes on alone with what was typed.
TEST(ScreenFit, AWindowZoomedBackUntilItFitsLeavesItsFrame) {
    // A destructor sets the zoom back, so that a failed assertion, which leaves the test at once,
    // does not leave 150 % to the next one. Declared before the window, it runs after the window
    // is gone.
    const struct NormalSizeAfter {
        ~NormalSizeAfter() { Zoom::setPercent(100); }
    } normalSizeAfter;
    Zoom::setPercent(150);
    const auto window = openWindowForTest(QStringLiteral("Form6"));
    const QRect screen(0, 0, 1366, 736); // holds the window at 100 %, not at 150 %
    ASSERT_FALSE(fitsIn(window.get(), screen));
    // Released from its smart pointer because the test deletes the frame itself, while the window
    // must live on.
    auto* frame = static_cast<QDialog*>(scrolledFrameIfTooLarge(window.get(), screen).release());
    ASSERT_TRUE(frame);
    window->findChild<QLineEdit*>(QStringLiteral("TextBox1"))->setText(QStringLiteral("1071"));
    // Stays at -1 until the frame finishes, so the value read at the end was set by the signal.
    int result = -1;
    QObject::connect(frame, &QDialog::finished, [&](int r) { result = r; });
    frame->show();
    Zoom::setPercent(125);
    EXPECT_TRUE(frame->isVisible()); // still too large
    // At this size the screen holds the window, so the frame closes on its own, with a result code
    // that tells this apart from an ordinary closing.
    Zoom::setPercent(100);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(result, kWindowFitsAgain);
    delete frame;
    // The window outlives its frame and is a top-level window again, with the text typed while it
    // was inside.
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("TextBox1"))->text(),
              QStringLiteral("1071"));
    // The window fits now, so no new frame is offered.
    EXPECT_FALSE(scrolledFrameIfTooLarge(window.get(), screen));
}

TEST(ScreenFit, ClosingTheWindowClosesItsFrameAndAWindowThatFitsIsUnchanged) {
    const auto window = openWindowForTest(QStringLiteral("Form6"));
    {
        // The block ends the frame's life before the window is checked on its own.
        const auto frame = scrolledFrameIfTooLarge(window.get(), kSmallScreen);
        ASSERT_TRUE(frame);
        frame->show();
        // Escape closes neither a framed window nor its frame.
        QTest::keyClick(window->findChild<QLineEdit*>(QStringLiteral("TextBox1")), Qt::Key_Escape);
        EXPECT_TRUE(frame->isVisible());
        // The window inside is rejected, not the frame, and the frame must follow it.
        static_cast<QDialog*>(window.get())->reject();
        EXPECT_FALSE(frame->isVisible());
    }
    // Destroying the frame must hand the window back as a top-level one and not destroy it too.
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(scrolledFrameIfTooLarge(window.get(), QRect(0, 0, 1920, 1040)));
}

} // namespace

namespace {

// The frameless windows have rounded pictures: outside them the window shows what lies behind
// it, never a dark or white corner.
TEST(ToolWindow, FramelessWindowsAreTransparentOutsideTheirPicture) {
    for (const char* name : {"Form15", "Form16"}) {
        auto window = openWindowForTest(QString::fromLatin1(name));
        ASSERT_TRUE(window) << name;
        // The grabbed picture keeps its transparency, which the checks on the corners and the
        // centre read.
        const QImage image = window->grab().toImage();
        const QPoint last(image.width() - 1, image.height() - 1);
        // The four corners must be fully transparent; the last pixel is at width - 1 and height -
        // 1.
        for (const QPoint corner : {QPoint(0, 0), QPoint(last.x(), 0), QPoint(0, last.y()), last})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << name;
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << name;
        // Where no compositor blends, the window's shape is cut to the picture.
        EXPECT_FALSE(window->mask().contains(QPoint(0, 0))) << name;
        EXPECT_FALSE(window->mask().contains(last)) << name;
        // Two pixels below the middle of the top edge is still inside the shape: only the corners
        // are cut, not a strip along the side.
        EXPECT_TRUE(window->mask().contains(QPoint(image.width() / 2, 2))) << name;
        EXPECT_TRUE(window->mask().contains(QPoint(image.width() / 2, image.height() / 2))) << name;
    }
}

} // namespace
