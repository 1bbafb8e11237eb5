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

// The drawing, then its words, over `area` of the painter.
void renderOver(QPainter& painter, const QRectF& area, QSvgRenderer& drawing,
                const std::vector<PictureText>& texts) {
    drawing.render(&painter, area);
    const QRectF box = drawing.viewBoxF();
    if (texts.empty() || box.isEmpty())
        return;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width() / box.width(), area.height() / box.height());
    painter.translate(-box.topLeft());
    paintTexts(painter, texts);
    painter.restore();
}

// The picture over its underlay, `size` device-independent pixels at `ratio`, in the format of
// the surface it is shown on, so that the copied pixels are the ones drawing on that surface
// gives.
QImage drawnImage(QSvgRenderer& drawing, const std::vector<PictureText>& texts, QSize size,
                  qreal ratio, const QBrush& underlay, const QFont& font) {
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QImage image(pixels, underlay.isOpaque() ? QImage::Format_RGB32
                                             : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The letters the drawing keeps start from the painter's font, as on the widget's own painter.
    painter.setFont(font);
    const QRectF area(QPointF(0, 0), size);
    if (underlay.style() != Qt::NoBrush)
        painter.fillRect(area, underlay);
    renderOver(painter, area, drawing, texts);
    return image;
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
    if (prepared_.valid())
        prepared_.wait();
    prepared_ = {};
    PicturePart part = pictureWords(svg);
    renderer_->load(part.drawing);
    drawsLetters_ = part.drawing.contains("<text");
    drawingSvg_ = std::move(part.drawing);
    texts_ = std::move(part.texts);
    image_ = QImage();
}

bool RenderedPicture::sameLook(const Look& a, const Look& b) const {
    return a.pixels == b.pixels && a.ratio == b.ratio && a.underlay == b.underlay &&
           (!drawsLetters_ || a.font == b.font);
}

void RenderedPicture::prepare(QSize size, qreal ratio, const QBrush& underlay, const QFont& font) {
    if (!isValid() || prepared_.valid())
        return;
    preparedLook_ = {(QSizeF(size) * ratio).toSize(), ratio, underlay, font};
    // The thread reads its own copies: the drawing parsed anew, the font made from its
    // description (a font's resolved engines belong to the thread that uses them).
    prepared_ = std::async(std::launch::async, [svg = drawingSvg_, texts = texts_, size, ratio,
                                                underlay, fontText = font.toString()] {
        QSvgRenderer drawing(svg);
        QFont font;
        font.fromString(fontText);
        return drawnImage(drawing, texts, size, ratio, underlay, font);
    });
}

bool RenderedPicture::isValid() const { return renderer_->isValid(); }

void RenderedPicture::render(QPainter& painter, const QRectF& area) const {
    renderOver(painter, area, *renderer_, texts_);
}

const QImage& RenderedPicture::image(QSize size, qreal ratio, const QBrush& underlay,
                                     const QFont& font) {
    const Look wanted{(QSizeF(size) * ratio).toSize(), ratio, underlay, font};
    if (prepared_.valid()) {
        QImage ready = prepared_.get();
        if (sameLook(preparedLook_, wanted)) {
            image_ = std::move(ready);
            look_ = preparedLook_;
        }
    }
    if (!image_.isNull() && sameLook(look_, wanted))
        return image_;
    look_ = wanted;
    image_ = drawnImage(*renderer_, texts_, size, ratio, underlay, font);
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
