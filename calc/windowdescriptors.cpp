/*
 * Builds the one descriptor through which the calculator is offered: its title, picture, help
 * page, menu entry, launcher and the factory for Form16.
 */
#include "calc/windowdescriptors.h"

#include "calc/form16.h"

std::vector<WindowDescriptor> calcWindows() {
    // The launcher takes index 0 of the Numeric block and the menu entry 6; Form17's descriptor
    // uses 1 and 7.
    return {
        {
            .className = QStringLiteral("Form16"),
            .title = QStringLiteral("La calculatrice de Mathivo"),
            .picture = QStringLiteral(":/pictures/form16.svg"),
            .helpPage = QStringLiteral("calculatrice.html"),
            .menuEntries = {{QStringLiteral("CalculsNumeriquesToolStripMenuItem"), 6,
                             QStringLiteral("CalculatriceToolStripMenuItem"),
                             QStringLiteral("&Calculatrice")}},
            .launchers = {{QStringLiteral("Button14"), QStringLiteral("Grande calculatrice"),
                           launcherWide(LauncherSlot::Block::Numeric, 0)}},
            .create = createdAs<Form16>(),
        },
    };
}
