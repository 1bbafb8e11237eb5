#include "common/conversions.h"
#include "common/module1.h"
#include "exercises/drawsmeasures.h"
#include "triangles/generaltriangle.h"
#include "triangles/trianglesfitting.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

// The general triangle window: three elements of a triangle that exists given, and one of the
// three the window finds asked. Two sides and an angle opposite one of them give one triangle
// where the side facing the angle is the longer; at Difficile they may give two, and the
// question names the one asked by its angle facing the other given side, acute (the window's
// results) or obtuse (its second triangle).
namespace Exercises::Drawing {

namespace {

using Answers::Rounding;
using Answers::Unit;
using E = Element;

enum class Kind { SidesAroundAngle, ThreeSides, SideOppositeAngle, TwoTriangles, SideTwoAngles };

struct LevelRules {
    double sideLow, sideHigh;
    int sideDecimals;
    int angleLow, angleHigh; // whole degrees: the angle boxes take three characters
    std::vector<Kind> kinds;
    Rounding sideRounding, angleRounding;
};

// Facile: whole sides from 2 to 15, angles from 20° to 120°, two sides and the angle between
// them, three sides, a side and two angles; Moyen: sides from 1 to 30 with a decimal, angles
// from 10° to 150°, and two sides with an angle opposite one of them (one triangle); Difficile:
// sides from 1 to 50 with a decimal, angles from 5° to 170°, and the two triangles. A side to
// the tenth; an angle to the degree, to the tenth of a degree at Difficile.
const LevelRules kLevels[] = {
    {2,
     15,
     0,
     20,
     120,
     {Kind::SidesAroundAngle, Kind::ThreeSides, Kind::SideTwoAngles},
     Rounding::ToTenth,
     Rounding::ToUnit},
    {1,
     30,
     1,
     10,
     150,
     {Kind::SidesAroundAngle, Kind::ThreeSides, Kind::SideOppositeAngle, Kind::SideTwoAngles},
     Rounding::ToTenth,
     Rounding::ToUnit},
    {1,
     50,
     1,
     5,
     170,
     {Kind::SidesAroundAngle, Kind::ThreeSides, Kind::SideOppositeAngle, Kind::TwoTriangles,
      Kind::SideTwoAngles},
     Rounding::ToTenth,
     Rounding::ToTenth},
};

// Each angle with the side facing it and the two sides around it.
struct Corner {
    E angle, opposite, around[2];
};
constexpr Corner kCorners[] = {{E::BAC, E::BC, {E::AB, E::AC}},
                               {E::ABC, E::AC, {E::AB, E::BC}},
                               {E::ACB, E::AB, {E::AC, E::BC}}};

bool isAngle(E e) {
    return e == E::BAC || e == E::ABC || e == E::ACB;
}

QString boxOf(E e) {
    return QStringLiteral("TextBox%1").arg(int(e) + 1);
}

double valueOf(const QString& text) {
    return ToNumber(text);
}

struct Data {
    ElementTexts typed;
    std::vector<E> given; // in the order the question names them
    // Two sides and an angle opposite one: the angle facing the other given side.
    std::optional<E> facingAdjacent;
};

struct Drawer {
    const LevelRules& rules;
    RandomGenerator& generator;

    QString side() {
        return drawnNumber(generator, rules.sideLow, rules.sideHigh, rules.sideDecimals);
    }
    QString angle() { return drawnNumber(generator, rules.angleLow, rules.angleHigh, 0); }
    const Corner& corner() { return kCorners[generator.below(std::size(kCorners))]; }

    void give(Data& d, E e, const QString& text) {
        d.typed[size_t(e)] = text;
        d.given.push_back(e);
    }

    std::optional<Data> draw(Kind kind) {
        Data d;
        switch (kind) {
        case Kind::SidesAroundAngle: {
            const Corner& c = corner();
            give(d, c.around[0], side());
            give(d, c.around[1], side());
            give(d, c.angle, angle());
            return d;
        }
        case Kind::ThreeSides: {
            for (E e : {E::AB, E::BC, E::AC})
                give(d, e, side());
            const double ab = valueOf(d.typed[0]), bc = valueOf(d.typed[1]),
                         ac = valueOf(d.typed[2]);
            if (ab + bc <= ac || ab + ac <= bc || bc + ac <= ab)
                return std::nullopt;
            return d;
        }
        case Kind::SideOppositeAngle:
        case Kind::TwoTriangles: {
            const Corner& c = corner();
            const E adjacent = c.around[generator.below(2)];
            give(d, c.opposite, side());
            give(d, adjacent, side());
            give(d, c.angle, angle());
            const TrianglesFitting fitting = trianglesFitting(
                d.typed[size_t(c.opposite)], d.typed[size_t(adjacent)], d.typed[size_t(c.angle)],
                Module1::Sinc(valueOf(d.typed[size_t(c.angle)])));
            if (fitting !=
                (kind == Kind::TwoTriangles ? TrianglesFitting::Two : TrianglesFitting::One))
                return std::nullopt;
            // The angle facing the adjacent side: the one that is not the given angle nor
            // faces the opposite side.
            for (const Corner& other : kCorners)
                if (other.opposite == adjacent)
                    d.facingAdjacent = other.angle;
            return d;
        }
        case Kind::SideTwoAngles: {
            const E s = std::array{E::AB, E::BC, E::AC}[generator.below(3)];
            const Corner& first = corner();
            const Corner* second = &corner();
            while (second == &first)
                second = &corner();
            give(d, s, side());
            const Corner& a = first.angle < second->angle ? first : *second;
            const Corner& b = first.angle < second->angle ? *second : first;
            give(d, a.angle, angle());
            give(d, b.angle, angle());
            // A third angle of 5° at least.
            if (valueOf(d.typed[size_t(a.angle)]) + valueOf(d.typed[size_t(b.angle)]) > 175)
                return std::nullopt;
            return d;
        }
        }
        return std::nullopt;
    }
};

struct Found {
    QString name;
    QString exact;
};

// "BC = 6,24…", "ABC =  53,13…°", "L'angle BAC = 90°": the element and its value.
Found foundIn(const QString& line) {
    QString name = line.section(u'=', 0, 0).trimmed();
    if (name.startsWith(QStringLiteral("L'angle ")))
        name = name.sliced(8);
    return {name, valueAtEnd(line)};
}

// "Un second triangle convient : AC = 3,2 ; BAC = 120° ; ABC = 30°".
std::vector<Found> secondTriangleOf(const QString& line) {
    std::vector<Found> found;
    if (!line.startsWith(kSecondTriangle))
        return found;
    for (const QString& part : line.sliced(kSecondTriangle.size()).split(QStringLiteral(" ; ")))
        found.push_back(foundIn(part));
    return found;
}

QString givenText(E e, const QString& text) {
    return elementName(e) + QStringLiteral(" = ") +
           withUnit(text, isAngle(e) ? Unit::Degree : Unit::Centimetre);
}

std::optional<Drawn> attempt(const LevelRules& rules, Kind kind, RandomGenerator& generator) {
    Drawer drawer{rules, generator};
    const std::optional<Data> data = drawer.draw(kind);
    if (!data)
        return std::nullopt;
    std::array<QString, 3> results;
    QString second;
    bool message = false;
    solveGeneralTriangle(data->typed, {[&](const WorkedLine& l) {
                                           if (l.line == 4 && l.group <= 3)
                                               results[size_t(l.group - 1)] = l.text;
                                       },
                                       [&](const QString&) { message = true; },
                                       [&](const QString& text) { second = text; }});
    if (message)
        return std::nullopt;
    std::vector<Found> found;
    for (const QString& r : results)
        found.push_back(foundIn(r));
    const bool obtuse = kind == Kind::TwoTriangles && generator.below(2) == 1;
    if (obtuse)
        found = secondTriangleOf(second);
    if (found.size() != 3)
        return std::nullopt;
    // Every element of the triangle asked about is a length or an angle that can be.
    for (const Found& f : found) {
        const double v = ToNumber(f.exact);
        const bool angle = f.name.size() == 3;
        if (!(angle ? v > 0 && v < 180 : v > 0))
            return std::nullopt;
    }
    const Found& asked = found[generator.below(3)];
    const bool angleAsked = asked.name.size() == 3;
    const Rounding rounding = angleAsked ? rules.angleRounding : rules.sideRounding;
    const Unit unit = angleAsked ? Unit::Degree : Unit::Centimetre;
    // A side asked of 1 cm at least, ten steps of its rounding.
    if (!angleAsked && ToNumber(asked.exact) < 1)
        return std::nullopt;
    if (!clearOfHalfStep(asked.exact, rounding))
        return std::nullopt;

    Drawn d;
    QStringList given;
    for (E e : data->given) {
        d.boxes.push_back({boxOf(e), data->typed[size_t(e)]});
        given << givenText(e, data->typed[size_t(e)]);
    }
    std::sort(d.boxes.begin(), d.boxes.end(),
              [](const BoxText& a, const BoxText& b) { return a.box < b.box; });
    d.question =
        QStringLiteral("Dans le triangle ABC, %1, %2 et %3.").arg(given[0], given[1], given[2]);
    if (kind == Kind::TwoTriangles)
        d.question += QStringLiteral(" Deux triangles conviennent : on considère celui dont "
                                     "l'angle %1 est %2.")
                          .arg(elementName(*data->facingAdjacent),
                               obtuse ? QStringLiteral("obtus") : QStringLiteral("aigu"));
    d.question += angleAsked ? QStringLiteral(" Calcule la mesure de l'angle %1 %2.")
                                   .arg(asked.name, Answers::roundingPhrase(rounding, unit))
                             : QStringLiteral(" Calcule la longueur %1 %2.")
                                   .arg(asked.name, roundedPhrase(rounding, unit));
    d.expected = decimalAnswer(asked.exact, rounding, unit);
    return d;
}

} // namespace

Drawn drawGeneralTriangle(Level level, RandomGenerator& generator) {
    const LevelRules& rules = atLevel(kLevels, level);
    // The kind of data first, then the data.
    const Kind kind = rules.kinds[size_t(generator.below(rules.kinds.size()))];
    return firstValid([&] { return attempt(rules, kind, generator); });
}

} // namespace Exercises::Drawing
