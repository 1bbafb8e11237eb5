/*
 * Describes six geometry windows as plain data: three subjects, each with two windows. Every entry
 * ties a form class to its title, picture and help page, to one menu entry and one launcher
 * button, and to a creator for that form. trianglesWindows builds the list afresh on each call and
 * keeps nothing. The form headers are needed because each creator is instantiated with its form
 * type.
 */
#include "triangles/windowdescriptors.h"

#include "triangles/form10.h"
#include "triangles/form12.h"
#include "triangles/form13.h"
#include "triangles/form4.h"
#include "triangles/form5.h"
#include "triangles/form9.h"

namespace {
// Each of these three menu names is shared by two descriptors, whose entries are numbered 0 and 1
// within it. These are QString objects initialised at start-up, so trianglesWindows must not be
// called from another source file's static initialiser, which could run before them.
const QString kThalesMenu = QStringLiteral("ThalesToolStripMenuItem");
const QString kPythagorasMenu = QStringLiteral("PythagoreToolStripMenuItem");
const QString kTrianglesMenu = QStringLiteral("TrianglesToolStripMenuItem");
// All six launchers sit in this one block, so their cell numbers must differ from one another.
constexpr auto kGeometry = LauncherSlot::Block::Geometry;
} // namespace

// To add a window, include its form header and append a descriptor with its own class name, menu
// position and launcher cell. The fields are designated initialisers, which C++ requires in the
// order the struct declares them; a field left out takes its default value.
std::vector<WindowDescriptor> trianglesWindows() {
    // The numbers follow one pattern: the first launcher cell number is shared by the two windows
    // of a menu, and the second equals the entry's position in that menu. Form9, for example, is
    // entry 1 of the Pythagoras menu and has cell 1, 1. In the menu texts, "&" marks the keyboard
    // mnemonic in Qt, so two entries of the same menu need different letters, such as T and R for
    // the Thales pair.
    return {
        {
            .className = QStringLiteral("Form5"),
            .title = QStringLiteral("Le Théorème de Thalès"),
            .picture = QStringLiteral(":/pictures/form5.svg"),
            .helpPage = QStringLiteral("thales.html"),
            .menuEntries = {{kThalesMenu, 0, QStringLiteral("TheoremeThalesToolStripMenuItem"),
                             QStringLiteral("Le &Théorème")}},
            .launchers = {{QStringLiteral("Button3"), QStringLiteral("Le théorème de thalès"),
                           launcherCell(kGeometry, 0, 0)}},
            .create = createdAs<Form5>(),
        },
        {
            .className = QStringLiteral("Form10"),
            .title = QStringLiteral("La réciproque du théorème de thalès"),
            .picture = QStringLiteral(":/pictures/form10.svg"),
            .helpPage = QStringLiteral("reciproque-thales.html"),
            .menuEntries = {{kThalesMenu, 1, QStringLiteral("ReciproqueThalesToolStripMenuItem"),
                             QStringLiteral("La &Réciproque")}},
            .launchers = {{QStringLiteral("Button8"),
                           QStringLiteral("La réciproque du théorème de Thalès"),
                           launcherCell(kGeometry, 0, 1)}},
            .create = createdAs<Form10>(),
        },
        {
            .className = QStringLiteral("Form4"),
            .title = QStringLiteral("Le théorème de pythagore"),
            .picture = QStringLiteral(":/pictures/form4.svg"),
            .helpPage = QStringLiteral("pythagore.html"),
            .menuEntries = {{kPythagorasMenu, 0,
                             QStringLiteral("TheoremePythagoreToolStripMenuItem"),
                             QStringLiteral("Le &Théoreme")}},
            .launchers = {{QStringLiteral("Button2"), QStringLiteral("Le théorème de Pythagore"),
                           launcherCell(kGeometry, 1, 0)}},
            .create = createdAs<Form4>(),
        },
        {
            .className = QStringLiteral("Form9"),
            .title = QStringLiteral("La réciproque du théorème de Pythagore"),
            .picture = QStringLiteral(":/pictures/form9.svg"),
            .helpPage = QStringLiteral("reciproque-pythagore.html"),
            .menuEntries = {{kPythagorasMenu, 1,
                             QStringLiteral("ReciproquePythagoreToolStripMenuItem"),
                             QStringLiteral("La &Réciproque")}},
            .launchers = {{QStringLiteral("Button7"),
                           QStringLiteral("La réciproque du théorème de Pythagore"),
                           launcherCell(kGeometry, 1, 1)}},
            .create = createdAs<Form9>(),
        },
        {
            .className = QStringLiteral("Form13"),
            .title = QStringLiteral("La trigonométrie dans un triangle rectangle"),
            .picture = QStringLiteral(":/pictures/form13.svg"),
            .helpPage = QStringLiteral("trigonometrie.html"),
            .menuEntries = {{kTrianglesMenu, 0, QStringLiteral("RectangleToolStripMenuItem"),
                             QStringLiteral("&Rectangle")}},
            .launchers = {{QStringLiteral("Button11"),
                           QStringLiteral("La trigonométrie dans un triangle rectangle"),
                           launcherCell(kGeometry, 2, 0)}},
            .create = createdAs<Form13>(),
        },
        {
            .className = QStringLiteral("Form12"),
            .title = QStringLiteral("La résolution dans un triangle quelconque"),
            .picture = QStringLiteral(":/pictures/form12.svg"),
            .helpPage = QStringLiteral("triangle-quelconque.html"),
            .menuEntries = {{kTrianglesMenu, 1, QStringLiteral("QuelconqueToolStripMenuItem"),
                             QStringLiteral("&Quelconque")}},
            .launchers = {{QStringLiteral("Button12"),
                           QStringLiteral("La résolution d'un triangle quelconque"),
                           launcherCell(kGeometry, 2, 1)}},
            .create = createdAs<Form12>(),
        },
    };
}
