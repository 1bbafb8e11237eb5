/*
 * Merges two sources into the main window's data: a fixed table of menus and commands, and the
 * menu entries and launchers that registeredWindows() declares. built() turns the table into a
 * tree, adding to each menu the windows that cite its object name, while launchers() gives every
 * launcher a rectangle and sorts the list by the number ending its name. Menu names in the table
 * are therefore keys: changing one detaches the windows that refer to it.
 */
#include "app/navigation.h"

#include "common/windowdescriptor.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The menus' own entries, each at its rank in its menu: the sub-menus and the commands. The
// entries that open windows come from the windows' descriptors, at their ranks.
struct OwnEntry {
    // Rank among the entries of the same menu. Gaps are allowed, since ranks are only compared:
    // the help menu's own entries start at 1, which leaves 0 to a window.
    int position;
    const char* name;
    const char* caption;
    MenuCommand command;
    std::vector<OwnEntry> children;
};

// The children may be left out for a menu filled only by the windows, as the numeric one is.
OwnEntry submenu(int position, const char* name, const char* caption,
                 std::vector<OwnEntry> children = {}) {
    return {position, name, caption, MenuCommand::Submenu, std::move(children)};
}

OwnEntry command(int position, const char* name, const char* caption, MenuCommand c) {
    return {position, name, caption, c, {}};
}

const std::vector<OwnEntry>& menuBar() {
    // Built at the first call and kept, so the references handed out stay valid.
    static const std::vector<OwnEntry> bar = {
        submenu(0, "FichierToolStripMenuItem", "&Fichier",
                {command(0, "FeuilleExercicesToolStripMenuItem", "&Feuille d'exercices…",
                         MenuCommand::SheetDialog),
                 command(1, "OuvrirFeuilleToolStripMenuItem", "&Ouvrir une feuille…",
                         MenuCommand::OpenSheet),
                 command(2, "FichierSeparator1", "", MenuCommand::Separator),
                 command(3, "QuitterToolStripMenuItem", "&Quitter", MenuCommand::Quit)}),
        submenu(1, "CalculsNumeriquesToolStripMenuItem", "&Calculs Numériques"),
        submenu(2, "CalculsGeometriquesToolStripMenuItem", "C&alculs Géométriques",
                {submenu(0, "ThalesToolStripMenuItem", "&Thalès"),
                 submenu(1, "PythagoreToolStripMenuItem", "&Pythagore"),
                 submenu(2, "TrianglesToolStripMenuItem", "T&riangles")}),
        submenu(3, "AffichageToolStripMenuItem", "Affic&hage",
                {command(0, "ZoomActions", "", MenuCommand::Zoom),
                 command(1, "AffichageSeparator1", "", MenuCommand::Separator),
                 command(2, "StepByStepAction", "", MenuCommand::StepByStep)}),
        submenu(4, "AideToolStripMenuItem", "&Aide",
                {command(1, "ToolStripSeparator1", "", MenuCommand::Separator),
                 command(2, "AideGeneralToolStripMenuItem", "A&ide Général", MenuCommand::Help)}),
    };
    return bar;
}

// An entry, and for a sub-menu its own entries and the windows' in the order of their ranks.
MenuEntry built(const OwnEntry& own) {
    // The target stays empty, as these entries open no window by class name; the children are
    // filled in below.
    MenuEntry entry{
        QString::fromUtf8(own.name), QString::fromUtf8(own.caption), own.command, {}, {}};
    std::vector<std::pair<int, MenuEntry>> ranked;
    for (const OwnEntry& child : own.children)
        ranked.push_back({child.position, built(child)});
    // The whole list of windows is searched for each entry. A window may have places in several
    // menus, and a place whose menu matches no entry appears nowhere.
    for (const WindowDescriptor& window : registeredWindows())
        for (const MenuPlace& place : window.menuEntries)
            if (place.menu == entry.name)
                ranked.push_back(
                    {place.position,
                     {place.name, place.caption, MenuCommand::OpenWindow, window.className, {}}});
    // Sorting mixes the two sources: a window at rank 0 of the help menu comes before the
    // separator at 1. Stability settles equal ranks: own entries first, then the windows in their
    // registered order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // The entries are moved out, children included, as the ranked list is dropped right after.
    for (auto& [position, child] : ranked)
        entry.children.push_back(std::move(child));
    return entry;
}

// The launcher blocks: two columns of buttons under each heading, then wide buttons.
constexpr int kNumericX = 30, kGeometryX = 480, kColumnWidth = 190, kGap = 10;
constexpr int kFirstRowY = 160, kRowPitch = 62, kButtonHeight = 50;

// Computes the unzoomed rectangle of a launcher. A numeric cell at column 1, row 2 gets x = 30 + 1
// * 200 = 230 and y = 160 + 2 * 62 = 284, and is 190 by 50.
QRect placeOf(const LauncherSlot& slot) {
    const int blockX = slot.block == LauncherSlot::Block::Numeric ? kNumericX : kGeometryX;
    switch (slot.kind) {
    case LauncherSlot::Kind::Cell:
        return {blockX + slot.column * (kColumnWidth + kGap), kFirstRowY + slot.row * kRowPitch,
                kColumnWidth, kButtonHeight};
    // Wide buttons start under three rows of cells: row 0 lies at y = 160 + 3 * 62 = 346. The
    // width of 390 spans both columns and the gap between them.
    case LauncherSlot::Kind::Wide:
        return {blockX, kFirstRowY + (3 + slot.row) * kRowPitch, 2 * kColumnWidth + kGap,
                kButtonHeight};
    // The block does not count here: the place depends on the row alone, x = 960 for row 0 and
    // 1170 for row 1.
    case LauncherSlot::Kind::Hidden:
        break;
    }
    // Never visible, still enabled and reached with Tab.
    return {960 + slot.row * 210, 160, 190, 50};
}

// The number that ends a launcher's name: its rank in the tab order.
int numberOf(const QString& name) {
    // Only digits at the very end count, and a name without them gives 0, which sorts first.
    // Comparing numbers puts 10 after 9, where comparing texts would not.
    static const QRegularExpression digits(QStringLiteral("\\d+$"));
    return digits.match(name).captured().toInt();
}

} // namespace

std::vector<MenuEntry> menuTree() {
    std::vector<MenuEntry> tree;
    for (const OwnEntry& top : menuBar())
        tree.push_back(built(top));
    return tree;
}

std::vector<Launcher> launchers() {
    std::vector<Launcher> list;
    for (const WindowDescriptor& window : registeredWindows())
        for (const LauncherPlace& l : window.launchers)
            list.push_back({l.name, l.caption, placeOf(l.slot), window.className});
    // Launchers with equal numbers keep the order in which their windows are registered.
    std::stable_sort(list.begin(), list.end(), [](const Launcher& a, const Launcher& b) {
        return numberOf(a.name) < numberOf(b.name);
    });
    return list;
}
