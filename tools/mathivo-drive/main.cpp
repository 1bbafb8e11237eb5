/*
 * Starts Qt and passes the arguments after the program name to runDriver, whose result becomes the
 * exit status.
 */
#include "tools/mathivo-drive/driver.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // Headless unless a platform is chosen explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform here, so the variable has to be set before.
    QApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    return runDriver(QApplication::arguments().mid(1), out, err);
}
