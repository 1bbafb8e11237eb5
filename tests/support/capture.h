#pragma once

#include "toolkit/messagebox.h"
#include "tests/support/printers.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <vector>

// What the windows under test said to the pupil, opened, or handed to the desktop.
struct Captured {
    std::vector<Message> messages;
    QStringList opened;
    std::vector<QUrl> shell;
    bool shellAnswer = true; // what the desktop answers
    // Failures a fixed-message routine showed nothing for; a test that provokes one on purpose
    // says so, any other fails the test.
    QStringList silentFailures;
    bool silentFailuresExpected = false;

    void clear() { *this = Captured(); }
};
Captured& captured();

// Builds a window by class name, shows it headless and lets it load.
std::unique_ptr<QWidget> openWindowForTest(const QString& className);

template <typename T> T* control(QWidget* window, const QString& name) {
    return window->findChild<T*>(name);
}
