/*
 * Describes the shape window to the rest of the program in a single descriptor: its texts, picture
 * and help page, the menu entry and launchers that refer to it, and how to create it.
 */
#include "shapes/windowdescriptors.h"

#include "shapes/form2.h"

// The list is built anew at each call and belongs to the caller. The class name is given twice, as
// text and as the type passed to createdAs, so a renaming must change both.
std::vector<WindowDescriptor> shapesWindows() {
    return {
        {
            .className = QStringLiteral("Form2"),
            .title = QStringLiteral("Calculs sur les formes géométriques"),
            .picture = QStringLiteral(":/pictures/form2.svg"),
            .helpPage = QStringLiteral("formes.html"),
            .menuEntries = {{QStringLiteral("CalculsGeometriquesToolStripMenuItem"), 3,
                             QStringLiteral("FormesGeometriquesToolStripMenuItem"),
                             QStringLiteral("&Calculs sur les formes géométriques")}},
            .launchers =
                {
                    {QStringLiteral("Button1"),
                     QStringLiteral("Multiples calculs sur les formes géométriques"),
                     launcherWide(LauncherSlot::Block::Geometry, 0)},
                    {QStringLiteral("Button6"), QStringLiteral("Les identités remarquables"),
                     launcherHidden(0)},
                },
            .create = createdAs<Form2>(),
        },
    };
}
