/*
 * Keeps a control's normal look in a child object and works out the shown font and geometry from
 * it. The place setters store a value, then show the whole look through showNormalLook, which a
 * zoom can call with its own factor. Each showing starts from the stored values, so rounding does
 * not pile up over several zooms.
 */
#include "toolkit/normallook.h"

#include "toolkit/picturelayout.h"
#include "toolkit/windowpart.h"
#include "toolkit/zoom.h"

#include <QWidget>

namespace {

// Kept as a child of the control it describes, so it lives and dies with it.
class NormalLookHolder : public QObject {
public:
    explicit NormalLookHolder(QWidget* control) : QObject(control) {}
    NormalLook look;
};

NormalLookHolder* holderOf(const QWidget* control) {
    return partOf<NormalLookHolder>(control);
}

NormalLook& lookOf(QWidget* control) {
    NormalLookHolder* holder = holderOf(control);
    if (!holder)
        holder = new NormalLookHolder(control);
    return holder->look;
}

// A QFont is sized in points or in pixels and gives -1 for the other, so the font keeps its unit.
QFont zoomedFont(QFont font, double factor) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(Zoom::zoomedPoints(font.pointSizeF(), factor));
    else if (font.pixelSize() > 0)
        font.setPixelSize(Zoom::zoomedPixels(font.pixelSize(), factor));
    return font;
}

// Needs look.place to be set. The parent's offset is read as it is now, so a parent must move
// before its children: a place scaled to (200, 100) under a parent at (40, 20) becomes (160, 80).
QRect zoomedPlace(const QWidget* control, const NormalLook& look, double factor) {
    const QRect place = Zoom::scaledRect(*look.place, factor);
    // Scaled as the picture's own places are, then into the parent's coordinates as they are.
    return look.placeInPicture ? place.translated(-offsetInPicture(control->parentWidget()))
                               : place;
}

} // namespace

const NormalLook* normalLookOf(const QWidget* control) {
    const NormalLookHolder* holder = holderOf(control);
    return holder ? &holder->look : nullptr;
}

void setNormalFont(QWidget* control, const QFont& normal) {
    lookOf(control).font = normal;
    control->setFont(zoomedFont(normal, Zoom::factor()));
}

void setNormalPlace(QWidget* control, const QRect& normal) {
    NormalLook& look = lookOf(control);
    look.place = normal;
    look.placeInPicture = false;
    showNormalLook(control, Zoom::factor());
}

void setNormalPlaceInPicture(QWidget* control, const QRect& normal) {
    NormalLook& look = lookOf(control);
    look.place = normal;
    look.placeInPicture = true;
    showNormalLook(control, Zoom::factor());
}

// Clearing the flag on a control without a look creates no holder, as false is already the
// default.
void setHoldsComputedValue(QWidget* control, bool holds) {
    if (holds || normalLookOf(control))
        lookOf(control).holdsComputedValue = holds;
}

void showNormalLook(QWidget* control, double factor) {
    const NormalLook* look = normalLookOf(control);
    if (!look)
        return;
    if (look->font)
        control->setFont(zoomedFont(*look->font, factor));
    if (look->place) {
        const QRect place = zoomedPlace(control, *look, factor);
        // Equal limits mean a fixed size. It must change first, or setGeometry would be held to
        // the old size.
        if (control->minimumSize() == control->maximumSize())
            control->setFixedSize(place.size());
        control->setGeometry(place);
    }
}
