#include "toolkit/picturelayout.h"

#include "toolkit/windowpart.h"
#include "toolkit/zoom.h"

#include <QSvgRenderer>
#include <QWidget>
#include <QtDebug>

// Kept as a child of the window it lays out, so it lives and dies with it.
class PictureLayoutHolder : public QObject {
public:
    PictureLayoutHolder(QWidget* window, const QString& picture, double scale)
        : QObject(window), layout(new QSvgRenderer(picture, this), scale) {}
    PictureLayout layout;
};

void PictureLayout::attach(QWidget* window, const QString& picture, double scale) {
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

QRect PictureLayout::place(const QString& id) const {
    if (!has(id))
        return QRect();
    const QRectF bounds =
        renderer_->transformForElement(id).mapRect(renderer_->boundsOnElement(id));
    const QRectF view = renderer_->viewBoxF();
    const QRect normal(qRound(bounds.x() - view.x()), qRound(bounds.y() - view.y()),
                       qRound(bounds.width()), qRound(bounds.height()));
    return Zoom::scaledRect(normal, scale_);
}

QRect placeInPicture(QWidget* parent, const QString& name) {
    // The widget that owns the layout is the first ancestor (or the parent) holding one.
    QWidget* owner = parent;
    while (owner && !partOf<PictureLayoutHolder>(owner))
        owner = owner->parentWidget();
    if (!owner) {
        qWarning("no picture lays out %s", qPrintable(name));
        return QRect();
    }
    const PictureLayout* layout = PictureLayout::of(owner);
    if (!layout->has(name)) {
        qWarning("the picture has no place for %s", qPrintable(name));
        return QRect();
    }
    return layout->place(name).translated(-parent->mapTo(owner, QPoint(0, 0)));
}
