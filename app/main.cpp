#include "app/sheetcommand.h"
#include "app/startup.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

namespace {
QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
} // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = argumentsOf(argc, argv);
    if (asksForHelp(arguments)) {
        QTextStream(stdout) << commandLineHelp();
        return 0;
    }
    if (asksForSheet(arguments)) {
        // A sheet needs no window: with no display, pages are painted offscreen.
        if (!displayAvailable())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        prepareCommandLine();
        QTextStream out(stdout), err(stderr);
        // The application took Qt's own options (-platform…) out of argv.
        return runSheetCommand(argumentsOf(argc, argv), out, err);
    }
    if (!displayAvailable())
        return reportNoDisplay();
    QApplication app(argc, argv);
    return runMathivo(app);
}
