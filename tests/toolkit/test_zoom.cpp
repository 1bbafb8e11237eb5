/*
 * Checks that one zoom percentage, shared by the whole process, resizes windows already open and
 * windows opened later to the same result. Tests usually measure a window at 100 %, change the
 * zoom through an action, a key or Zoom::setPercent, then compare the new measurements with the
 * old ones times the factor, or with a window freshly opened at that zoom. The normal measurements
 * therefore have to be taken before the zoom changes. Other tests follow the zoom into the
 * remembered setting, the drawn plane, the chart and the formula sheet, and check that exported
 * pictures and PDFs stay at the normal size.
 */
#include "tests/support/capture.h"

#include "arith/diceexperiment.h"
#include "arith/distributionwindow.h"
#include "common/settings.h"
#include "plane/plotarea.h"
#include "toolkit/normallook.h"
#include "toolkit/picturelayout.h"
#include "toolkit/screenfit.h"
#include "toolkit/solutionexport.h"
#include "toolkit/zoom.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFontInfo>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <map>

namespace {

// Every test starts and ends at the normal size.
class ZoomTest : public ::testing::Test {
protected:
    // The percentage outlives a test, so a leftover 200 would spoil the next test's normal
    // measurements. GoogleTest runs TearDown even when a failed ASSERT ends the body early.
    void SetUp() override { Zoom::setPercent(100); }
    void TearDown() override { Zoom::setPercent(100); }
};

// Plain TEST is enough here: both step functions take the percentage as an argument and return the
// neighbour, so the expectations do not depend on the current zoom.
TEST(ZoomSteps, StepsStopAtTheirBounds) {
    struct Row {
        int from, in, out;
    };
    // The two ends return themselves: 100 steps out to 100 and 200 steps in to 200. Between them,
    // a step is 25 either way.
    for (const Row& r : {Row{100, 125, 100}, Row{125, 150, 100}, Row{150, 175, 125},
                         Row{175, 200, 150}, Row{200, 200, 175}}) {
        EXPECT_EQ(Zoom::stepIn(r.from), r.in) << r.from;
        EXPECT_EQ(Zoom::stepOut(r.from), r.out) << r.from;
    }
}

TEST(ZoomSteps, ARememberedValueIsOneOfTheSteps) {
    // Text around which there are only spaces is accepted, but a number that is not a step is
    // neither rounded nor clamped: 300 gives 100, not 200. A number followed by other text, a
    // negative step and an absent value also give 100.
    const std::vector<std::pair<QVariant, int>> rows = {
        {QVariant(150), 150},
        {QVariant(QStringLiteral(" 175 ")), 175},
        {QVariant(200), 200},
        {QVariant(110), 100},
        {QVariant(300), 100},
        {QVariant(-125), 100},
        {QVariant(QStringLiteral("150 %")), 100},
        {QVariant(QStringLiteral("grand")), 100},
        {QVariant(), 100},
    };
    for (const auto& [remembered, step] : rows)
        EXPECT_EQ(Zoom::stepOf(remembered), step) << remembered.toString().toStdString();
}

QAction* action(QWidget* window, const char* name) {
    // The search goes through all descendants and yields null when no action has that name, which
    // is why tests assert on the result before using it.
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// The place and the font of every named control.
struct Look {
    // Measured from the window's corner, not from the control's parent, so a control inside a
    // panel also shows any shift of the panel.
    QRect place;
    // The size requested of the font, compared exactly between two windows at the same zoom.
    double points;
    // The size of the font that Qt really matched, used to check the rounding to whole pixels.
    int pixels;
};
// Takes a snapshot keyed by object name, so two controls sharing a name would leave a single
// entry, the later one found.
std::map<QString, Look> lookOf(QWidget* window) {
    std::map<QString, Look> looks;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Names starting with qt_ belong to Qt's own helper widgets, such as a scroll area's
        // viewport, and unnamed widgets could not be matched between two snapshots.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        // mapTo adds up the offsets of the parents: a control at (10, 20) in a panel at (100, 50)
        // is recorded at (110, 70).
        looks[w->objectName()] = {QRect(w->mapTo(window, QPoint(0, 0)), w->size()),
                                  w->font().pointSizeF(), QFontInfo(w->font()).pixelSize()};
    }
    return looks;
}

// Compares a zoomed snapshot with the normal one times the factor. Places get 1.5 pixels of
// tolerance because coordinates are whole pixels and a nested control adds its parents' rounding
// to its own.
void expectLookScaled(const std::map<QString, Look>& normal, const std::map<QString, Look>& zoomed,
                      double factor) {
    // A failed ASSERT leaves only this helper; the calling test carries on and is still reported
    // as failed.
    ASSERT_EQ(normal.size(), zoomed.size());
    for (const auto& [name, look] : normal) {
        const Look& z = zoomed.at(name);
        const std::string what = name.toStdString();
        EXPECT_NEAR(z.place.x(), look.place.x() * factor, 1.5) << what;
        EXPECT_NEAR(z.place.y(), look.place.y() * factor, 1.5) << what;
        EXPECT_NEAR(z.place.width(), look.place.width() * factor, 1.5) << what;
        EXPECT_NEAR(z.place.height(), look.place.height() * factor, 1.5) << what;
        // Fonts take the largest whole pixel size at most the zoom times their own.
        EXPECT_LE(z.pixels, look.pixels * factor) << what;
        // Together the two bounds allow a single whole number. A 13-pixel font at 1.5 has 19.5 as
        // its target, so the result must be above 18.5 and at most 19.5, which is 19.
        EXPECT_GT(z.pixels, look.pixels * factor - 1) << what;
    }
}

// Triggers the actions of the first window only, then looks at the second, to show that both the
// size and the enabled state of the actions are shared.
TEST_F(ZoomTest, TheActionsStepTheZoomOfEveryWindowWithinItsBounds) {
    const auto first = openWindowForTest(QStringLiteral("Form6"));
    const auto second = openWindowForTest(QStringLiteral("Form7"));
    const QSize normal = first->size();
    QAction* in = action(first.get(), "ZoomInAction");
    QAction* out = action(first.get(), "ZoomOutAction");
    ASSERT_TRUE(in && out && action(first.get(), "ZoomResetAction"));
    // At 100 % there is no smaller step, so zooming out is disabled from the start; at 200 % the
    // same holds for zooming in.
    EXPECT_FALSE(out->isEnabled());
    for (int expected : {125, 150, 175, 200}) {
        in->trigger();
        EXPECT_EQ(Zoom::percent(), expected);
    }
    EXPECT_FALSE(in->isEnabled());
    EXPECT_FALSE(action(second.get(), "ZoomInAction")->isEnabled());
    EXPECT_EQ(first->size(), normal * 2);
    EXPECT_EQ(second->size(), QSize(940, 400) * 2); // the other window follows
    // The keys do the same from the window.
    QTest::keyClick(first.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Zoom::percent(), 175);
    // The reset goes straight from 175 to 100, without passing through the steps between.
    QTest::keyClick(first.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Zoom::percent(), 100);
    EXPECT_EQ(first->size(), normal);
    QTest::keyClick(first.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Zoom::percent(), 125);
}

// The main window zooms with the tool windows from its "Affichage" menu; past the screen it
// keeps its menu bar on screen and scrolls its body.
TEST_F(ZoomTest, TheMainWindowZoomsWithTheToolWindows) {
    // Follows the main window through three stages: one step that scales like any other window,
    // the largest zoom, where the screen may be too small, and the return to normal.
    const auto main = openWindowForTest(QStringLiteral("Form1"));
    const auto tool = openWindowForTest(QStringLiteral("Form6"));
    auto* window = qobject_cast<QMainWindow*>(main.get());
    ASSERT_TRUE(window);
    // The body is looked up by name rather than taken as the central widget, because a scroll area
    // takes that position when the window does not fit. The pointer is used at every zoom below.
    QWidget* body = window->findChild<QWidget*>(QStringLiteral("Body"));
    ASSERT_TRUE(body);
    const QSize mainSize = main->size(), toolSize = tool->size();
    const auto normal = lookOf(body);
    QAction* in = action(main.get(), "ZoomInAction");
    ASSERT_TRUE(in);
    in->trigger();
    EXPECT_EQ(Zoom::percent(), 125);
    EXPECT_EQ(tool->size(), toolSize * 1.25);
    // The body measures 900 by 560 at the normal size, and 900 x 1.25 = 1125, 560 x 1.25 = 700.
    EXPECT_EQ(body->size(), QSize(1125, 700));
    expectLookScaled(normal, lookOf(body), 1.25);
    in->trigger();
    in->trigger();
    in->trigger();
    const QRect screen = main->screen()->availableGeometry();
    // The body keeps its full doubled size even on a small screen; only the window around it is
    // limited.
    EXPECT_EQ(body->size(), QSize(1800, 1120));
    // The scroll area is expected only when the screen is narrower than the body, so these checks
    // depend on the machine that runs the test.
    if (screen.width() < 1800) {
        EXPECT_TRUE(qobject_cast<QScrollArea*>(window->centralWidget()));
        EXPECT_LE(main->width(), screen.width());
        // The menu bar stays at the top of the window, outside the part that scrolls.
        EXPECT_EQ(window->menuBar()->geometry().top(), 0);
    }
    action(main.get(), "ZoomResetAction")->trigger();
    EXPECT_EQ(body->size(), QSize(900, 560));
    EXPECT_EQ(tool->size(), toolSize);
    // On a screen that holds it (the headless one may not), the window is whole again.
    EXPECT_FALSE(fitMainWindow(window, QRect(0, 0, 1920, 1040)));
    EXPECT_EQ(window->centralWidget(), body);
    EXPECT_EQ(main->size(), mainSize);
    const auto back = lookOf(body);
    for (const auto& [control, look] : normal)
        EXPECT_EQ(back.at(control).place, look.place) << control.toStdString();
}

// The main window after any zooms is the one opened at the last, on a screen that holds it at
// some zooms and not at others: its size and its bars, the status bar right under the body
// (no grey band between them, nothing of the body under it).
TEST_F(ZoomTest, TheMainWindowAfterAnyZoomsIsTheOneOpenedAtTheLast) {
    // At 150 % the body is 1350 by 840: its width fits in 1366 but its height exceeds 736. At 175
    // % it is 1575 wide and exceeds both.
    const QRect laptop(0, 0, 1366, 736);
    // The status bar's top and the central widget's bottom are both in the main window's
    // coordinates, so they can be compared directly.
    struct Parts {
        QSize window;
        int menu, status, bodyBottom;
    };
    // Measuring also changes the window: it is first fitted to the laptop rectangle, then events
    // are processed so that pending layout work is done before the geometry is read.
    auto parts = [&](QWidget* w) {
        auto* main = qobject_cast<QMainWindow*>(w);
        fitMainWindow(main, laptop);
        QApplication::processEvents(); // laid out
        const QWidget* central = main->centralWidget();
        return Parts{w->size(), main->menuBar()->height(), main->statusBar()->geometry().top(),
                     central->geometry().bottom()};
    };
    const auto window = openWindowForTest(QStringLiteral("Form1"));
    window->show();
    // Called for its fitting alone, so that the window starts the loop already adapted to the
    // laptop rectangle.
    parts(window.get());
    // The order reaches 100 once from 200 and once from 125, so a result that depended on the
    // previous zoom would show up against the fresh window.
    for (int percent : {125, 150, 175, 200, 100, 125, 100}) {
        SCOPED_TRACE(percent);
        Zoom::setPercent(percent);
        const Parts live = parts(window.get());
        const auto opened = openWindowForTest(QStringLiteral("Form1"));
        opened->show();
        const Parts fresh = parts(opened.get());
        EXPECT_EQ(live.window, fresh.window);
        EXPECT_EQ(live.menu, fresh.menu);
        EXPECT_EQ(live.status, fresh.status);
        // QRect::bottom() is the last row inside the rectangle, top + height - 1. A body from row
        // 20 with 560 rows ends at 579, and the status bar must start at 580.
        EXPECT_EQ(live.status, live.bodyBottom + 1);
    }
}

// Each window is compared three ways: with its normal look times 1.5, with a window opened at 150
// %, and with itself after returning to 100 %. Only the first comparison has a tolerance for
// places.
TEST_F(ZoomTest, PlacesAndFontsScaleWithThePictureOpenOrOpenedLater) {
    for (const char* name : {"Form6", "Form11", "Form12", "Form16", "Form2", "Form8"}) {
        SCOPED_TRACE(name);
        Zoom::setPercent(100);
        const auto window = openWindowForTest(QString::fromLatin1(name));
        const auto normal = lookOf(window.get());
        const QSize normalSize = window->size();

        Zoom::setPercent(150);
        EXPECT_EQ(window->size(), normalSize * 1.5);
        const PictureLayout* layout = PictureLayout::of(window.get());
        ASSERT_TRUE(layout);
        const auto live = lookOf(window.get());
        expectLookScaled(normal, live, 1.5);
        // The window drawn anew at the zoom and the window opened at it look the same.
        const auto opened = openWindowForTest(QString::fromLatin1(name));
        EXPECT_EQ(opened->size(), window->size());
        const auto fresh = lookOf(opened.get());
        for (const auto& [control, look] : fresh) {
            EXPECT_EQ(live.at(control).place, look.place) << control.toStdString();
            EXPECT_DOUBLE_EQ(live.at(control).points, look.points) << control.toStdString();
        }
        // Back at the normal size, nothing has drifted.
        Zoom::setPercent(200);
        // Scaling from the previous zoom would add up rounding: a width of 33 becomes 50 at 150 %,
        // then 67 at 200 % and 34 at 100 %. The exact comparison below requires 33 again.
        Zoom::setPercent(100);
        const auto back = lookOf(window.get());
        for (const auto& [control, look] : normal) {
            EXPECT_EQ(back.at(control).place, look.place) << control.toStdString();
            EXPECT_DOUBLE_EQ(back.at(control).points, look.points) << control.toStdString();
        }
    }
}

// The value is computed before the zoom and not again after it, so the label has to refit the text
// it already shows.
TEST_F(ZoomTest, AComputedValueFitsAgainAtTheNewSize) {
    const auto window = openWindowForTest(QStringLiteral("Form6"));
    control<QLineEdit>(window.get(), QStringLiteral("TextBox1"))->setText(QStringLiteral("1071"));
    control<QLineEdit>(window.get(), QStringLiteral("TextBox2"))->setText(QStringLiteral("462"));
    control<QPushButton>(window.get(), QStringLiteral("Button1"))->click();
    QLabel* result = control<QLabel>(window.get(), QStringLiteral("Label33"));
    const QString text = result->text();
    const QRect normal = result->geometry();
    const double points = result->font().pointSizeF();
    Zoom::setPercent(175);
    EXPECT_EQ(result->text(), text);
    // The factor is 1.6 rather than 1.75 because rounding to whole pixels and fitting to the label
    // may leave the font slightly smaller.
    EXPECT_GT(result->font().pointSizeF(), points * 1.6);
    EXPECT_NEAR(result->width(), normal.width() * 1.75, 1.5);
    EXPECT_LE(QFontMetrics(result->font()).horizontalAdvance(text), result->width());
}

// What a pupil types and computes in a window: boxes, then the button.
struct Computation {
    const char* window;
    // Pairs of a box's object name and its text, filled in the order listed. Boxes not listed keep
    // what they hold.
    std::vector<std::pair<const char*, const char*>> boxes;
    const char* button;
};

// Box names are read as Latin-1 and typed texts as UTF-8. The click comes last, since it computes
// from what the boxes hold by then.
void run(QWidget* window, const Computation& c) {
    for (const auto& [box, text] : c.boxes)
        control<QLineEdit>(window, QString::fromLatin1(box))->setText(QString::fromUtf8(text));
    control<QPushButton>(window, QString::fromLatin1(c.button))->click();
}

// Unlike expectLookScaled, this allows no difference in places, as both windows are at the same
// zoom.
void expectSameLook(QWidget* window, QWidget* opened) {
    const auto live = lookOf(window), fresh = lookOf(opened);
    ASSERT_EQ(live.size(), fresh.size());
    for (const auto& [name, look] : fresh) {
        EXPECT_EQ(live.at(name).place, look.place) << name.toStdString();
        EXPECT_DOUBLE_EQ(live.at(name).points, look.points) << name.toStdString();
    }
}

// After any sequence of zooms, a window that computed is what the same window opened at that
// zoom and computing the same shows: a value too wide for its box (shrunk at 100 %), the GCD's
// highlighted number at 25 points, the plane's letters at their points.
TEST_F(ZoomTest, AfterAnyZoomsAComputedWindowLooksAsOneComputedAtThatZoom) {
    const Computation computations[] = {
        {"Form4", {{"TextBox1", "1E200"}, {"TextBox3", "1E200"}}, "Button1"},
        {"Form6", {{"TextBox1", "1071"}, {"TextBox2", "462"}}, "Button1"},
        {"Form8",
         {{"TextBox1", "1"},
          {"TextBox2", "2"},
          {"TextBox3", "3"},
          {"TextBox4", "4"},
          {"TextBox5", "-2"},
          {"TextBox6", "1"},
          {"TextBox7", "5"},
          {"TextBox8", "-3"}},
         "Button1"},
    };
    for (const Computation& c : computations) {
        SCOPED_TRACE(c.window);
        Zoom::setPercent(100);
        // This window computes once, at 100 %, and is then only zoomed, while each comparison
        // window computes directly at the current zoom.
        const auto window = openWindowForTest(QString::fromLatin1(c.window));
        run(window.get(), c);
        for (int percent : {125, 200, 150, 100, 175}) {
            SCOPED_TRACE(percent);
            Zoom::setPercent(percent);
            const auto opened = openWindowForTest(QString::fromLatin1(c.window));
            run(opened.get(), c);
            expectSameLook(window.get(), opened.get());
        }
    }
}

// A value that did not fit shrinks its box's font; after a zoom the next value that fits shows
// in the box's normal font times the zoom: 15 points at 125 % for a 12-point box.
TEST_F(ZoomTest, AValueAfterAZoomFitsFromTheNormalFont) {
    const auto window = openWindowForTest(QStringLiteral("Form4"));
    QLineEdit* side = control<QLineEdit>(window.get(), QStringLiteral("TextBox2"));
    ASSERT_DOUBLE_EQ(side->font().pointSizeF(), 12);
    const QRect normalPlace = side->geometry();
    // TextBox2 receives the result, so it is emptied at each run; otherwise the previous result
    // would still be there as an input.
    const Computation tooWide = {
        "Form4", {{"TextBox1", "1E200"}, {"TextBox2", ""}, {"TextBox3", "1E200"}}, "Button1"};
    // The Computation keeps only the pointer to the text, so the argument has to outlive it, as a
    // string literal does.
    auto fitting = [](const char* hypotenuse) {
        return Computation{
            "Form4", {{"TextBox1", "3"}, {"TextBox2", ""}, {"TextBox3", hypotenuse}}, "Button1"};
    };
    run(window.get(), tooWide);
    ASSERT_EQ(side->text(), QStringLiteral("Non Numérique"));
    // The test needs a font that really shrank; otherwise the later return to the normal size
    // would prove nothing.
    ASSERT_LT(side->font().pointSizeF(), 12); // shrunk to fit
    Zoom::setPercent(125);
    EXPECT_LE(QFontMetrics(side->font()).horizontalAdvance(side->text()), side->width());
    run(window.get(), fitting("5"));
    EXPECT_EQ(side->text(), QStringLiteral("4"));
    // 12 x 1.25 = 15. Starting from the shrunk font instead would give less than 15.
    EXPECT_DOUBLE_EQ(side->font().pointSizeF(), 15);
    EXPECT_EQ(side->geometry(), Zoom::scaledRect(normalPlace, 1.25));
    // And back: shrunk at 125 %, a zoom to 100 % and a value that fits.
    run(window.get(), tooWide);
    ASSERT_LT(side->font().pointSizeF(), 15);
    Zoom::setPercent(100);
    run(window.get(), fitting("10"));
    EXPECT_DOUBLE_EQ(side->font().pointSizeF(), 12);
    EXPECT_EQ(side->geometry(), normalPlace);
}

TEST_F(ZoomTest, TheZoomIsRememberedAndAppliedToAWindowOpenedLater) {
    Zoom::setPercent(150);
    // The fallback of 0 is not a zoom step, so reading 150 shows that setPercent stored the value.
    EXPECT_EQ(userChoice(Zoom::kSettingKey, 0).toInt(), 150);
    // The next start reads what the user's file holds.
    ASSERT_TRUE(rememberUserChoice(Zoom::kSettingKey, 175));
    // The setting was written without going through Zoom, so the percentage in use changes only
    // when it is read back here.
    Zoom::restoreRemembered();
    EXPECT_EQ(Zoom::percent(), 175);
    const auto window = openWindowForTest(QStringLiteral("Form18"));
    // Both products are whole, 1330 and 945, so converting them to int loses nothing.
    EXPECT_EQ(window->size(), QSize(760 * 1.75, 540 * 1.75));
    // A value the program never writes reads as the normal size.
    ASSERT_TRUE(rememberUserChoice(Zoom::kSettingKey, QStringLiteral("énorme")));
    Zoom::restoreRemembered();
    EXPECT_EQ(Zoom::percent(), 100);
    // This window was opened at 175 % and had not been at 100 % before, yet it comes down to its
    // exact normal size.
    EXPECT_EQ(window->size(), QSize(760, 540));
}

// The share of pixels of two pictures of the same size that differ visibly.
double differingShare(const QImage& a, const QImage& b) {
    // One common format makes the channels comparable. The loops use the first picture's size for
    // both, so the sizes must match and must not be empty.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            // The three channel differences are summed, out of a maximum of 765. A grey that
            // shifts by 32 gives 96 and is not counted; a shift of 33 gives 99 and is.
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >
                96)
                ++differing;
        }
    return double(differing) / (double(x.width()) * x.height());
}

TEST_F(ZoomTest, TheCopiedPictureAndThePdfKeepTheNormalSize) {
    const auto window = openWindowForTest(QStringLiteral("Form6"));
    control<QLineEdit>(window.get(), QStringLiteral("TextBox1"))->setText(QStringLiteral("1071"));
    control<QLineEdit>(window.get(), QStringLiteral("TextBox2"))->setText(QStringLiteral("462"));
    control<QPushButton>(window.get(), QStringLiteral("Button1"))->click();
    const QImage normal = SolutionExport::windowImage(window.get());
    // The folder is deleted with this object, so it has to live until pdftotext has read both
    // files.
    QTemporaryDir folder;
    const QString normalPdf = folder.filePath(QStringLiteral("normal.pdf"));
    ASSERT_TRUE(SolutionExport::savePdf(window.get(), normalPdf));

    Zoom::setPercent(200);
    const QImage zoomed = SolutionExport::windowImage(window.get());
    EXPECT_EQ(zoomed.size(), normal.size());
    // Up to one pixel in a hundred may differ, since the text is drawn with the zoomed font and
    // its edges do not fall identically.
    EXPECT_LT(differingShare(normal, zoomed), 0.01);
    const QString zoomedPdf = folder.filePath(QStringLiteral("zoomed.pdf"));
    ASSERT_TRUE(SolutionExport::savePdf(window.get(), zoomedPdf));

    // The tool is optional: without it the test is marked as skipped here, after the picture
    // checks have already run.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Every word lies at the same place of the page, within a millimetre (2.83 points): the
    // text is laid out in the zoomed font, whose advances round a little differently.
    auto words = [&](const QString& file) {
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        EXPECT_TRUE(process.waitForFinished(30000));
        const QString html = QString::fromUtf8(process.readAllStandardOutput());
        static const QRegularExpression word(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re"));
        std::vector<std::pair<QString, QRectF>> found;
        for (const QRegularExpressionMatch& m : word.globalMatch(html))
            found.push_back({m.captured(5),
                             QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        return found;
    };
    const auto normalWords = words(normalPdf), zoomedWords = words(zoomedPdf);
    ASSERT_EQ(zoomedWords.size(), normalWords.size());
    // Two empty lists would agree with each other, so a minimum number of words is required before
    // comparing them.
    EXPECT_GT(normalWords.size(), 10u);
    // Words are paired by position in the list, so the order of the text must be the same in both
    // files as well.
    for (size_t i = 0; i < normalWords.size(); ++i) {
        EXPECT_EQ(zoomedWords[i].first, normalWords[i].first);
        const QRectF a = normalWords[i].second, b = zoomedWords[i].second;
        for (double d : {a.left() - b.left(), a.top() - b.top(), a.right() - b.right(),
                         a.bottom() - b.bottom()})
            EXPECT_LT(std::abs(d), 2.83) << normalWords[i].first.toStdString();
    }
}

TEST_F(ZoomTest, ThePlaneIsDrawnAnewAtTheZoomWithItsSegmentsAndLetters) {
    const auto window = openWindowForTest(QStringLiteral("Form8"));
    auto* panel = window->findChild<PlotArea*>(QStringLiteral("Panel1"));
    ASSERT_TRUE(panel);
    // A vertical segment from (2 ; 0) to (2 ; 5): column 224 of the paper.
    panel->drawSegment(QPoint(224, 208), QPoint(224, 128), Qt::black, 2);
    auto* letter = control<QLabel>(panel, QStringLiteral("Label1"));
    // A letter's place is declared in the paper's normal pixels, as the window places it.
    setNormalPlace(letter, QRect(QPoint(192, 208), letter->size()));
    Zoom::setPercent(150);
    EXPECT_EQ(panel->size(), QSize(600, 600));
    EXPECT_EQ(panel->segments().size(), QSize(600, 600));
    // 192 x 1.5 = 288 and 208 x 1.5 = 312. The letter, declared at the same normal point, must
    // land there too.
    EXPECT_EQ(panel->placeOf(QPoint(192, 208)), QPoint(288, 312));
    EXPECT_EQ(letter->pos(), QPoint(288, 312));
    // The segment is drawn three pixels wide at the scaled place, not stretched from two.
    const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(600, 600));
    // The segment's column is 224 x 1.5 = 336, and row 250 lies between its ends at 192 and 312.
    // Scanning columns 326 to 345 leaves room on both sides, and a pen of 2 x 1.5 gives 3 dark
    // pixels.
    int dark = 0;
    for (int x = 326; x < 346; ++x)
        dark += qGray(image.pixel(x, 250)) < 64;
    EXPECT_EQ(dark, 3);
    panel->eraseSegments();
    Zoom::setPercent(100);
    // The segments' picture returns to the paper's normal size even after being erased.
    EXPECT_EQ(panel->segments().size(), QSize(400, 400));
}

TEST_F(ZoomTest, TheChartsTextsFollowTheZoom) {
    // Lists the legend's size first, then one for each axis, so that two windows can be compared
    // entry by entry.
    auto sizes = [](QWidget& window) {
        const QChart* chart = window.findChild<QChartView*>()->chart();
        std::vector<double> points{chart->legend()->font().pointSizeF()};
        for (const QAbstractAxis* axis : chart->axes())
            points.push_back(axis->labelsFont().pointSizeF());
        return points;
    };
    DiceExperiment::Draws draws;
    draws.add(1, 2, 5);
    draws.add(4, 3, 3);
    draws.add(6, 6, 6);
    // Built before the zoom changes, this window covers the update of a chart already there; the
    // one built after it covers a chart created at 175 %.
    DistributionWindow normal(draws, 6);
    const std::vector<double> normalSizes = sizes(normal);
    Zoom::setPercent(175);
    DistributionWindow opened(draws, 6);
    for (const std::vector<double>& zoomed : {sizes(normal), sizes(opened)}) {
        ASSERT_EQ(zoomed.size(), normalSizes.size());
        for (size_t i = 0; i < zoomed.size(); ++i)
            EXPECT_NEAR(zoomed[i], normalSizes[i] * 1.75, 0.01);
    }
}

TEST_F(ZoomTest, TheFormulaSheetIsWrittenAtTheZoom) {
    // Collects one size for each fragment, a run of text with a single format. Equal counts
    // therefore also show that the zoom neither merged nor split any runs.
    auto sizes = [](QTextEdit* sheet) {
        std::vector<double> points;
        for (QTextBlock b = sheet->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                points.push_back(it.fragment().charFormat().fontPointSize());
        return points;
    };
    const auto normal = openWindowForTest(QStringLiteral("Form2"));
    auto* sheet = control<QTextEdit>(normal.get(), QStringLiteral("RichTextBox1"));
    ASSERT_TRUE(sheet);
    const std::vector<double> normalSizes = sizes(sheet);
    // With no fragments, the loop at the end would compare nothing and pass.
    ASSERT_FALSE(normalSizes.empty());
    Zoom::setPercent(125);
    const auto opened = openWindowForTest(QStringLiteral("Form2"));
    for (const std::vector<double>& zoomed :
         {sizes(sheet), sizes(control<QTextEdit>(opened.get(), QStringLiteral("RichTextBox1")))}) {
        ASSERT_EQ(zoomed.size(), normalSizes.size());
        for (size_t i = 0; i < zoomed.size(); ++i)
            EXPECT_NEAR(zoomed[i], normalSizes[i] * 1.25, 0.01);
    }
}

} // namespace
