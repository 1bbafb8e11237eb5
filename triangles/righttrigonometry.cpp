/*
 * Solves the triangle from a table of typed pairs. solveRightTriangle normalises and reads the
 * five boxes, insists on two filled ones, writes the third angle if an angle was typed, then looks
 * for the table row whose two elements are both non-zero. Each of that row's two columns goes
 * through column(), which hands it to sideFound or angleFound depending on whether its angle was
 * typed. Both columns work from the typed values, so the rounding of one never reaches the other.
 */
#include "triangles/righttrigonometry.h"

#include "common/conversions.h"
#include "common/module1.h"

#include <cmath>

namespace {

using E = RightElement;

enum class Ratio { Cos, Sin, Tan };

// One column of the working: the ratio that defines the function of an angle. Whether the
// angle or a side is found follows from what was typed.
struct Column {
    Ratio ratio;
    E angle;
    E numerator;
    E denominator;
};

// The typed pair and the two ratios it opens. Each column must hold either the typed angle with
// one typed side, or both typed sides, because column() relies on this to choose its formula.
struct Case {
    E first;
    E second;
    Column left;
    Column right;
};

// Tried in this order; each applies when both its values are not zero.
const std::array<Case, 9>& cases() {
    // Nine of the ten possible pairs, each listed once. The pair left out is BAC with ACB: two
    // angles fix the shape but no length, so there are no lines for it.
    static const std::array<Case, 9> table = {{
        {E::AB, E::BAC, {Ratio::Cos, E::BAC, E::AB, E::AC}, {Ratio::Tan, E::BAC, E::BC, E::AB}},
        {E::AC, E::BAC, {Ratio::Cos, E::BAC, E::AB, E::AC}, {Ratio::Sin, E::BAC, E::BC, E::AC}},
        {E::AC, E::ACB, {Ratio::Cos, E::ACB, E::BC, E::AC}, {Ratio::Sin, E::ACB, E::AB, E::AC}},
        {E::BC, E::ACB, {Ratio::Cos, E::ACB, E::BC, E::AC}, {Ratio::Tan, E::ACB, E::AB, E::BC}},
        {E::BC, E::BAC, {Ratio::Tan, E::BAC, E::BC, E::AB}, {Ratio::Sin, E::BAC, E::BC, E::AC}},
        {E::AB, E::ACB, {Ratio::Sin, E::ACB, E::AB, E::AC}, {Ratio::Tan, E::ACB, E::AB, E::BC}},
        {E::AC, E::BC, {Ratio::Cos, E::ACB, E::BC, E::AC}, {Ratio::Sin, E::BAC, E::BC, E::AC}},
        {E::AB, E::BC, {Ratio::Tan, E::ACB, E::AB, E::BC}, {Ratio::Tan, E::BAC, E::BC, E::AB}},
        {E::AB, E::AC, {Ratio::Sin, E::ACB, E::AB, E::AC}, {Ratio::Cos, E::BAC, E::AB, E::AC}},
    }};
    return table;
}

QString nameOf(E element) {
    // Same order as RightElement, whose value is the index.
    static const std::array<QString, kRightElementCount> names = {
        QStringLiteral("AB"), QStringLiteral("BC"), QStringLiteral("AC"), QStringLiteral("BAC"),
        QStringLiteral("ACB")};
    return names[size_t(element)];
}

QString nameOf(Ratio ratio) {
    switch (ratio) {
    case Ratio::Cos:
        return QStringLiteral("Cos");
    case Ratio::Sin:
        return QStringLiteral("Sin");
    case Ratio::Tan:
        break;
    }
    return QStringLiteral("Tan");
}

// The angle enters the functions as x ÷ 180 × π, in that order.
double radians(double degrees) {
    return degrees / 180 * Module1::kPi;
}

double apply(Ratio ratio, double degrees) {
    const double x = radians(degrees);
    switch (ratio) {
    case Ratio::Cos:
        return std::cos(x);
    case Ratio::Sin:
        return std::sin(x);
    case Ratio::Tan:
        break;
    }
    return std::tan(x);
}

// The inverse sine and cosine exist only for ratios from -1 to 1, which for positive sides means a
// leg no longer than AC.
double inverseInDegrees(Ratio ratio, double value) {
    double r = 0;
    switch (ratio) {
    case Ratio::Cos:
        r = std::acos(value);
        break;
    case Ratio::Sin:
        r = std::asin(value);
        break;
    case Ratio::Tan:
        r = std::atan(value);
        break;
    }
    return r * 180 / Module1::kPi;
}

using Values = std::array<double, kRightElementCount>;

// An angle and one side of its ratio typed: the other side, to 6 decimals.
std::array<QString, 3> sideFound(const Column& c, const Values& v, bool numeratorGiven) {
    const QString f = nameOf(c.ratio);
    const QString angle = ToText(v[size_t(c.angle)]);
    const QString num = nameOf(c.numerator), den = nameOf(c.denominator);
    const QString head =
        f + u' ' + nameOf(c.angle) + QStringLiteral(" = ") + num + QStringLiteral(" / ") + den;
    const QString ofAngle = f + u' ' + angle + QStringLiteral("° = ");
    if (numeratorGiven) {
        const QString given = ToText(v[size_t(c.numerator)]);
        // Ratio = numerator / denominator, so the denominator is the numerator divided by the
        // ratio: AB = 3 and BAC = 60 give AC = 3 / 0.5 = 6.
        const double found = Round(v[size_t(c.numerator)] / apply(c.ratio, v[size_t(c.angle)]), 6);
        return {head, ofAngle + given + QStringLiteral(" / ") + den,
                den + QStringLiteral(" = ") + given + QStringLiteral(" / ") + ofAngle +
                    ToText(found)};
    }
    const QString given = ToText(v[size_t(c.denominator)]);
    // The other way round the ratio multiplies: AB = 3 and BAC = 60 give BC = 3 x Tan 60° =
    // 5.196152.
    const double found = Round(v[size_t(c.denominator)] * apply(c.ratio, v[size_t(c.angle)]), 6);
    return {head, ofAngle + num + QStringLiteral(" / ") + given,
            num + QStringLiteral(" = ") + given + QStringLiteral(" x ") + ofAngle + ToText(found)};
}

// Both sides of the ratio typed: the angle by the inverse function, to 4 decimals.
std::array<QString, 3> angleFound(const Column& c, const Values& v) {
    const QString f = nameOf(c.ratio);
    const QString name = nameOf(c.angle);
    const double num = v[size_t(c.numerator)], den = v[size_t(c.denominator)];
    const QString ratio = ToText(num) + QStringLiteral(" / ") + ToText(den);
    const QString head = f + u' ' + name + QStringLiteral(" = ");
    // With BC = 3 and AC = 5 the cosine column ends in ACB = 53.1301° and the sine column in BAC =
    // 36.8699°. The quotient goes unrounded into the inverse function; only the angle is rounded.
    return {
        head + nameOf(c.numerator) + QStringLiteral(" / ") + nameOf(c.denominator), head + ratio,
        name + QStringLiteral(" = ") + f + QStringLiteral("-1 (") + ratio + QStringLiteral(") = ") +
            ToText(Round(inverseInDegrees(c.ratio, num / den), 4)) + QStringLiteral("°")};
}

std::array<QString, 3> column(const Column& c, const Case& row, const Values& v) {
    // When the column's angle was not typed, the table guarantees that both its sides were.
    // Otherwise one side was typed, and the test below tells whether it is the numerator.
    const bool angleGiven = row.first == c.angle || row.second == c.angle;
    if (!angleGiven)
        return angleFound(c, v);
    return sideFound(c, v, row.first == c.numerator || row.second == c.numerator);
}

QString thirdAngle(E found, double given) {
    return nameOf(found) + QStringLiteral(" = 180 - 90 - ") + ToText(given) +
           QStringLiteral(" = ") + ToText(90 - given) + QStringLiteral("°");
}

} // namespace

RightTriangleWorking solveRightTriangle(const RightTexts& typed) {
    RightTriangleWorking w;
    int filled = 0;
    Values v{};
    for (size_t i = 0; i < typed.size(); ++i) {
        // The comma becomes a point before Val reads the text, so 3,5 is read from "3.5".
        w.boxes[i] = QString(typed[i]).replace(u',', u'.');
        v[i] = Val(w.boxes[i]);
        // Counts texts, not values: a typed 0 fills a box, although the tests below treat its
        // value as missing.
        filled += w.boxes[i].isEmpty() ? 0 : 1;
    }
    // The boxes are already set here, so the caller has them even when the count is wrong.
    if (filled != 2) {
        w.wrongCount = true;
        return w;
    }

    // With an angle at A the other is at C, and the other way round; with both typed, the
    // second sentence stands.
    if (v[size_t(E::BAC)] != 0)
        w.thirdAngle = thirdAngle(E::ACB, v[size_t(E::BAC)]);
    if (v[size_t(E::ACB)] != 0)
        w.thirdAngle = thirdAngle(E::BAC, v[size_t(E::ACB)]);

    // No break is needed: with two boxes filled, at most one row has both values non-zero. If one
    // of them reads as 0, or both are angles, no row matches and lines stays empty.
    for (const Case& row : cases()) {
        if (v[size_t(row.first)] == 0 || v[size_t(row.second)] == 0)
            continue;
        const auto left = column(row.left, row, v);
        const auto right = column(row.right, row, v);
        w.lines = std::array<QString, 6>{left[0], left[1], left[2], right[0], right[1], right[2]};
    }
    return w;
}
