#pragma once

#include "plane/plotgeometry.h"

#include <QColor>
#include <QString>
#include <array>

class QImage;
class QPainter;

// How the squared paper of the coordinate plane and its segments look.
namespace plot {

// The axes stand where the squared paper has always had them, two pixels thick: rows 207 and
// 208, columns 190 and 191.
constexpr int kHorizontalAxisRow = 207;
constexpr int kVerticalAxisColumn = 190;
constexpr int kAxisThickness = 2;

inline const QColor kPaper(255, 255, 255);
inline const QColor kGridLine(150, 181, 255);
inline const QColor kAxis(139, 0, 0);
inline const QColor kAxisShadow(0, 0, 0, 38);

// The colours a segment can take, in the order of the lists.
struct SegmentColor {
    QString name;
    QColor color;
};
inline const std::array<SegmentColor, 8> kSegmentColors = {{
    {QStringLiteral("Jaune"), QColor(255, 255, 0)},
    {QStringLiteral("Orange"), QColor(255, 165, 0)},
    {QStringLiteral("Rouge"), QColor(255, 0, 0)},
    {QStringLiteral("Vert"), QColor(0, 128, 0)},
    {QStringLiteral("Bleu"), QColor(0, 0, 255)},
    {QStringLiteral("Cyan"), QColor(0, 255, 255)},
    {QStringLiteral("Violet"), QColor(128, 0, 128)},
    {QStringLiteral("Noir"), QColor(0, 0, 0)},
}};
constexpr int kBlackEntry = 7;

// The width box offers 1 to 8 pixels; entry k is k + 1 pixels, no entry one pixel.
constexpr int kWidthCount = 8;
constexpr int lineWidthOf(int entry) {
    return entry < 0 ? 1 : entry + 1;
}

// The bare squared paper, painted on the 400 x 400 square at the painter's origin.
void paintGrid(QPainter& painter);
// One segment between two pixels, `width` pixels wide and centred on the line between them,
// its ends cut flat; only what crosses the area shows.
void paintSegment(QPainter& painter, QPoint from, QPoint to, const QColor& color, int width);
// The paper with the segments drawn so far laid over it (an image of the paper at any size).
void paintPlot(QPainter& painter, const QImage& segments);

} // namespace plot
