#pragma once

#include "toolkit/picturepart.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <future>

class QObject;
class QPainter;
class QSvgRenderer;

// A picture shown on screen, drawn once at the size and pixel ratio it is shown at and copied
// from then on: a repaint (a box typed in, a label written, a grab of the window) does not lay
// out every path and letter of the picture again. A painter that does not paint pixels one to one
// (a PDF page, a copy at another scale) gets the picture drawn afresh, as vectors. Its words are
// painted as text over the drawing (`picturepart.h`): on screen through the glyph cache, in a
// file as text one can select.
class RenderedPicture {
public:
    // The SVG file `picture`, read and parsed once; the renderer is a child of `owner`.
    RenderedPicture(const QString& picture, QObject* owner);
    // The picture given as its SVG text (none: an empty picture, not valid).
    explicit RenderedPicture(QObject* owner, const QByteArray& svg = {});
    // Another picture in its place; whether it can be drawn.
    bool load(const QString& picture);

    // The picture without its words: its size, and its elements' places.
    const QSvgRenderer& drawing() const { return *renderer_; }
    bool isValid() const;

    // The picture over `target` (the widget's rectangle, in its own coordinates). `underlay` is
    // what lies under it there: the widget's background, or transparent where the window shows
    // what is behind it.
    void paint(QPainter& painter, const QRect& target, const QBrush& underlay);
    // The picture over its underlay, `size` device-independent pixels at `ratio`, the texts it
    // still draws itself starting from `font` (the widget's).
    const QImage& image(QSize size, qreal ratio, const QBrush& underlay, const QFont& font);
    // Starts drawing that image in a thread of its own, for a first paint to come: the window
    // builds its controls meanwhile. The paint takes it if it asks for the same image, and
    // draws afresh otherwise.
    void prepare(QSize size, qreal ratio, const QBrush& underlay, const QFont& font);

private:
    // The drawing, then its words, over `area` of the painter.
    void render(QPainter& painter, const QRectF& area) const;
    void take(const QByteArray& svg);

    // What an image is drawn for.
    struct Look {
        QSize pixels;
        qreal ratio = 1;
        QBrush underlay;
        QFont font;
    };
    bool sameLook(const Look& a, const Look& b) const;

    QSvgRenderer* renderer_;
    QByteArray drawingSvg_;
    std::vector<PictureText> texts_;
    bool drawsLetters_ = false; // whether the drawing kept words of its own
    Look look_;
    QImage image_;
    Look preparedLook_;
    std::future<QImage> prepared_;
};
