// Packs the formula sheets of a folder into the container the shape window reads, the same way
// as the window's own packing command.
//
//   mathivo-pack-sheets SHEET_FOLDER CONTAINER
#include "shapes/sheetcontainer.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mathivo-pack-sheets SHEET_FOLDER CONTAINER\n");
        return 2;
    }
    if (!SheetContainer::packFolder(QString::fromLocal8Bit(argv[1]),
                                    QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "mathivo-pack-sheets: no sheet packed from %s into %s\n", argv[1],
                     argv[2]);
        return 1;
    }
    return 0;
}
