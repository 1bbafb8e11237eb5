#include "exercises/drawsmeasures.h"
#include "triangles/righttrigonometry.h"

#include <array>

// The right-triangle trigonometry window: ABC right-angled at B, two of its elements given (a
// side and an acute angle, or two sides) and one of the two the window finds asked, a side to
// the rounding of the level or an angle in degrees.
namespace Exercises::Drawing {

namespace {

using Answers::Rounding;
using Answers::Unit;
using E = RightElement;

struct LevelRules {
    double sideLow, sideHigh;
    int sideDecimals;
    int angleLow, angleHigh; // whole degrees: the angle boxes take three characters
    bool angles;             // an angle asked, from two sides, as well as a side
    Rounding sideRounding, angleRounding;
};

// Facile: whole sides from 2 to 15, angles from 20° to 70°, a side to the tenth; Moyen: sides
// from 1 to 30 with a decimal, angles from 10° to 80°, a side to the tenth or an angle to the
// degree; Difficile: sides from 0,5 to 100 with two decimals, angles from 1° to 89°, a side to
// the hundredth or an angle to the tenth of a degree.
const LevelRules kLevels[] = {
    {2, 15, 0, 20, 70, false, Rounding::ToTenth, Rounding::ToUnit},
    {1, 30, 1, 10, 80, true, Rounding::ToTenth, Rounding::ToUnit},
    {0.5, 100, 2, 1, 89, true, Rounding::ToHundredth, Rounding::ToTenth},
};

// The pairs of elements the window solves: a side and an angle, or two sides.
struct Given {
    E first, second;
};
constexpr Given kSideAndAngle[] = {{E::AB, E::BAC}, {E::AC, E::BAC}, {E::AC, E::ACB},
                                   {E::BC, E::ACB}, {E::BC, E::BAC}, {E::AB, E::ACB}};
constexpr Given kTwoSides[] = {{E::AC, E::BC}, {E::AB, E::BC}, {E::AB, E::AC}};

const QString kNames[kRightElementCount] = {QStringLiteral("AB"), QStringLiteral("BC"),
                                            QStringLiteral("AC"), QStringLiteral("BAC"),
                                            QStringLiteral("ACB")};
const QString kBoxes[kRightElementCount] = {QStringLiteral("TextBox1"), QStringLiteral("TextBox2"),
                                            QStringLiteral("TextBox3"), QStringLiteral("TextBox4"),
                                            QStringLiteral("TextBox5")};

bool isAngle(E e) {
    return e == E::BAC || e == E::ACB;
}

QString typedValue(E e, const LevelRules& rules, RandomGenerator& generator) {
    return isAngle(e) ? drawnNumber(generator, rules.angleLow, rules.angleHigh, 0)
                      : drawnNumber(generator, rules.sideLow, rules.sideHigh, rules.sideDecimals);
}

QString given(E e, const QString& text) {
    return isAngle(e)
               ? kNames[size_t(e)] + QStringLiteral(" = ") + withUnit(text, Unit::Degree)
               : kNames[size_t(e)] + QStringLiteral(" = ") + withUnit(text, Unit::Centimetre);
}

// The lengths read as the window reads them, to compare a leg with the hypotenuse.
double lengthOf(const QString& typed) {
    return QString(typed).replace(u',', u'.').toDouble();
}

std::optional<Drawn> attempt(const LevelRules& rules, bool angleAsked, RandomGenerator& generator) {
    const Given g = angleAsked ? kTwoSides[generator.below(std::size(kTwoSides))]
                               : kSideAndAngle[generator.below(std::size(kSideAndAngle))];
    const QString first = typedValue(g.first, rules, generator);
    const QString second = typedValue(g.second, rules, generator);
    // The hypotenuse is the longest side.
    if (g.second == E::AC && lengthOf(first) >= lengthOf(second))
        return std::nullopt;
    if (g.first == E::AC && !isAngle(g.second) && lengthOf(second) >= lengthOf(first))
        return std::nullopt;
    RightTexts typed;
    typed[size_t(g.first)] = first;
    typed[size_t(g.second)] = second;
    const RightTriangleWorking w = solveRightTriangle(typed);
    if (w.wrongCount || !w.lines)
        return std::nullopt;
    // Either element the window finds: the third line of its left or right column.
    const QString& line = (*w.lines)[generator.below(2) == 0 ? 2 : 5];
    const QString found = line.section(QStringLiteral(" = "), 0, 0);
    const QString exact = valueAtEnd(line);
    const Rounding rounding = angleAsked ? rules.angleRounding : rules.sideRounding;
    const Unit unit = angleAsked ? Unit::Degree : Unit::Centimetre;
    const double value = lengthOf(exact);
    // A side of ten steps of the rounding at least (1 cm to the tenth), and 10 m at most; an
    // angle strictly between 0° and 90°.
    if (!(angleAsked ? value > 0 && value < 90
                     : value >= 10 * std::pow(10.0, -decimalsOf(rounding)) && value <= 1000) ||
        !clearOfHalfStep(exact, rounding))
        return std::nullopt;
    Drawn d;
    d.boxes = {{kBoxes[size_t(g.first)], first}, {kBoxes[size_t(g.second)], second}};
    const QString asked =
        angleAsked ? QStringLiteral("la mesure de l'angle %1 %2")
                         .arg(found, Answers::roundingPhrase(rounding, unit))
                   : QStringLiteral("la longueur %1 %2").arg(found, roundedPhrase(rounding, unit));
    d.question = QStringLiteral("Le triangle ABC est rectangle en B, %1 et %2. Calcule %3.")
                     .arg(given(g.first, first), given(g.second, second), asked);
    d.expected = decimalAnswer(exact, rounding, unit, Answers::DecimalMark::Point);
    return d;
}

} // namespace

Drawn drawRightTriangle(Level level, RandomGenerator& generator) {
    const LevelRules& rules = atLevel(kLevels, level);
    // What is asked first, then the data.
    const bool angleAsked = rules.angles && generator.below(2) == 0;
    return firstValid([&] { return attempt(rules, angleAsked, generator); });
}

} // namespace Exercises::Drawing
