#include "toolkit/renderedpicture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

// Letters, a slanted line and a curve: the edges where a copy at the wrong scale would show.
const QByteArray kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">)"
    R"(<rect x="20" y="20" width="260" height="160" rx="18" fill="#e6eef9"/>)"
    R"(<line x1="30" y1="170" x2="270" y2="40" stroke="#1f3f7a" stroke-width="2.2"/>)"
    R"(<circle cx="80" cy="120" r="31.5" fill="none" stroke="#b03030" stroke-width="1.6"/>)"
    R"(<text x="150" y="70" font-family="DejaVu Sans" font-size="26" text-anchor="middle")"
    R"( font-weight="bold" fill="#1f3f7a">Thalès</text></svg>)";

struct Surface {
    QSize size;
    qreal ratio;
    qreal scale; // the painter's own scale, as a copy at another size or a page uses
    QBrush underlay;
};

QImage blank(const Surface& s) {
    QImage image((QSizeF(s.size) * s.ratio * s.scale).toSize(),
                 s.underlay.isOpaque() ? QImage::Format_RGB32
                                       : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(s.ratio);
    image.fill(s.underlay.isOpaque() ? s.underlay.color() : QColor(Qt::transparent));
    return image;
}

QImage drawnDirectly(QSvgRenderer& renderer, const Surface& s) {
    QImage image = blank(s);
    QPainter painter(&image);
    painter.scale(s.scale, s.scale);
    renderer.render(&painter, QRectF(QPointF(0, 0), s.size));
    return image;
}

QImage drawnThrough(RenderedPicture& picture, const Surface& s) {
    QImage image = blank(s);
    QPainter painter(&image);
    painter.scale(s.scale, s.scale);
    picture.paint(painter, QRect(QPoint(0, 0), s.size), s.underlay);
    return image;
}

} // namespace

// Whatever the surface, the pixels are those of drawing the picture there: copied on screen,
// drawn afresh at another scale, drawn anew at a new size (the zoom), over white or over nothing.
TEST(RenderedPicture, GivesThePixelsOfDrawingThePictureOnEverySurface) {
    QSvgRenderer renderer(kPicture);
    ASSERT_TRUE(renderer.isValid());
    RenderedPicture picture(&renderer);
    const QBrush white(Qt::white), none(Qt::transparent);
    const Surface surfaces[] = {
        {{300, 200}, 1, 1, white},  {{300, 200}, 1, 1, white}, // the second one from the copy
        {{300, 200}, 1, 2, white},                             // a copy at twice the size
        {{300, 200}, 2, 1, white},                             // a screen of ratio 2
        {{450, 300}, 1, 1, white},                             // zoomed
        {{300, 200}, 1, 1, none},                              // a frameless window
        {{300, 200}, 1, 1.5, none},
    };
    for (const Surface& s : surfaces) {
        SCOPED_TRACE(testing::Message()
                     << s.size.width() << "x" << s.size.height() << " ratio " << s.ratio
                     << " scale " << s.scale << " opaque " << s.underlay.isOpaque());
        EXPECT_EQ(drawnThrough(picture, s), drawnDirectly(renderer, s));
    }
}

// The frameless window's outline is cut from the same pixels it then shows.
TEST(RenderedPicture, ImageIsThePictureOverItsUnderlay) {
    QSvgRenderer renderer(kPicture);
    RenderedPicture picture(&renderer);
    const Surface s{{300, 200}, 1, 1, QBrush(Qt::transparent)};
    const QImage& image = picture.image(s.size, 1, s.underlay, QFont());
    EXPECT_EQ(image, drawnDirectly(renderer, s));
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(image.pixel(150, 100)), 255);
}
