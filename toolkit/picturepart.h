#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;

// A picture's words (SVG `text`) taken out of its drawing, to be painted as text: the SVG
// renderer draws each word as filled outlines, slow to draw on screen and neither selectable
// nor searchable in a PDF. A word whose look the painter cannot give (a gradient, a stroke,
// spacing, a rotated or skewed group) stays in the drawing.
struct PictureText {
    QPointF baseline; // where the text's anchor lies, in its own coordinates
    QTransform transform; // its own coordinates to the picture's: its groups' moves and scales
    QString text;
    QString family;
    double size = 16; // pixels of its own coordinates
    bool bold = false, italic = false;
    QColor colour = Qt::black;
    Qt::AlignmentFlag anchor = Qt::AlignLeft; // start, middle, end
};

struct PicturePart {
    QByteArray drawing; // the SVG without its words
    std::vector<PictureText> texts;
};

// The whole picture, its words taken out.
PicturePart pictureWords(const QByteArray& svg);

// The part of a picture that shows within a rectangle of it: the drawing's top-level elements
// that lie outside are left out, the definitions kept, the words taken out. A figure on a page
// then holds only what it shows: no text hidden under its clip, a smaller file.
PicturePart pictureWithin(const QByteArray& svg, const QRectF& area);

// The words over the drawing, the painter in the picture's coordinates, at whatever scale.
void paintTexts(QPainter& painter, const std::vector<PictureText>& texts);
