#pragma once

#include <QKeyCombination>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QWidget;
struct QMetaObject;

// What the program knows of a window besides its code, in one record: its class, title,
// picture, page of the help, and where the main window offers it. Each folder of windows holds
// the records of its own (`<folder>/windowdescriptors.cpp`); the program registers them all at
// start-up, and the catalogue, the main window's menus and launchers, F1 and the tests read them.

// An entry of the main window's menus that opens the window.
struct MenuPlace {
    QString menu;     // object name of the menu it is in ("CalculsNumeriquesToolStripMenuItem")
    int position = 0; // its rank in that menu, among the menu's own entries too
    QString name;     // object name of the entry
    QString caption;  // with its access-key marker "&"
};

// Where a launcher button lies on the main window: a cell of a block's two columns (rows 0 to
// 2), a wide button under them (index 0 to 2), or beyond the window's right edge (never
// visible, still enabled and reached with Tab).
struct LauncherSlot {
    enum class Kind { Cell, Wide, Hidden };
    enum class Block { Numeric, Geometry };
    Kind kind = Kind::Cell;
    Block block = Block::Numeric;
    int row = 0; // the cell's row, the wide button's or the hidden button's index
    int column = 0;
};
LauncherSlot launcherCell(LauncherSlot::Block block, int row, int column);
LauncherSlot launcherWide(LauncherSlot::Block block, int index);
LauncherSlot launcherHidden(int index);

// A launcher button of the main window that opens the window. Tab visits the launchers in the
// order of the numbers of their names (`Button1`, `Button2`…).
struct LauncherPlace {
    QString name;
    QString caption;
    LauncherSlot slot;
};

// A key that, pressed in the window, opens another one.
struct WindowKey {
    QKeyCombination key;
    QString window; // the class name of the window it opens
};

struct WindowDescriptor {
    QString className = {}; // the window's class: its object name, the name it is opened by
    QString title = {};
    QString picture = {};  // its drawing, `:/pictures/<name>.svg`
    QString helpPage = {}; // its page of the help, beside the home page ("pgcd.html")
    std::vector<MenuPlace> menuEntries = {};
    std::vector<LauncherPlace> launchers = {};
    std::vector<WindowKey> keys = {};
    // A fresh instance; none for a window that is not opened by name: the main window, or one
    // built with data by the window that opens it.
    std::function<QWidget*(QWidget*)> create = {};
};

// The factory of a window built from its parent alone.
template <class Window> std::function<QWidget*(QWidget*)> createdAs() {
    return [](QWidget* parent) { return new Window(parent); };
}

// Adds records to those every window reads (a class already registered keeps its first
// record); the program registers its windows once at start-up, a test the records of its own
// sample windows.
void registerWindows(const std::vector<WindowDescriptor>& windows);
// In the order registered; a record keeps its place while the program runs.
const std::deque<WindowDescriptor>& registeredWindows();
// The record of a class name, or null.
const WindowDescriptor* descriptorOf(const QString& className);
// The record of a window's own class: a window without one is a fault of the program, which
// stops naming it.
const WindowDescriptor& descriptorOf(const QMetaObject& windowClass);

// The window that a key opens from a window, or an empty name.
QString windowOpenedBy(const WindowDescriptor& from, QKeyCombination key);
