// Packs the formula sheets of a folder into the container the shape window reads, the same way
// as the window's own packing command.
//
//   mathivo-pack-sheets SHEET_FOLDER CONTAINER
#include "shapes/sheetcontainer.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: mathivo-pack-sheets SHEET_FOLDER CONTAINER\n");
        return 2;
    }
    if (!SheetContainer::packFolder(arguments[1], arguments[2])) {
        std::fprintf(stderr, "mathivo-pack-sheets: no sheet packed from %s into %s\n",
                     qPrintable(arguments[1]), qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
