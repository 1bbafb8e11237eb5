#pragma once

#include <QString>
#include <functional>

class QWidget;

// Windows are opened by class name, so that any window can open another without knowing its
// type: from the factory of its descriptor (common/windowdescriptor.h).

// Builds a fresh instance and shows it modally; the instance is gone when it closes.
// A window without a registered factory opens nothing. Returns whether a window opened.
bool openWindow(const QString& className, QWidget* parent);

// Shows a window built with what it needs (not one of the catalogue) modally, and discards it
// when it closes; with a sink installed, the sink learns its name instead.
void showModal(QWidget* window);

// Tests and tools learn which window would open instead of opening it.
using OpenedWindowSink = std::function<void(const QString&)>;
// Returns the sink it replaces.
OpenedWindowSink setOpenedWindowSink(OpenedWindowSink sink);
