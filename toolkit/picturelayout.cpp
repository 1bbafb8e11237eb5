#include "toolkit/picturelayout.h"

#include "toolkit/zoom.h"

#include <QSvgRenderer>
#include <QWidget>
#include <QtDebug>

// Kept as a child of the window it lays out, so it lives and dies with it.
class PictureLayoutHolder : public QObject {
public:
    PictureLayoutHolder(QWidget* window, const QString& picture, double scale)
        : QObject(window), layout(new QSvgRenderer(picture, this), scale) {
        setObjectName(QStringLiteral("pictureLayout"));
    }
    PictureLayout layout;
};

namespace {
// The holder has no meta-object of its own, so it is found by name, not by qobject_cast.
PictureLayoutHolder* holderOf(const QWidget* widget) {
    return dynamic_cast<PictureLayoutHolder*>(
        widget->findChild<QObject*>(QStringLiteral("pictureLayout"), Qt::FindDirectChildrenOnly));
}
} // namespace

void PictureLayout::attach(QWidget* window, const QString& picture, double scale) {
    delete holderOf(window);
    new PictureLayoutHolder(window, picture, scale);
}

const PictureLayout* PictureLayout::of(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (PictureLayoutHolder* holder = holderOf(w))
            return &holder->layout;
    return nullptr;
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
    const QRectF bounds =
        renderer_->transformForElement(id).mapRect(renderer_->boundsOnElement(id));
    const QRectF view = renderer_->viewBoxF();
    return QRect(qRound(bounds.x() - view.x()), qRound(bounds.y() - view.y()),
                 qRound(bounds.width()), qRound(bounds.height()));
}

QRect PictureLayout::place(const QString& id) const {
    return has(id) ? Zoom::scaledRect(normalPlace(id), scale_) : QRect();
}

namespace {
// The widget that owns the layout is the first ancestor (or the widget itself) holding one.
const QWidget* ownerOf(const QWidget* widget) {
    const QWidget* owner = widget;
    while (owner && !holderOf(owner))
        owner = owner->parentWidget();
    return owner;
}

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

QPoint offsetInPicture(const QWidget* widget) {
    const QWidget* owner = widget ? ownerOf(widget) : nullptr;
    return owner ? widget->mapTo(owner, QPoint(0, 0)) : QPoint();
}
