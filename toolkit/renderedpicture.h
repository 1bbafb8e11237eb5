#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>

class QPainter;
class QSvgRenderer;

// A picture shown on screen, drawn once at the size and pixel ratio it is shown at and copied
// from then on: a repaint (a box typed in, a label written, a grab of the window) does not lay
// out every path and letter of the picture again. A painter that does not paint pixels one to one
// (a PDF page, a copy at another scale) gets the picture drawn afresh, as vectors.
class RenderedPicture {
public:
    explicit RenderedPicture(QSvgRenderer* renderer) : renderer_(renderer) {}

    // The picture over `target` (the widget's rectangle, in its own coordinates). `underlay` is
    // what lies under it there: the widget's background, or transparent where the window shows
    // what is behind it.
    void paint(QPainter& painter, const QRect& target, const QBrush& underlay);
    // The picture over its underlay, `size` device-independent pixels at `ratio`, its texts
    // starting from `font` (the widget's).
    const QImage& image(QSize size, qreal ratio, const QBrush& underlay, const QFont& font);

private:
    QSvgRenderer* renderer_;
    QBrush underlay_;
    QFont font_;
    QImage image_;
};
