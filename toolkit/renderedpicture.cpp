#include "toolkit/renderedpicture.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace {

QByteArray contentsOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

RenderedPicture::RenderedPicture(const QString& picture, QObject* owner)
    : RenderedPicture(owner, contentsOf(picture)) {}

RenderedPicture::RenderedPicture(QObject* owner, const QByteArray& svg)
    : renderer_(new QSvgRenderer(owner)) {
    take(svg);
}

bool RenderedPicture::load(const QString& picture) {
    take(contentsOf(picture));
    return isValid();
}

void RenderedPicture::take(const QByteArray& svg) {
    PicturePart part = pictureWords(svg);
    renderer_->load(part.drawing);
    texts_ = std::move(part.texts);
    image_ = QImage();
}

bool RenderedPicture::isValid() const { return renderer_->isValid(); }

void RenderedPicture::render(QPainter& painter, const QRectF& area) const {
    renderer_->render(&painter, area);
    const QRectF box = renderer_->viewBoxF();
    if (texts_.empty() || box.isEmpty())
        return;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / box.width(), area.height() / box.height());
    painter.translate(-box.topLeft());
    paintTexts(painter, texts_);
    painter.restore();
}

const QImage& RenderedPicture::image(QSize size, qreal ratio, const QBrush& underlay,
                                     const QFont& font) {
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (!image_.isNull() && image_.size() == pixels && image_.devicePixelRatio() == ratio &&
        underlay_ == underlay && font_ == font)
        return image_;
    underlay_ = underlay;
    font_ = font;
    // The format of the surface the picture is shown on, so that the copied pixels are the ones
    // drawing on that surface gives.
    const bool opaque = underlay.isOpaque();
    image_ = QImage(pixels, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    // The letters the drawing keeps start from the painter's font, as on the widget's own painter.
    painter.setFont(font);
    const QRectF area(QPointF(0, 0), size);
    if (underlay.style() != Qt::NoBrush)
        painter.fillRect(area, underlay);
    render(painter, area);
    return image_;
}

void RenderedPicture::paint(QPainter& painter, const QRect& target, const QBrush& underlay) {
    // One to one: the device's own pixel ratio, shifted by whole pixels.
    const qreal ratio = painter.device()->devicePixelRatio();
    const QTransform t = painter.deviceTransform();
    const bool oneToOne = painter.paintEngine() &&
                          painter.paintEngine()->type() == QPaintEngine::Raster &&
                          t.type() <= QTransform::TxScale && t.m11() == ratio && t.m22() == ratio &&
                          t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy());
    if (!oneToOne) {
        render(painter, QRectF(target));
        return;
    }
    painter.drawImage(target.topLeft(), image(target.size(), ratio, underlay, painter.font()));
}
