#pragma once

#include <QRect>
#include <QString>
#include <vector>

// What the main window offers, as data: the menu tree and the launcher buttons, made of the
// menus' own entries and of the entries and launchers that the windows' descriptors place
// there (common/windowdescriptor.h). A target is the class name of the window an entry
// opens; the menu's other commands have their own.

// `Zoom` stands for the zoom's three actions, the same as in every tool window (toolkit/zoom.h).
// `SheetDialog` and `OpenSheet` are the exercise sheet's "Feuille d'exercices…" and "Ouvrir une
// feuille…" (app/sheetdialog.h).
enum class MenuCommand {
    OpenWindow,
    Submenu,
    Quit,
    Help,
    Separator,
    Zoom,
    StepByStep,
    SheetDialog,
    OpenSheet
};

struct MenuEntry {
    QString name;    // object name of the entry
    QString caption; // with its access-key marker "&"
    MenuCommand command;
    QString target; // window opened by an OpenWindow entry
    std::vector<MenuEntry> children;
};

// The top entries of the menu bar, in order.
std::vector<MenuEntry> menuTree();

struct Launcher {
    QString name;
    QString caption;
    QRect place; // in the window's client area; beyond its right edge for the hidden two
    QString target;
};

// In tab order.
std::vector<Launcher> launchers();
