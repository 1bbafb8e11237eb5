#include "triangles/pythagoras.h"

#include "common/conversions.h"

#include <cmath>

namespace {

QString sideName(Side side) {
    switch (side) {
    case Side::AB:
        return QStringLiteral("AB");
    case Side::BC:
        return QStringLiteral("BC");
    case Side::AC:
        break;
    }
    return QStringLiteral("AC");
}

// How the missing side comes from the two given ones: found² = first² + second² for the
// hypotenuse, found² = first² − second² for a leg; line 2 writes the squares in that order.
struct Rule {
    Side found;
    Side first;
    Side second;
    bool sum;
    QString formula; // line 1, as written
};

// One row per missing side, in the order they are tried. The trailing blanks of the last two
// formulas are part of the window's texts.
const std::array<Rule, kSideCount>& rules() {
    static const std::array<Rule, kSideCount> table = {{
        {Side::BC, Side::AC, Side::AB, false, QStringLiteral("BC² = AC² - AB²")},
        {Side::AC, Side::BC, Side::AB, true, QStringLiteral("AC² = BC² + AB² ")},
        {Side::AB, Side::AC, Side::BC, false, QStringLiteral("AB² = AC² - BC² ")},
    }};
    return table;
}

void workOut(const Rule& rule, double first, double second, const TheoremOutput& output) {
    const double firstSquare = std::pow(first, 2);
    const double secondSquare = std::pow(second, 2);
    const double foundSquare = rule.sum ? firstSquare + secondSquare : firstSquare - secondSquare;
    const QString name = sideName(rule.found);
    const QString squareIs = name + QStringLiteral("² = ");
    const QString sideIs = name + QStringLiteral("  = ");
    const QString value = ToText(Round(std::sqrt(foundSquare), 4));

    output.line(1, rule.formula);
    output.line(2, squareIs + ToText(firstSquare) +
                       (rule.sum ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
                       ToText(secondSquare));
    output.line(3, sideIs + ToText(foundSquare) + QStringLiteral(" ^ 0.5"));
    output.line(4, sideIs + value);
    output.found(rule.found, value);
    output.result(sideIs + value);
}

} // namespace

void workOutTheorem(const SideTexts& typed, const TheoremOutput& output) {
    const auto given = [&typed](Side side) { return !typed[size_t(side)].isEmpty(); };
    SideTexts boxes = typed;
    const auto valueOf = [&boxes](Side side) { return ToNumber(boxes[size_t(side)]); };

    if (given(Side::AC)) {
        const QString zero = QStringLiteral("0");
        for (Side leg : {Side::AB, Side::BC})
            if (!given(leg)) {
                boxes[size_t(leg)] = zero;
                output.zero(leg, zero);
            }
        const double ac = valueOf(Side::AC), bc = valueOf(Side::BC), ab = valueOf(Side::AB);
        if (ac < bc || ac < ab) {
            output.message(kHypotenuseTooShort);
            return;
        }
    }
    if (given(Side::AB) && given(Side::BC) && given(Side::AC)) {
        output.message(kFillTwoBoxes);
        return;
    }
    for (const Rule& rule : rules()) {
        if (!given(rule.first) || !given(rule.second))
            continue;
        // Read in this order: the first unreadable text is the one reported.
        const double first = valueOf(rule.first);
        const double second = valueOf(rule.second);
        workOut(rule, first, second, output);
    }
}
