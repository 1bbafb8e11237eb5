#include "statistics/windowdescriptors.h"

#include "statistics/form20.h"

std::vector<WindowDescriptor> statisticsWindows() {
    return {
        {
            .className = QStringLiteral("Form20"),
            .title = QStringLiteral("Les statistiques"),
            .picture = QStringLiteral(":/pictures/form20.svg"),
            .helpPage = QStringLiteral("statistiques.html"),
            .menuEntries = {{QStringLiteral("CalculsNumeriquesToolStripMenuItem"), 8,
                             QStringLiteral("StatistiquesToolStripMenuItem"),
                             QStringLiteral("&Statistiques")}},
            // The hidden launcher "Les statistiques" of the main window opens the about window;
            // this one, under the numeric block, opens the statistics.
            .launchers = {{QStringLiteral("Button19"),
                           QStringLiteral("Statistiques : moyenne, médiane et diagrammes"),
                           launcherWide(LauncherSlot::Block::Numeric, 2)}},
            .create = createdAs<Form20>(),
        },
    };
}
