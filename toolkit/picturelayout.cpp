/*
 * Turns the elements of an SVG picture into rectangles for widgets. A window gets a holder with
 * its layout; the lookups climb from a widget through its parents to the nearest holder and ask
 * that layout for an element by id.
 */
#include "toolkit/picturelayout.h"

#include "toolkit/windowpart.h"
#include "toolkit/zoom.h"

#include <QSvgRenderer>
#include <QWidget>
#include <QtDebug>

// Kept as a child of the window it lays out, so it lives and dies with it.
class PictureLayoutHolder : public QObject {
public:
    PictureLayoutHolder(QWidget* window, const QSvgRenderer* picture, double scale)
        : QObject(window), layout(picture, scale) {}
    PictureLayout layout;
};

void PictureLayout::attach(QWidget* window, const QSvgRenderer* picture, double scale) {
    // The old holder goes first, so the window has just one. Pointers that of() gave to its layout
    // are invalid from here on.
    delete partOf<PictureLayoutHolder>(window);
    new PictureLayoutHolder(window, picture, scale);
}

const PictureLayout* PictureLayout::of(const QWidget* widget) {
    const PictureLayoutHolder* holder = partAbove<PictureLayoutHolder>(widget);
    return holder ? &holder->layout : nullptr;
}

QSize PictureLayout::pictureSize() const {
    return renderer_->viewBoxF().size().toSize();
}

bool PictureLayout::has(const QString& id) const {
    return renderer_->isValid() && renderer_->elementExists(id);
}

QRect PictureLayout::normalPlace(const QString& id) const {
    if (!has(id))
        return QRect();
    // boundsOnElement leaves out the transforms of the parent groups; transformForElement supplies
    // them.
    const QRectF bounds =
        renderer_->transformForElement(id).mapRect(renderer_->boundsOnElement(id));
    const QRectF view = renderer_->viewBoxF();
    // The viewBox may not start at zero: with view.x() at 10, an element at 34.6 gets x = 25.
    return QRect(qRound(bounds.x() - view.x()), qRound(bounds.y() - view.y()),
                 qRound(bounds.width()), qRound(bounds.height()));
}

QRect PictureLayout::place(const QString& id) const {
    // Scales the rounded rectangle, not the exact one: a width of 10.4 at scale 2 starts from 10.
    return has(id) ? Zoom::scaledRect(normalPlace(id), scale_) : QRect();
}

namespace {
// The widget that owns the layout is the first ancestor (or the widget itself) holding one.
const QWidget* ownerOf(const QWidget* widget) {
    const QWidget* owner = widget;
    while (owner && !partOf<PictureLayoutHolder>(owner))
        owner = owner->parentWidget();
    return owner;
}

// The two warnings tell a window without a picture from a picture without the element; both give
// null.
const PictureLayout* layoutPlacing(const QWidget* parent, const QString& name) {
    const QWidget* owner = ownerOf(parent);
    if (!owner) {
        qWarning("no picture lays out %s", qPrintable(name));
        return nullptr;
    }
    const PictureLayout* layout = PictureLayout::of(owner);
    if (!layout->has(name)) {
        qWarning("the picture has no place for %s", qPrintable(name));
        return nullptr;
    }
    return layout;
}
} // namespace

QRect normalPlaceInPicture(QWidget* parent, const QString& name) {
    const PictureLayout* layout = layoutPlacing(parent, name);
    return layout ? layout->normalPlace(name) : QRect();
}

// Sums the current positions up to the owner, so the result changes when a widget between them
// moves. A null widget, or one with no layout above it, gives (0, 0), which shifts nothing.
QPoint offsetInPicture(const QWidget* widget) {
    const QWidget* owner = widget ? ownerOf(widget) : nullptr;
    return owner ? widget->mapTo(owner, QPoint(0, 0)) : QPoint();
}
