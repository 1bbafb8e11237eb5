/*
 * Links the main window's menus, the window classes and the short names of the exercise windows.
 * The groups come from walking the menu tree, and the names from the help pages in the window
 * records, so the catalogue is installed before either is read. A name is turned back into a class
 * by trying each exercise window in turn.
 */
#include "app/sheetwindownames.h"

#include "app/navigation.h"
#include "app/windowcatalogue.h"
#include "common/windowdescriptor.h"
#include "exercises/draws.h"
#include "exercises/sheetcode.h"

namespace {

// The windows with exercises that a menu and its sub-menus open, in their order.
void collectWindows(const MenuEntry& entry, QStringList& windows) {
    // The list is shared through the whole recursion, so a window that a menu offers twice is
    // listed once, at its first place.
    if (entry.command == MenuCommand::OpenWindow && Exercises::hasExercises(entry.target) &&
        !windows.contains(entry.target))
        windows << entry.target;
    for (const MenuEntry& child : entry.children)
        collectWindows(child, windows);
}

} // namespace

std::vector<SheetWindowGroup> sheetWindowGroups() {
    installWindowCatalogue();
    std::vector<SheetWindowGroup> groups;
    for (const MenuEntry& top : menuTree()) {
        SheetWindowGroup group{QString(top.caption).remove(u'&'), {}};
        collectWindows(top, group.windows);
        if (!group.windows.isEmpty())
            groups.push_back(std::move(group));
    }
    return groups;
}

QString sheetWindowName(const QString& windowClass) {
    installWindowCatalogue();
    const WindowDescriptor* descriptor = descriptorOf(windowClass);
    if (!descriptor)
        return {};
    QString page = descriptor->helpPage;
    // Five characters for ".html": "pgcd.html" gives "pgcd".
    return page.endsWith(QStringLiteral(".html")) ? page.chopped(5) : page;
}

QString windowOfSheetName(const QString& name) {
    for (const QString& window : Exercises::exerciseWindows())
        if (!name.isEmpty() && sheetWindowName(window) == name)
            return window;
    return {};
}

QStringList sheetWindowNames() {
    QStringList names;
    for (const SheetWindowGroup& group : sheetWindowGroups())
        for (const QString& window : group.windows)
            names << sheetWindowName(window);
    return names;
}

QString exhaustedMessage(const Exercises::SheetWindow& exhausted) {
    const QStringList windows = Exercises::exerciseWindows();
    // The window is an index into exerciseWindows(), checked before it is used.
    const QString window = exhausted.window >= 0 && exhausted.window < windows.size()
                               ? windows.at(exhausted.window)
                               : QString();
    const WindowDescriptor* descriptor = descriptorOf(window);
    return QStringLiteral("Il n'y a pas assez d'exercices différents pour « %1 » au niveau %2 : "
                          "choisis moins de questions ou de versions.")
        .arg(descriptor ? descriptor->title : window, Exercises::levelName(exhausted.level));
}
