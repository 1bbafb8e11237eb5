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

// The picture drawn afresh as vectors: its drawing, then its words as text.
QImage drawnDirectly(const QByteArray& svg, const Surface& s) {
    const PicturePart part = pictureWords(svg);
    QSvgRenderer drawing(part.drawing);
    QImage image = blank(s);
    QPainter painter(&image);
    painter.scale(s.scale, s.scale);
    drawing.render(&painter, QRectF(QPointF(0, 0), s.size));
    painter.scale(s.size.width() / drawing.viewBoxF().width(),
                  s.size.height() / drawing.viewBoxF().height());
    paintTexts(painter, part.texts);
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
    QObject owner;
    RenderedPicture picture(&owner, kPicture);
    ASSERT_TRUE(picture.isValid());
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
        EXPECT_EQ(drawnThrough(picture, s), drawnDirectly(kPicture, s));
    }
}

// The frameless window's outline is cut from the same pixels it then shows.
TEST(RenderedPicture, ImageIsThePictureOverItsUnderlay) {
    QObject owner;
    RenderedPicture picture(&owner, kPicture);
    const Surface s{{300, 200}, 1, 1, QBrush(Qt::transparent)};
    const QImage& image = picture.image(s.size, 1, s.underlay, QFont());
    EXPECT_EQ(image, drawnDirectly(kPicture, s));
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(image.pixel(150, 100)), 255);
}

namespace {

// The rectangle of the pixels a picture of words on white inks, in device-independent pixels.
QRectF inked(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    const qreal r = image.devicePixelRatio();
    return QRectF(ink.x() / r, ink.y() / r, ink.width() / r, ink.height() / r);
}

QByteArray wordsPicture(const char* inside) {
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="120" )"
                      R"(viewBox="0 0 300 120" font-family="DejaVu Sans">)") +
           inside + "</svg>";
}

} // namespace

// The words painted as text land where the picture's renderer draws them, at their size and
// colour, whatever their anchor and their group's moves and scales, at every zoom and pixel
// ratio; a word the painter cannot place (a turned group, a gradient) stays in the drawing.
TEST(RenderedPicture, PaintsTheWordsWhereThePictureDrawsThem) {
    const struct {
        const char* name;
        const char* words;
        bool asText;
    } pictures[] = {
        {"middle", R"w(<text x="150" y="60" font-size="26" text-anchor="middle" )w"
                   R"w(font-weight="bold" fill="#1f3f7a">Réciproque de Thalès</text>)w",
         true},
        {"end", R"w(<text x="280" y="100" font-size="15" text-anchor="end" )w"
                R"w(font-style="italic" fill="#000000">AC² = 25 ^ 0.5</text>)w",
         true},
        {"start in a moved and scaled group",
         R"w(<g transform="translate(26 10) scale(1.6)" fill="#202020"><text x="10" y="34" )w"
         R"w(font-size="22" font-weight="bold">M(2;3)</text></g>)w",
         true},
        {"turned", R"w(<g transform="rotate(10)"><text x="60" y="40" font-size="20">ABC</text></g>)w",
         false},
    };
    const Surface surfaces[] = {
        {{300, 120}, 1, 1, QBrush(Qt::white)},
        {{450, 180}, 1, 1, QBrush(Qt::white)},   // zoomed to 150
        {{300, 120}, 2, 1, QBrush(Qt::white)},   // a screen of ratio 2
        {{300, 120}, 1, 1.5, QBrush(Qt::white)}, // drawn afresh, as on a page
    };
    for (const auto& p : pictures) {
        const QByteArray svg = wordsPicture(p.words);
        EXPECT_EQ(pictureWords(svg).texts.size(), p.asText ? 1u : 0u) << p.name;
        QSvgRenderer outlines(svg);
        QObject owner;
        RenderedPicture picture(&owner, svg);
        for (const Surface& s : surfaces) {
            SCOPED_TRACE(testing::Message() << p.name << ", " << s.size.width() << " wide, ratio "
                                            << s.ratio << ", scale " << s.scale);
            QImage expected = blank(s);
            {
                QPainter painter(&expected);
                painter.scale(s.scale, s.scale);
                outlines.render(&painter, QRectF(QPointF(0, 0), s.size));
            }
            const QRectF want = inked(expected), got = inked(drawnThrough(picture, s));
            ASSERT_FALSE(want.isEmpty());
            const double slack = 1.5;
            EXPECT_NEAR(got.left(), want.left(), slack);
            EXPECT_NEAR(got.right(), want.right(), slack);
            EXPECT_NEAR(got.top(), want.top(), slack);
            EXPECT_NEAR(got.bottom(), want.bottom(), slack);
        }
    }
}

// A picture drawn ahead in a thread of its own is the one the paint would draw; one drawn ahead
// for another size, ratio or underlay is left, and the paint draws its own.
TEST(RenderedPicture, TakesTheImageDrawnAheadOnlyForTheSameLook) {
    const QBrush white(Qt::white), none(Qt::transparent);
    const struct {
        const char* name;
        Surface ahead, painted;
    } cases[] = {
        {"the same", {{300, 200}, 1, 1, white}, {{300, 200}, 1, 1, white}},
        {"zoomed before the paint", {{300, 200}, 1, 1, white}, {{450, 300}, 1, 1, white}},
        {"another ratio", {{300, 200}, 1, 1, white}, {{300, 200}, 2, 1, white}},
        {"another underlay", {{300, 200}, 1, 1, white}, {{300, 200}, 1, 1, none}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QObject owner;
        RenderedPicture picture(&owner, kPicture);
        picture.prepare(c.ahead.size, c.ahead.ratio, c.ahead.underlay, QFont());
        EXPECT_EQ(drawnThrough(picture, c.painted), drawnDirectly(kPicture, c.painted));
    }
}

// The windows' drawing is their picture as written, the words painted as text cut out and
// nothing else changed: comments, accents, a word the painter leaves to the drawing.
TEST(PictureWords, CutsTheWordsOutOfThePictureAsWritten) {
    const QByteArray head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" "
        "viewBox=\"0 0 200 100\">\n  <!-- the heading -->\n  ";
    const QByteArray heading = "<text x=\"100\" y=\"30\" font-size=\"20\" text-anchor=\"middle\" "
                               "fill=\"#1f3f7a\">Réciproque</text>";
    const QByteArray middle = "\n  <g font-weight=\"bold\"><line x1=\"0\" y1=\"50\" x2=\"200\" "
                              "y2=\"50\" stroke=\"#000\"/>";
    const QByteArray point = "<text x=\"10\" y=\"70\">É</text>";
    const QByteArray tail = "</g>\n  <g transform=\"rotate(30)\"><text x=\"5\" y=\"5\">B</text>"
                            "</g>\n</svg>\n";
    const PicturePart part = pictureWords(head + heading + middle + point + tail);
    EXPECT_EQ(part.drawing, head + middle + tail);
    ASSERT_EQ(part.texts.size(), 2u);
    EXPECT_EQ(part.texts[0].text, QStringLiteral("Réciproque"));
    EXPECT_EQ(part.texts[0].anchor, Qt::AlignHCenter);
    EXPECT_EQ(part.texts[1].text, QStringLiteral("É"));
    EXPECT_TRUE(part.texts[1].bold);
}
