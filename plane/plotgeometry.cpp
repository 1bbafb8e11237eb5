/*
 * Converts points of the plane to pixels of the paper and cuts segments to a rectangle.
 */
#include "plane/plotgeometry.h"

#include "common/conversions.h"

#include <algorithm>

namespace plot {

QPoint pixelOf(double x, double y) {
    // Rows grow downwards, hence the subtraction: (2 ; 3) gives column 192 + 32 = 224 and row 208
    // - 48 = 160.
    return QPoint(ToInteger(kOriginColumn + kUnit * x), ToInteger(kOriginRow - kUnit * y));
}

std::optional<QLineF> clipSegment(QPointF from, QPointF to, const QRectF& bounds) {
    // Liang-Barsky: keep the range [enter, leave] of the parameter along the segment.
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    double enter = 0, leave = 1;
    const auto keep = [&](double p, double q) {
        // The segment runs parallel to this edge, or is a single point: it is kept or rejected
        // whole by its side.
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        // Negative p crosses the edge inwards and can only raise enter; positive p goes outwards
        // and lowers leave.
        if (p < 0) {
            if (t > leave)
                return false;
            enter = std::max(enter, t);
        } else {
            if (t < enter)
                return false;
            leave = std::min(leave, t);
        }
        return true;
    };
    if (!keep(-dx, from.x() - bounds.left()) || !keep(dx, bounds.right() - from.x()) ||
        !keep(-dy, from.y() - bounds.top()) || !keep(dy, bounds.bottom() - from.y()))
        return std::nullopt;
    return QLineF(from.x() + enter * dx, from.y() + enter * dy, from.x() + leave * dx,
                  from.y() + leave * dy);
}

} // namespace plot
