/*
 * Makes the pictures resource available at run time; the macro must stay outside any namespace.
 */
#include "resources/pictures.h"

#include <QtGlobal>

void loadPictures() {
    Q_INIT_RESOURCE(pictures);
}
