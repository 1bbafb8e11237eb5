/*
 * Works out lengths, vectors, midpoints and collinearity from typed coordinates and writes each
 * calculation as lines of text. workOutPoints decides which parts have their points, then passes
 * pixels and lines to the callbacks of PointsOutput. The values come from segmentValues and
 * collinearityValues, which run one generic computation in exact decimals and, on overflow, in
 * doubles. Pixels are computed apart from these, from the same texts read as doubles.
 */
#include "plane/pointcalculations.h"

#include "common/conversions.h"
#include "common/decimal.h"
#include "common/errors.h"
#include "plane/plotgeometry.h"

#include <cmath>

namespace {

// Offers the same operations as Doubles, so a computation written once as a generic lambda runs
// with either. Results leave as doubles through shown, after the exact work is done.
struct ExactDecimals {
    using Number = Decimal;
    static Number read(const QString& text) { return ToDecimal(text); }
    static double shown(const Number& n) { return n.toDouble(); }
    static Number half(const Number& n) {
        static const Decimal kHalf = Decimal::fromDigits(false, "5", 1);
        return n * kHalf;
    }
    static bool isZero(const Number& n) { return n.isZero(); }
};

struct Doubles {
    using Number = double;
    static Number read(const QString& text) { return ToNumber(text); }
    static double shown(Number n) { return n; }
    static Number half(Number n) { return n / 2; }
    static bool isZero(Number n) { return n == 0; }
};

// Runs the computation in exact decimals, and again in doubles when a value is beyond the
// decimal range.
template <typename Computation> auto exactWherePossible(const Computation& compute) {
    // An overflow while reading or calculating restarts the whole computation, so one set of
    // values never mixes the two arithmetics. The computation may therefore run twice and must
    // have no side effects. Other errors, and those of the second run, go to the caller.
    try {
        return compute(ExactDecimals{});
    } catch (const OverflowError&) {
        return compute(Doubles{});
    }
}

const QString kCollinearEnd = QStringLiteral(" = 0 alors les vecteurs AB et CD sont colinéaires");
const QString kNotEqualZero = QStringLiteral(" ≠ 0");

// "x(..) * y(..) - y(..) * x(..)", the expression of the collinearity test.
QString crossProduct(const QString& u, const QString& z, const QString& v, const QString& w) {
    // The arguments follow the written formula: x of AB, y of CD, y of AB, x of CD.
    return QStringLiteral("x(") + u + QStringLiteral(") * y(") + z + QStringLiteral(") - y(") + v +
           QStringLiteral(") * x(") + w + u')';
}

} // namespace

SegmentValues segmentValues(const PointTexts& p, const PointTexts& q) {
    return exactWherePossible([&](auto arithmetic) {
        using A = decltype(arithmetic);
        // For P (1 ; 2) and Q (4 ; 6): differences 3 and 4, squares 9 and 16, length 5, sums 5 and
        // 8, midpoint (2.5 ; 4). The squares are added before the conversion to double, which the
        // square root needs.
        const auto xP = A::read(p.x), yP = A::read(p.y), xQ = A::read(q.x), yQ = A::read(q.y);
        const auto dx = xQ - xP, dy = yQ - yP, sx = xQ + xP, sy = yQ + yP;
        const auto dx2 = dx * dx, dy2 = dy * dy;
        return SegmentValues{A::shown(dx2), A::shown(dy2),         std::sqrt(A::shown(dx2 + dy2)),
                             A::shown(dx),  A::shown(dy),          A::shown(sx),
                             A::shown(sy),  A::shown(A::half(sx)), A::shown(A::half(sy))};
    });
}

std::array<QString, kSegmentLineCount> segmentLines(const SegmentNames& names, const PointTexts& p,
                                                    const PointTexts& q) {
    const SegmentValues v = segmentValues(p, q);
    const QString length = names.segment + QStringLiteral(" = Sqrt(");
    const QString vector = QStringLiteral("Vecteur ") + names.segment + u'(';
    const QString middle = QStringLiteral("Milieu ") + names.midpoint + u'(';
    // The substituted lines with the coordinates' names in place of the typed texts are the
    // formula lines.
    const auto substituted = [&](const PointTexts& from, const PointTexts& to) {
        // Texts are inserted as typed, without reformatting. With the points (1 ; 2) and (4 ; 6)
        // the first line reads "AB = Sqrt((4 - 1)² + (6 - 2)²)"; given the names it reads "AB =
        // Sqrt((xB - xA)² + (yB - yA)²)".
        return std::array<QString, 3>{
            length + u'(' + to.x + QStringLiteral(" - ") + from.x + QStringLiteral(")² + (") +
                to.y + QStringLiteral(" - ") + from.y + QStringLiteral(")²)"),
            vector + to.x + QStringLiteral(" - ") + from.x + QStringLiteral(" ; ") + to.y +
                QStringLiteral(" - ") + from.y + u')',
            middle + u'(' + to.x + QStringLiteral(" + ") + from.x + QStringLiteral(") / 2 ; (") +
                to.y + QStringLiteral(" + ") + from.y + QStringLiteral(") / 2)")};
    };
    const auto formulas = substituted({u'x' + names.first, u'y' + names.first},
                                      {u'x' + names.second, u'y' + names.second});
    const auto typed = substituted(p, q);
    // Four lines for the length, three for the vector, four for the midpoint: the caller assigns
    // them to labels by position.
    return {formulas[0],
            typed[0],
            length + ToText(v.squareX) + QStringLiteral(" + ") + ToText(v.squareY) + u')',
            names.segment + QStringLiteral(" = ") + ToText(v.length),
            formulas[1],
            typed[1],
            vector + ToText(v.vectorX) + QStringLiteral(" ; ") + ToText(v.vectorY) + u')',
            formulas[2],
            typed[2],
            middle + ToText(v.sumX) + QStringLiteral(" / 2 ; ") + ToText(v.sumY) +
                QStringLiteral(" / 2)"),
            middle + ToText(v.middleX) + QStringLiteral(" ; ") + ToText(v.middleY) + u')'};
}

CollinearityValues collinearityValues(const PointTexts& a, const PointTexts& b, const PointTexts& c,
                                      const PointTexts& d) {
    return exactWherePossible([&](auto arithmetic) {
        using A = decltype(arithmetic);
        const auto u = A::read(b.x) - A::read(a.x), v = A::read(b.y) - A::read(a.y);
        const auto w = A::read(d.x) - A::read(c.x), z = A::read(d.y) - A::read(c.y);
        // The zero test is made on the difference before it becomes a double. With AB (0.1 ; 0.3)
        // and CD (1 ; 3) the decimals give 0.3 - 0.3 = 0, whereas in doubles 0.1 * 3 is slightly
        // more than 0.3 and the vectors would not count as collinear.
        const auto p = u * z, q = v * w, difference = p - q;
        return CollinearityValues{A::shown(u),          A::shown(v),          A::shown(w),
                                  A::shown(z),          A::shown(p),          A::shown(q),
                                  A::shown(difference), A::isZero(difference)};
    });
}

std::array<QString, kCollinearityLineCount> collinearityLines(const PointTexts& a,
                                                              const PointTexts& b,
                                                              const PointTexts& c,
                                                              const PointTexts& d) {
    const CollinearityValues v = collinearityValues(a, b, c, d);
    const QString values = crossProduct(ToText(v.u), ToText(v.z), ToText(v.v), ToText(v.w));
    QString conclusion = QStringLiteral("Comme ") + values + QStringLiteral(" = ") + ToText(v.p) +
                         QStringLiteral(" - ") + ToText(v.q);
    // Follows the flag, not the displayed numbers. A zero vector, when A and B coincide for
    // instance, makes both products 0 and so counts as collinear.
    if (v.collinear)
        conclusion += QStringLiteral(" = 0 Alors les vecteurs sont colinéaires");
    else
        conclusion += QStringLiteral(" = ") + ToText(v.d) + kNotEqualZero +
                      QStringLiteral(" Alors les vecteurs ne sont pas colinéaires");
    const QString ab = QStringLiteral("AB"), cd = QStringLiteral("CD");
    return {QStringLiteral("Si ") + crossProduct(ab, cd, ab, cd) + kCollinearEnd,
            QStringLiteral("Si ") + values + kCollinearEnd, conclusion};
}

namespace {

bool filled(const PointTexts& point) {
    // Tests for empty text only: a box holding just spaces counts as filled and goes on to the
    // number readers.
    return !point.x.isEmpty() && !point.y.isEmpty();
}

void workOutSegment(Segment segment, const SegmentNames& names, const PointTexts& p,
                    const PointTexts& q, const PointsOutput& output) {
    // Everything that can fail on the input, the reading, the pixels beyond 32 bits and the lines,
    // comes before the first output, so such an error leaves this segment's earlier drawing and
    // lines untouched.
    const double xP = ToNumber(p.x), yP = ToNumber(p.y), xQ = ToNumber(q.x), yQ = ToNumber(q.y);
    const QPoint from = plot::pixelOf(xP, yP), to = plot::pixelOf(xQ, yQ);
    const auto lines = segmentLines(names, p, q);
    output.segment(segment, from, to);
    output.segmentLines(segment, lines);
}

} // namespace

void workOutPoints(const PointBoxes& points, const PointsOutput& output) {
    const auto& [a, b, c, d] = points;
    // A segment with an empty coordinate is passed over without an error and its output is not
    // called, so what was shown for it stays. The collinearity needs all four points.
    const bool abFilled = filled(a) && filled(b), cdFilled = filled(c) && filled(d);
    if (abFilled)
        workOutSegment(Segment::AB, kSegmentAB, a, b, output);
    if (cdFilled)
        workOutSegment(Segment::CD, kSegmentCD, c, d, output);
    if (abFilled && cdFilled)
        output.collinearityLines(collinearityLines(a, b, c, d));
}
