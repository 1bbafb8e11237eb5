/*
 * Builds the list of seven window descriptions for the arithmetic windows. Six tie a class name to
 * its title, picture, help page, menu entry, launcher button and the creator obtained from
 * createdAs. The seventh carries only its name, title, picture and help page, as another window
 * opens it with its data. Everything is written out as literals, and each call returns a new
 * vector, so callers may change or move their copy without affecting later calls.
 */
#include "arith/windowdescriptors.h"

#include "arith/form11.h"
#include "arith/form14.h"
#include "arith/form18.h"
#include "arith/form19.h"
#include "arith/form6.h"
#include "arith/form7.h"

namespace {
// Shared by the six menu entries so that they all name the same menu; a misspelt copy would still
// compile. As a namespace-scope QString it may be initialised only at start-up, so arithWindows()
// should not be called from another file's static initialiser.
const QString kNumericMenu = QStringLiteral("CalculsNumeriquesToolStripMenuItem");
// The block passed to launcherCell() for all six launchers, so moving them to another block takes
// one change here.
constexpr auto kNumeric = LauncherSlot::Block::Numeric;
} // namespace

// Menu entries are numbered 0 to 5 in list order, but launcher cells do not follow it: Form18 has
// (2, 1) and Form19, after it, has (2, 0). Both are set by hand and nothing here detects a
// duplicate, so a new window needs a free number and a free cell.
std::vector<WindowDescriptor> arithWindows() {
    // Designated initialisers must keep the order in which WindowDescriptor declares its fields,
    // and those left out take their defaults. Class names are plain strings, also in the key entry
    // of Form19 that names Form16, so the compiler does not catch a renamed class there. Window
    // titles and launcher captions are separate texts, and changing one leaves the other as it is.
    // The letters marked with & differ among the six menu entries (P, C, F, N, R, o), which keeps
    // each mnemonic unambiguous among them.
    return {
        {
            .className = QStringLiteral("Form6"),
            .title = QStringLiteral("Le PGCD avec l'algorithme d'euclide"),
            .picture = QStringLiteral(":/pictures/form6.svg"),
            .helpPage = QStringLiteral("pgcd.html"),
            .menuEntries = {{kNumericMenu, 0, QStringLiteral("PGCDToolStripMenuItem"),
                             QStringLiteral("&PGCD")}},
            .launchers = {{QStringLiteral("Button4"),
                           QStringLiteral("Le PGCD avec l'algorithme d'euclide"),
                           launcherCell(kNumeric, 0, 0)}},
            .create = createdAs<Form6>(),
        },
        {
            .className = QStringLiteral("Form7"),
            .title = QStringLiteral("Le PPCM Grace au PGCD"),
            .picture = QStringLiteral(":/pictures/form7.svg"),
            .helpPage = QStringLiteral("ppcm.html"),
            .menuEntries = {{kNumericMenu, 1, QStringLiteral("PPCMToolStripMenuItem"),
                             QStringLiteral("PP&CM")}},
            .launchers = {{QStringLiteral("Button5"), QStringLiteral("Le PPCM grâce au pgcd"),
                           launcherCell(kNumeric, 0, 1)}},
            .create = createdAs<Form7>(),
        },
        {
            .className = QStringLiteral("Form11"),
            .title = QStringLiteral("Les opérations sur les fractions"),
            .picture = QStringLiteral(":/pictures/form11.svg"),
            .helpPage = QStringLiteral("fractions.html"),
            .menuEntries = {{kNumericMenu, 2, QStringLiteral("FractionsToolStripMenuItem"),
                             QStringLiteral("&Fractions")}},
            .launchers = {{QStringLiteral("Button9"),
                           QStringLiteral("Opérations sur les fractions"),
                           launcherCell(kNumeric, 1, 0)}},
            .create = createdAs<Form11>(),
        },
        {
            .className = QStringLiteral("Form14"),
            .title = QStringLiteral("Les nombres premiers"),
            .picture = QStringLiteral(":/pictures/form14.svg"),
            .helpPage = QStringLiteral("nombres-premiers.html"),
            .menuEntries = {{kNumericMenu, 3, QStringLiteral("NombresPremiersToolStripMenuItem"),
                             QStringLiteral("&Nombres Premiers")}},
            .launchers = {{QStringLiteral("Button13"), QStringLiteral("Les nombres premiers"),
                           launcherCell(kNumeric, 1, 1)}},
            .create = createdAs<Form14>(),
        },
        {
            .className = QStringLiteral("Form18"),
            .title = QStringLiteral("Simplifier une racine carrée"),
            .picture = QStringLiteral(":/pictures/form18.svg"),
            .helpPage = QStringLiteral("racines-carrees.html"),
            .menuEntries = {{kNumericMenu, 4, QStringLiteral("RacinesCarreesToolStripMenuItem"),
                             QStringLiteral("&Racines carrées")}},
            .launchers = {{QStringLiteral("Button16"),
                           QStringLiteral("Simplification d'une Racine carrée"),
                           launcherCell(kNumeric, 2, 1)}},
            .create = createdAs<Form18>(),
        },
        {
            .className = QStringLiteral("Form19"),
            .title = QStringLiteral("Probabilité : Module d'expérience"),
            .picture = QStringLiteral(":/pictures/form19.svg"),
            .helpPage = QStringLiteral("probabilites.html"),
            .menuEntries = {{kNumericMenu, 5, QStringLiteral("ProbabilitesToolStripMenuItem"),
                             QStringLiteral("Pr&obabilités")}},
            .launchers = {{QStringLiteral("Button17"),
                           QStringLiteral("Les probabilités                       Petit module "
                                          "d'expérience"),
                           launcherCell(kNumeric, 2, 0)}},
            .keys = {{Qt::ControlModifier | Qt::Key_F3, QStringLiteral("Form16")}},
            .create = createdAs<Form19>(),
        },
        {
            // The chart of the dice's sums, opened with its data by the dice window, whose
            // page it shares.
            .className = QStringLiteral("DistributionWindow"),
            .title = QStringLiteral("Répartition des sommes"),
            .picture = QStringLiteral(":/pictures/distribution.svg"),
            .helpPage = QStringLiteral("probabilites.html"),
        },
    };
}
