#pragma once

#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <optional>

// The geometry of the squared paper of the coordinate plane: one unit is 16 pixels, x grows to
// the right and y upwards, the origin falls on pixel (192 ; 208) of a 400 x 400 area.
namespace plot {

constexpr int kAreaSize = 400;
constexpr int kUnit = 16;
constexpr int kOriginColumn = 192;
constexpr int kOriginRow = 208;

// The pixel of a point: each coordinate rounded halves to even into a 32-bit whole number;
// beyond that range the overflow error.
QPoint pixelOf(double x, double y);

// The part of the segment inside `bounds`, or nothing when it misses them.
std::optional<QLineF> clipSegment(QPointF from, QPointF to, const QRectF& bounds);

} // namespace plot
