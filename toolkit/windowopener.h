#pragma once

#include <QString>
#include <functional>

class QWidget;

// Windows are opened by class name ("Form6"), so that any window can open another without
// knowing its type. The program installs its catalogue once at start-up.
struct WindowCatalogue {
    std::function<bool(const QString&)> contains;
    std::function<QWidget*(const QString&, QWidget*)> create;
};
void setWindowCatalogue(WindowCatalogue catalogue);

// Builds a fresh instance and shows it modally; the instance is gone when it closes.
// A window that is not in the catalogue opens nothing. Returns whether a window opened.
bool openWindow(const QString& className, QWidget* parent);

// Shows a window built with what it needs (not one of the catalogue) modally, and discards it
// when it closes; with a sink installed, the sink learns its name instead.
void showModal(QWidget* window);

// Tests and tools learn which window would open instead of opening it.
using OpenedWindowSink = std::function<void(const QString&)>;
// Returns the sink it replaces.
OpenedWindowSink setOpenedWindowSink(OpenedWindowSink sink);
