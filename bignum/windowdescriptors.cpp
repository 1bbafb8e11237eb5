/*
 * Builds a list holding one descriptor, which ties the class name Form17 to its title, picture,
 * help page, menu entry, launcher button and the factory that creates the window.
 */
#include "bignum/windowdescriptors.h"

#include "bignum/form17.h"

std::vector<WindowDescriptor> bignumWindows() {
    // The list is built anew on each call and returned by value, so the caller owns its copy.
    return {
        {
            .className = QStringLiteral("Form17"),
            .title = QStringLiteral("Opérations sur les grands nombres"),
            .picture = QStringLiteral(":/pictures/form17.svg"),
            .helpPage = QStringLiteral("grands-nombres.html"),
            .menuEntries = {{QStringLiteral("CalculsNumeriquesToolStripMenuItem"), 7,
                             QStringLiteral("OperationsSimplesToolStripMenuItem"),
                             QStringLiteral("&Opérations simples")}},
            .launchers = {{QStringLiteral("Button18"),
                           QStringLiteral("Opération simple pour de très grands nombres"),
                           launcherWide(LauncherSlot::Block::Numeric, 1)}},
            .create = createdAs<Form17>(),
        },
    };
}
