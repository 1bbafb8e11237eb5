#include "triangles/trianglesfitting.h"

#include "triangles/exactdecimal.h"

TrianglesFitting trianglesFitting(const QString& opposite, const QString& adjacent,
                                  const QString& angle, double sine) {
    const std::optional<ExactDecimal> o = exactDecimal(opposite), d = exactDecimal(adjacent),
                                      x = exactDecimal(angle);
    if (!o || !d || !x)
        return TrianglesFitting::None;
    const ExactDecimal right = *exactDecimal(QStringLiteral("90"));
    // An angle of 90 degrees or more is the largest of its triangle: the side facing it must be
    // the longest, and no sine is needed to say so.
    const bool obtuse = exactCompare(*x, right) >= 0;
    if (obtuse && exactCompare(*o, *d) <= 0)
        return TrianglesFitting::None;
    // The side facing the angle reaches the other end of the adjacent side only when it is at
    // least the height adjacent x sine; equal, it is that height and the triangle is right.
    const auto reach = exactCompare(*o, exactProduct(*d, exactDecimalOf(sine, 6)));
    if (reach < 0)
        return TrianglesFitting::None;
    if (reach == 0 && !obtuse)
        return TrianglesFitting::Right;
    // Longer than the height but shorter than the adjacent side, it meets the line of the
    // third side twice, on the same side of the angle's vertex.
    const bool acute = !obtuse && exactCompare(*x, ExactDecimal{}) > 0;
    if (reach > 0 && acute && exactCompare(*o, *d) < 0)
        return TrianglesFitting::Two;
    return TrianglesFitting::One;
}
