#pragma once

#include <QString>
#include <array>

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
