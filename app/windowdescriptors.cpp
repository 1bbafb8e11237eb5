#include "app/windowdescriptors.h"

#include "app/form15.h"
#include "app/form3.h"

namespace {
const QString kHelpMenu = QStringLiteral("AideToolStripMenuItem");
} // namespace

std::vector<WindowDescriptor> appWindows() {
    return {
        {
            // The main window: built by the program at start-up, opened by no other; its page
            // is the home page, which "A&ide Général" opens.
            .className = QStringLiteral("Form1"),
            .title = QStringLiteral("Mathivo : PGCD - Pythagore - Thalès - PPCM - Fractions - "
                                    "Triangles - Formes geométriques - Calculatrice"),
            .picture = QStringLiteral(":/pictures/form1.svg"),
            .helpPage = QStringLiteral("projet.html"),
        },
        {
            .className = QStringLiteral("Form3"),
            .title = QStringLiteral("Les remarques"),
            .picture = QStringLiteral(":/pictures/form3.svg"),
            .helpPage = QStringLiteral("remarques.html"),
            .menuEntries = {{kHelpMenu, 3, QStringLiteral("RemarquesToolStripMenuItem"),
                             QStringLiteral("&Remarques")}},
            .create = createdAs<Form3>(),
        },
        {
            // The help has no page of its own on the about window: the home page holds its part
            // "À propos de Mathivo".
            .className = QStringLiteral("Form15"),
            .title = QStringLiteral("A Propos de Mathivo"),
            .picture = QStringLiteral(":/pictures/form15.svg"),
            .helpPage = QStringLiteral("projet.html"),
            .menuEntries = {{kHelpMenu, 0, QStringLiteral("AProposToolStripMenuItem"),
                             QStringLiteral("&A Propos de Mathivo")}},
            .launchers = {{QStringLiteral("Button15"), QStringLiteral("Les statistiques"),
                           launcherHidden(1)}},
            .create = createdAs<Form15>(),
        },
    };
}
