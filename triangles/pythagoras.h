#pragma once

#include <QString>
#include <array>

// The sides of triangle ABC right-angled at B; AC is the hypotenuse.
enum class Side { AB, BC, AC };
inline constexpr int kSideCount = 3;
QString sideName(Side side);

// How the missing side comes from the two given ones: found² = first² + second² for the
// hypotenuse, found² = first² − second² for a leg. The two given sides are first and second.
struct PythagorasRule {
    Side found;
    Side first;
    Side second;
    bool sum;
    QString formula; // line 1, as written
};

// One row per missing side, in the order the window tries them.
const std::array<PythagorasRule, kSideCount>& pythagorasRules();

// The four lines of the working and the side found, rounded to 4 decimals, as written in its
// box. A negative difference of squares (negative typed values) shows the not-a-number text.
struct PythagorasWorking {
    std::array<QString, 4> lines;
    QString value;
};
PythagorasWorking workOut(const PythagorasRule& rule, double first, double second);

// Equal values pass: a flat triangle is still worked out.
bool hypotenuseShorterThanALeg(double ab, double bc, double ac);
