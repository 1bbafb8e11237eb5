/*
 * Checks for a display before QApplication, whose construction needs one.
 */
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (!displayAvailable())
        return reportNoDisplay();
    QApplication app(argc, argv);
    return runMathivo(app);
}
