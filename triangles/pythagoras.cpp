#include "triangles/pythagoras.h"

#include "common/conversions.h"

#include <cmath>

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

const std::array<PythagorasRule, kSideCount>& pythagorasRules() {
    // The trailing blanks of the last two formulas are part of the window's texts.
    static const std::array<PythagorasRule, kSideCount> rules = {{
        {Side::BC, Side::AC, Side::AB, false, QStringLiteral("BC² = AC² - AB²")},
        {Side::AC, Side::BC, Side::AB, true, QStringLiteral("AC² = BC² + AB² ")},
        {Side::AB, Side::AC, Side::BC, false, QStringLiteral("AB² = AC² - BC² ")},
    }};
    return rules;
}

PythagorasWorking workOut(const PythagorasRule& rule, double first, double second) {
    const double firstSquare = std::pow(first, 2);
    const double secondSquare = std::pow(second, 2);
    const double foundSquare = rule.sum ? firstSquare + secondSquare : firstSquare - secondSquare;
    const QString name = sideName(rule.found);
    const QString squareIs = name + QStringLiteral("² = ");
    const QString sideIs = name + QStringLiteral("  = ");

    PythagorasWorking w;
    w.value = ToText(Round(std::sqrt(foundSquare), 4));
    w.lines[0] = rule.formula;
    w.lines[1] = squareIs + ToText(firstSquare) +
                 (rule.sum ? QStringLiteral(" + ") : QStringLiteral(" - ")) + ToText(secondSquare);
    w.lines[2] = sideIs + ToText(foundSquare) + QStringLiteral(" ^ 0.5");
    w.lines[3] = sideIs + w.value;
    return w;
}

bool hypotenuseShorterThanALeg(double ab, double bc, double ac) {
    return ac < bc || ac < ab;
}
