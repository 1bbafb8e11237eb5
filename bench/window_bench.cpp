// The time a pupil waits in the windows that do the most work, offscreen: from the click to the
// painted window, and the memory the window holds afterwards.
//
//   mathivo-bench-windows actions [REPEATS]
//       the dice experiment (999,999 throws of range 6, then its chart), the chart after
//       999,999 throws of range 999999, the primes from 0 to 10^6; the medians in seconds, and
//       the dice window's resident memory before and after its experiment
//   mathivo-bench-windows chart RANGE FILE
//       the chart that is timed, after 999,999 throws of the range, saved as a picture
//   mathivo-bench-windows startup DRIVER EMPTY [REPEATS]
//       process start to saved picture: DRIVER WINDOW png FILE for every window, against
//       EMPTY png FILE (the minimal program, bench/empty_window.cpp)
//   mathivo-bench-windows opening EMPTY [REPEATS]
//       process start to first paint: every window (`open WINDOW`, a process of this program
//       that starts as Mathivo does and ends at the window's first paint) against EMPTY paint
//   mathivo-bench-windows repainted
//       what the event loop paints after the primes' and the dice's clicks: each widget painted
//       and the rectangle around its region
//   mathivo-bench-windows memory DRIVER EMPTY
//       resident memory of every window after a typical computation (DRIVER WINDOW ACTIONS
//       memory) against that of EMPTY at its first paint
#include "app/startup.h"
#include "app/windowcatalogue.h"
#include "bench/firstpaint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPaintEvent>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Resident memory of this process, in MB.
double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

// Everything the click left to do, then a full paint of the window.
void paintNow(QWidget* window) {
    QApplication::processEvents();
    window->repaint();
}

std::unique_ptr<QWidget> openedWindow(const QString& name) {
    std::unique_ptr<QWidget> window(createWindow(name));
    window->show();
    paintNow(window.get());
    return window;
}

void set(QWidget* window, const char* box, const QString& text) {
    window->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text);
}

// Passes of the event loop after which a click has nothing left to paint (more than it needs:
// `repainted` shows the paints of each pass).
constexpr int kLoopPasses = 6;

// Seconds from the click to the window as the event loop repaints it: only what changed.
double clickAndLoop(QWidget* window, const char* button) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    QElapsedTimer clock;
    clock.start();
    b->click();
    for (int i = 0; i < kLoopPasses; ++i)
        QApplication::processEvents();
    return double(clock.nsecsElapsed()) * 1e-9;
}

// The paints a window and its children receive, by widget: what a click leaves to repaint.
class PaintProbe : public QObject {
public:
    explicit PaintProbe(QWidget* window) {
        window->installEventFilter(this);
        for (QWidget* w : window->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted.push_back({o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                         : o->objectName(),
                               static_cast<QPaintEvent*>(e)->region().boundingRect()});
        return false;
    }
    std::vector<std::pair<QString, QRect>> painted;
};

void printRepainted(const char* what, QWidget* window, const char* button) {
    PaintProbe probe(window);
    QElapsedTimer clock;
    clock.start();
    window->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    const double clicked = double(clock.nsecsElapsed()) * 1e-6;
    // Everything the click leaves to the event loop, timers of the views included.
    std::vector<std::pair<size_t, double>> rounds;
    for (int i = 0; i < kLoopPasses; ++i) {
        QApplication::processEvents();
        rounds.push_back({probe.painted.size(), double(clock.nsecsElapsed()) * 1e-6});
    }
    std::printf("%s: %zu paints; click %.3f ms, then after each pass of the event loop:", what,
                probe.painted.size(), clicked);
    for (const auto& [n, ms] : rounds)
        std::printf(" %zu (%.3f ms)", n, ms);
    std::printf("\n");
    for (const auto& [name, r] : probe.painted)
        std::printf("  %s\t%dx%d+%d+%d\n", qPrintable(name), r.width(), r.height(), r.x(), r.y());
}

int repainted() {
    {
        const std::unique_ptr<QWidget> form = openedWindow(QStringLiteral("Form14"));
        set(form.get(), "TextBox1", QStringLiteral("0"));
        set(form.get(), "TextBox2", QStringLiteral("1000000"));
        QApplication::processEvents();
        printRepainted("primes 0 to 1000000", form.get(), "Button1");
    }
    const std::unique_ptr<QWidget> form = openedWindow(QStringLiteral("Form19"));
    set(form.get(), "TextBox1", QStringLiteral("999999"));
    set(form.get(), "TextBox2", QStringLiteral("6"));
    QApplication::processEvents();
    printRepainted("dice 999999 x range 6", form.get(), "Button1");
    return 0;
}

// Seconds from the click to the painted window.
double clickAndPaint(QWidget* window, const char* button) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    QElapsedTimer clock;
    clock.start();
    b->click();
    paintNow(window);
    return double(clock.nsecsElapsed()) * 1e-9;
}

// Seconds from the click to the painted modal window it opens; the modal is closed then, its
// picture saved first when a file is named.
double clickAndPaintModal(QWidget* window, const char* button, const QString& picture = {}) {
    auto* b = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    QElapsedTimer clock;
    double seconds = 0;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == window)
            return;
        modal->repaint();
        seconds = double(clock.nsecsElapsed()) * 1e-9;
        if (!picture.isEmpty())
            modal->grab().save(picture, "PNG");
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    clock.start();
    b->click();
    return seconds;
}

struct Diced {
    double experiment = 0;
    double chart = 0;
};
Diced dice(const QString& count, const QString& range, const QString& picture = {}) {
    const std::unique_ptr<QWidget> form = openedWindow(QStringLiteral("Form19"));
    set(form.get(), "TextBox1", count);
    set(form.get(), "TextBox2", range);
    Diced d;
    d.experiment = clickAndPaint(form.get(), "Button1");
    d.chart = clickAndPaintModal(form.get(), "Button2", picture);
    return d;
}

double primes(bool wholeRepaint = true) {
    const std::unique_ptr<QWidget> form = openedWindow(QStringLiteral("Form14"));
    set(form.get(), "TextBox1", QStringLiteral("0"));
    set(form.get(), "TextBox2", QStringLiteral("1000000"));
    QApplication::processEvents();
    return wholeRepaint ? clickAndPaint(form.get(), "Button1") : clickAndLoop(form.get(), "Button1");
}

double diceThrown() {
    const std::unique_ptr<QWidget> form = openedWindow(QStringLiteral("Form19"));
    set(form.get(), "TextBox1", QStringLiteral("999999"));
    set(form.get(), "TextBox2", QStringLiteral("6"));
    QApplication::processEvents();
    return clickAndLoop(form.get(), "Button1");
}

// Seconds of a full paint of the window, with nothing to do before it: the floor of every
// click to painted window.
double paintAlone(const char* name) {
    const std::unique_ptr<QWidget> form = openedWindow(QString::fromLatin1(name));
    QElapsedTimer clock;
    clock.start();
    paintNow(form.get());
    return double(clock.nsecsElapsed()) * 1e-9;
}

int actions(int repeats) {
    {
        // Memory first, before other runs leave freed memory behind.
        const std::unique_ptr<QWidget> form = openedWindow(QStringLiteral("Form19"));
        const double empty = residentMegabytes();
        set(form.get(), "TextBox1", QStringLiteral("999999"));
        set(form.get(), "TextBox2", QStringLiteral("6"));
        clickAndPaint(form.get(), "Button1");
        const double full = residentMegabytes();
        std::printf("memory\tdice window empty %.1f MB\tafter 999999 throws %.1f MB\tabove %.1f "
                    "MB\n",
                    empty, full, full - empty);
    }
    std::vector<double> experiment, chart, bigChart, listing, dicePaint, primesPaint, diceLoop,
        primesLoop;
    for (int i = 0; i < repeats; ++i) {
        dicePaint.push_back(paintAlone("Form19"));
        primesPaint.push_back(paintAlone("Form14"));
        const Diced six = dice(QStringLiteral("999999"), QStringLiteral("6"));
        experiment.push_back(six.experiment);
        chart.push_back(six.chart);
        bigChart.push_back(dice(QStringLiteral("999999"), QStringLiteral("999999")).chart);
        listing.push_back(primes());
        diceLoop.push_back(diceThrown());
        primesLoop.push_back(primes(false));
    }
    std::printf("action\tmedian_s\n");
    std::printf("dice 999999 x range 6, click to painted window\t%.6f\n", median(experiment));
    std::printf("chart after range 6, click to painted chart\t%.6f\n", median(chart));
    std::printf("chart after range 999999, click to painted chart\t%.6f\n", median(bigChart));
    std::printf("primes 0 to 1000000, click to painted window\t%.6f\n", median(listing));
    std::printf("dice 999999 x range 6, click to the event loop's repaint\t%.6f\n",
                median(diceLoop));
    std::printf("primes 0 to 1000000, click to the event loop's repaint\t%.6f\n",
                median(primesLoop));
    std::printf("dice window painted, nothing clicked\t%.6f\n", median(dicePaint));
    std::printf("primes window painted, nothing clicked\t%.6f\n", median(primesPaint));
    return 0;
}

double processSeconds(const QString& program, const QStringList& arguments) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    process.waitForFinished(60000);
    const double seconds = double(clock.nsecsElapsed()) * 1e-9;
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s %s: exit %d\n", qPrintable(program),
                     qPrintable(arguments.join(u' ')), process.exitCode());
    return seconds;
}

int startup(const QString& driver, const QString& empty, int repeats) {
    const QString picture = QDir::temp().filePath(QStringLiteral("mathivo-bench-window.png"));
    std::vector<double> baseline;
    std::vector<std::pair<QString, std::vector<double>>> windows;
    for (const QString& name : windowNames())
        windows.push_back({name, {}});
    for (int i = 0; i < repeats; ++i) {
        // Taking turns, so that drift on the machine affects every window alike.
        baseline.push_back(processSeconds(empty, {QStringLiteral("png"), picture}));
        for (auto& [name, times] : windows)
            times.push_back(processSeconds(driver, {name, QStringLiteral("png"), picture}));
    }
    const double base = median(baseline);
    std::printf("window\tmedian_s\tratio to empty QWidget\n");
    std::printf("empty QWidget\t%.4f\t1.00\n", base);
    for (const auto& [name, times] : windows)
        std::printf("%s\t%.4f\t%.2f\n", qPrintable(name), median(times), median(times) / base);
    return 0;
}

// A process of this program that opens the window as Mathivo does and ends at its first paint.
int open(const QString& name) {
    prepareApplication();
    QWidget* window = createWindow(name);
    if (!window)
        return 2;
    const FirstPaint::QuitAtFirstPaint quit(window, false);
    window->show();
    return QApplication::exec();
}

int opening(const QString& empty, int repeats) {
    const QString self = QApplication::applicationFilePath();
    std::vector<double> baseline;
    std::vector<std::pair<QString, std::vector<double>>> windows;
    for (const QString& name : windowNames())
        windows.push_back({name, {}});
    for (int i = 0; i < repeats; ++i) {
        baseline.push_back(processSeconds(empty, {QStringLiteral("paint")}));
        for (auto& [name, times] : windows)
            times.push_back(processSeconds(self, {QStringLiteral("open"), name}));
    }
    const double base = median(baseline);
    std::printf("window (%s)\tmedian_s to first paint\tratio to the minimal program\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("minimal program\t%.4f\t1.00\n", base);
    for (const auto& [name, times] : windows)
        std::printf("%s\t%.4f\t%.2f\n", qPrintable(name), median(times), median(times) / base);
    return 0;
}

// What a pupil typically does in each window before looking at it: the windows without a
// computation are opened only.
QStringList typicalComputation(const QString& window) {
    static const QHash<QString, QStringList> actions = {
        {QStringLiteral("Form2"),
         {"select", "ListBox2", "33", "type", "TextBox1", "1", "type", "TextBox2", "2"}},
        {QStringLiteral("Form4"), {"set", "TextBox1", "3", "set", "TextBox2", "4", "click", "Button1"}},
        {QStringLiteral("Form5"),
         {"set", "TextBox3", "3", "set", "TextBox4", "7", "set", "TextBox1", "2", "click",
          "Button1"}},
        {QStringLiteral("Form6"),
         {"set", "TextBox1", "1071", "set", "TextBox2", "462", "click", "Button1"}},
        {QStringLiteral("Form7"), {"set", "TextBox1", "12", "set", "TextBox2", "18", "click", "Button1"}},
        {QStringLiteral("Form8"),
         {"set", "TextBox1", "0", "set", "TextBox2", "0", "set", "TextBox3", "3", "set",
          "TextBox4", "4", "set", "TextBox5", "1", "set", "TextBox6", "1", "set", "TextBox7", "4",
          "set", "TextBox8", "5", "click", "Button1"}},
        {QStringLiteral("Form9"),
         {"set", "TextBox1", "3", "set", "TextBox2", "4", "set", "TextBox3", "5", "click",
          "Button1"}},
        {QStringLiteral("Form11"),
         {"set", "TextBox1", "1", "set", "TextBox2", "2", "set", "TextBox3", "3", "set",
          "TextBox4", "4", "click", "Button1"}},
        {QStringLiteral("Form12"),
         {"set", "TextBox1", "3", "set", "TextBox3", "4", "set", "TextBox6", "30", "click",
          "Button1"}},
        {QStringLiteral("Form13"), {"set", "TextBox1", "3", "set", "TextBox4", "30", "click", "Button1"}},
        {QStringLiteral("Form14"),
         {"set", "TextBox1", "0", "set", "TextBox2", "1000000", "click", "Button1"}},
        {QStringLiteral("Form16"), {"set", "TextBox1", "ArcSec(2)", "click", "Button51"}},
        {QStringLiteral("Form17"),
         {"set", "TextBox1", "2", "set", "TextBox2", "100", "click", "Button11"}},
        {QStringLiteral("Form18"), {"set", "TextBox1", "12", "click", "Button1"}},
        {QStringLiteral("Form19"),
         {"set", "TextBox1", "999999", "set", "TextBox2", "6", "click", "Button1"}},
    };
    return actions.value(window);
}

// The number after `key=` or `"key": ` in a program's output.
long numberAfter(const QByteArray& output, const QByteArray& key) {
    const qsizetype at = output.indexOf(key);
    if (at < 0)
        return 0;
    QByteArray digits;
    for (qsizetype i = at + key.size(); i < output.size(); ++i) {
        const char c = output[i];
        if (c >= '0' && c <= '9')
            digits += c;
        else if (!digits.isEmpty())
            break;
    }
    return digits.toLong();
}

QByteArray outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

int memory(const QString& driver, const QString& empty) {
    const double base =
        double(numberAfter(outputOf(empty, {QStringLiteral("memory")}), "resident_kB=")) / 1024;
    std::printf("window\tresident MB after a typical computation\tratio to the minimal program\n");
    std::printf("minimal program at its first paint\t%.1f\t1.00\n", base);
    for (const QString& name : windowNames()) {
        const QStringList actions = QStringList{name} + typicalComputation(name) +
                                    QStringList{QStringLiteral("memory")};
        const double mb = double(numberAfter(outputOf(driver, actions), "\"resident_kB\"")) / 1024;
        std::printf("%s\t%.1f\t%.2f\n", qPrintable(name), mb, base > 0 ? mb / base : 0);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (args.value(0) == QStringLiteral("actions"))
        return actions(std::max(1, args.value(1, QStringLiteral("5")).toInt()));
    if (args.value(0) == QStringLiteral("chart") && args.size() >= 3) {
        dice(QStringLiteral("999999"), args[1], args[2]);
        return 0;
    }
    if (args.value(0) == QStringLiteral("repainted"))
        return repainted();
    if (args.value(0) == QStringLiteral("open") && args.size() >= 2)
        return open(args[1]);
    if (args.value(0) == QStringLiteral("opening") && args.size() >= 2)
        return opening(args[1], std::max(1, args.value(2, QStringLiteral("5")).toInt()));
    if (args.value(0) == QStringLiteral("memory") && args.size() >= 3)
        return memory(args[1], args[2]);
    if (args.value(0) == QStringLiteral("startup") && args.size() >= 3)
        return startup(args[1], args[2], std::max(1, args.value(3, QStringLiteral("5")).toInt()));
    std::fputs("usage: mathivo-bench-windows actions [REPEATS] | chart RANGE FILE | startup DRIVER "
               "EMPTY [REPEATS] | opening EMPTY [REPEATS] | memory DRIVER EMPTY\n",
               stderr);
    return 2;
}
