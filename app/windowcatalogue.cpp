/*
 * Registers the windows of every folder once and creates them by class name. Lookups here call
 * installWindowCatalogue() first, so callers need no set order. On the way into the register, each
 * window with exercises has its create function wrapped, so whoever creates it from its record
 * also gets the exercise mode.
 */
#include "app/windowcatalogue.h"

#include "app/form1.h"
#include "app/windowdescriptors.h"
#include "arith/windowdescriptors.h"
#include "bignum/windowdescriptors.h"
#include "calc/windowdescriptors.h"
#include "common/windowdescriptor.h"
#include "exercises/draws.h"
#include "exercises/exercisemode.h"
#include "plane/windowdescriptors.h"
#include "shapes/windowdescriptors.h"
#include "statistics/windowdescriptors.h"
#include "triangles/windowdescriptors.h"

namespace {
// A window that has exercises is built with its exercise mode ("S'entraîner").
std::vector<WindowDescriptor> withExercises(std::vector<WindowDescriptor> windows) {
    for (WindowDescriptor& window : windows)
        if (window.create && Exercises::hasExercises(window.className))
            window.create = [build = window.create](QWidget* parent) {
                QWidget* w = build(parent);
                ExerciseMode::enable(w);
                return w;
            };
    return windows;
}

bool isMainWindow(const QString& className) {
    return className == QLatin1String(Form1::staticMetaObject.className());
}
} // namespace

bool isToolWindow(const QString& className) {
    installWindowCatalogue();
    const WindowDescriptor* window = descriptorOf(className);
    // A record without a create function is known but is no tool window.
    return window && window->create;
}

QWidget* createWindow(const QString& className, QWidget* parent) {
    installWindowCatalogue();
    // The main window is built directly, without asking its record for a create function.
    if (isMainWindow(className))
        return new Form1(parent);
    const WindowDescriptor* window = descriptorOf(className);
    return window && window->create ? window->create(parent) : nullptr;
}

QStringList windowNames() {
    installWindowCatalogue();
    QStringList names;
    for (const WindowDescriptor& window : registeredWindows())
        if (isMainWindow(window.className) || window.create)
            names << window.className;
    return names;
}

void installWindowCatalogue() {
    // A static local is initialised once, so later calls cost almost nothing and register nothing
    // twice.
    static const bool installed = [] {
        // Each folder of windows, the main window's first.
        for (auto* folder : {appWindows, arithWindows, bignumWindows, calcWindows, planeWindows,
                             shapesWindows, statisticsWindows, trianglesWindows})
            registerWindows(withExercises(folder()));
        return true;
    }();
    (void)installed;
}
