#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <functional>

// What the pupil typed for one point; the worked lines quote these texts as typed.
struct PointTexts {
    QString x;
    QString y;
};

// The names that tell the two segments apart in their worked lines.
struct SegmentNames {
    QString segment;
    QString first;
    QString second;
    QString midpoint;
};
inline const SegmentNames kSegmentAB{QStringLiteral("AB"), QStringLiteral("A"), QStringLiteral("B"),
                                     QStringLiteral("I")};
inline const SegmentNames kSegmentCD{QStringLiteral("CD"), QStringLiteral("C"), QStringLiteral("D"),
                                     QStringLiteral("J")};

// The typed coordinates are decimals, so every value is computed exactly in decimals and only
// turned into a double to be shown (and for the square root); a 0,1 step then never shows as
// 0,0999999999999996. Where a value does not fit the decimal range, the computation is done in
// doubles instead. Texts that are not numbers raise the type mismatch.

// Between the points P and Q of a segment.
struct SegmentValues {
    double squareX, squareY; // (xQ - xP)², (yQ - yP)²
    double length;
    double vectorX, vectorY; // xQ - xP, yQ - yP
    double sumX, sumY;       // xQ + xP, yQ + yP
    double middleX, middleY; // the midpoint
};
SegmentValues segmentValues(const PointTexts& p, const PointTexts& q);

// Length (4 lines), vector (3 lines), midpoint (4 lines), top to bottom.
constexpr int kSegmentLineCount = 11;
std::array<QString, kSegmentLineCount> segmentLines(const SegmentNames& names, const PointTexts& p,
                                                    const PointTexts& q);

// The vectors AB (u ; v) and CD (w ; z), p = u × z, q = v × w and d = p − q. The vectors are
// collinear when d is zero, decided on the exact d.
struct CollinearityValues {
    double u, v, w, z, p, q, d;
    bool collinear;
};
CollinearityValues collinearityValues(const PointTexts& a, const PointTexts& b, const PointTexts& c,
                                      const PointTexts& d);

constexpr int kCollinearityLineCount = 3;
std::array<QString, kCollinearityLineCount> collinearityLines(const PointTexts& a,
                                                              const PointTexts& b,
                                                              const PointTexts& c,
                                                              const PointTexts& d);

// The two segments of the window, in the order they are worked out.
enum class Segment { AB, CD };

// What the window shows, handed over as it is worked out.
struct PointsOutput {
    // The segment between its two points' pixels, to draw and to mark with its letters.
    std::function<void(Segment, QPoint from, QPoint to)> segment;
    std::function<void(Segment, const std::array<QString, kSegmentLineCount>&)> segmentLines;
    std::function<void(const std::array<QString, kCollinearityLineCount>&)> collinearityLines;
};

// A, B, C and D as typed.
using PointBoxes = std::array<PointTexts, 4>;

// A segment whose four coordinates all hold text is mapped to pixels (plot::pixelOf), worked
// out, then handed over: drawn first, its lines after. With both segments, the collinearity
// lines follow. A coordinate that is no number or lies beyond the pixel range stops the run
// before anything of its segment is handed over; what came before stays.
void workOutPoints(const PointBoxes& points, const PointsOutput& output);
