#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The windows an exercise sheet draws from, as the main window offers them: grouped by its
// menus, and named on the command line as their pages of the help are ("pgcd", "thales").

struct SheetWindowGroup {
    QString caption;     // the menu's caption without its access key: "Calculs Numériques"
    QStringList windows; // class names, in the menu's order
};

// The windows that have exercises, one group per menu of the main window that offers some,
// in the order of the menu bar.
std::vector<SheetWindowGroup> sheetWindowGroups();

// "pgcd" for Form6: its page of the help without ".html".
QString sheetWindowName(const QString& windowClass);
// The class of a name as sheetWindowName writes it; empty for none.
QString windowOfSheetName(const QString& name);
// Every window's name, in the order of the groups.
QStringList sheetWindowNames();

namespace Exercises {
struct SheetWindow;
}
// Why a sheet has no versions: the window and level whose different exercises ran out.
QString exhaustedMessage(const Exercises::SheetWindow& exhausted);
