#include "plane/plot.h"

#include <QImage>
#include <QPainter>
#include <QPen>

namespace plot {

void paintGrid(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, kAreaSize, kAreaSize), kPaper);
    for (int i = kUnit; i <= kAreaSize - kUnit; i += kUnit) {
        painter.fillRect(QRect(i, 0, 1, kAreaSize), kGridLine);
        painter.fillRect(QRect(0, i, kAreaSize, 1), kGridLine);
    }
    // The shadow falls one pixel below and to the right of each axis.
    painter.fillRect(QRect(0, kHorizontalAxisRow + kAxisThickness, kAreaSize, 1), kAxisShadow);
    painter.fillRect(QRect(kVerticalAxisColumn + kAxisThickness, 0, 1, kAreaSize), kAxisShadow);
    painter.fillRect(QRect(0, kHorizontalAxisRow, kAreaSize, kAxisThickness), kAxis);
    painter.fillRect(QRect(kVerticalAxisColumn, 0, kAxisThickness, kAreaSize), kAxis);
    painter.restore();
}

void paintSegment(QPainter& painter, QPoint from, QPoint to, const QColor& color, int width) {
    // Cut the segment a little outside the area before painting: a point may lie anywhere in
    // the 32-bit range, far beyond what the raster engine's fixed-point coordinates hold. The
    // margin keeps the flat cut ends out of sight.
    const double margin = width + kUnit;
    const QRectF bounds(-margin, -margin, kAreaSize + 2 * margin, kAreaSize + 2 * margin);
    const std::optional<QLineF> visible = clipSegment(from, to, bounds);
    if (!visible)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawLine(*visible);
    painter.restore();
}

void paintPlot(QPainter& painter, const QImage& segments) {
    paintGrid(painter);
    // The segments may be drawn at a zoom: their image covers the paper, pixel for pixel.
    painter.drawImage(QRectF(0, 0, kAreaSize, kAreaSize), segments);
}

} // namespace plot
