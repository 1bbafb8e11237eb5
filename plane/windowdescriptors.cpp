/*
 * Describes the coordinate window for the rest of the program: its texts, its picture and help
 * page, the menu entry and launcher that lead to it, and the function that creates it.
 */
#include "plane/windowdescriptors.h"

#include "plane/form8.h"

// Builds a new list at each call; a further window would be another element.
std::vector<WindowDescriptor> planeWindows() {
    return {
        {
            .className = QStringLiteral("Form8"),
            .title = QStringLiteral("Calculs dans un repère"),
            .picture = QStringLiteral(":/pictures/form8.svg"),
            .helpPage = QStringLiteral("repere.html"),
            .menuEntries = {{QStringLiteral("CalculsGeometriquesToolStripMenuItem"), 4,
                             QStringLiteral("RepereToolStripMenuItem"),
                             QStringLiteral("C&alculs dans un repère")}},
            .launchers = {{QStringLiteral("Button10"), QStringLiteral("Calculs dans un repère"),
                           launcherWide(LauncherSlot::Block::Geometry, 1)}},
            .create = createdAs<Form8>(),
        },
    };
}
