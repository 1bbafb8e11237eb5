#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

// The part of a window's picture (SVG) that shows within a rectangle of it: the drawing's
// top-level elements that lie outside are left out, the definitions kept. A figure on a page
// then holds only what it shows: no text hidden under its clip, a smaller file. Its words are
// taken out of the drawing to be painted as text (the SVG renderer draws words as outlines,
// which a PDF reader can neither select nor find).
struct PictureText {
    QPointF baseline; // where the text's anchor lies, in the picture's coordinates
    QString text;
    QString family;
    double size = 16; // pixels of the picture
    bool bold = false, italic = false;
    QColor colour = Qt::black;
    Qt::AlignmentFlag anchor = Qt::AlignLeft; // start, middle, end
};

struct PicturePart {
    QByteArray drawing; // the SVG without its words
    std::vector<PictureText> texts;
};

PicturePart pictureWithin(const QByteArray& svg, const QRectF& area);

// The words over the drawing, in the picture's coordinates.
void paintTexts(QPainter& painter, const std::vector<PictureText>& texts);
