/*
 * Keeps one record shared by the whole test process, and opens windows, waiting up to a second for
 * activation; a null window is returned as it is.
 */
#include "tests/support/capture.h"

#include "app/windowcatalogue.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

Captured& captured() {
    static Captured c;
    return c;
}

std::unique_ptr<QWidget> openWindowForTest(const QString& className) {
    std::unique_ptr<QWidget> window(createWindow(className));
    if (window) {
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get(), 1000);
        QApplication::processEvents();
    }
    return window;
}
