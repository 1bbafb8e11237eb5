/*
 * Chooses how to solve a triangle from which three of its six elements were typed.
 * solveGeneralTriangle() counts the filled boxes, finds the matching row of cases() and passes
 * that row's roles to the solve() overload for their type. The roles say which element plays which
 * part, so one solver serves each case of the same shape. A Working object travels through the
 * run, reading values, sending lines out and remembering whether the run was stopped.
 */
#include "triangles/generaltriangle.h"

#include "common/conversions.h"
#include "triangles/trianglecases.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace {

using namespace TriangleCases;
using E = Element;
using Roles = std::variant<SidesAroundAngle, ThreeSides, SideOppositeAngle, SideBetweenAngles,
                           AngleOppositeSide>;

struct TriangleCase {
    // The elements that must be typed for this row; their order does not matter.
    std::array<Element, 3> filled;
    Roles roles;
};

// Tried in this order: the two sides and the angle between them at A, at C, at B; the three
// sides; a side opposite the given angle; one side and two angles. Three filled boxes match
// one case at most.
const std::vector<TriangleCase>& cases() {
    // Twenty choices of three elements exist; the nineteen rows cover all but the three angles.
    // Roles are positional, so a swap compiles but solves the wrong triangle. In SideOppositeAngle
    // the order is the given angle, the side opposite it, the other given side, the missing side,
    // then the angles opposite those last two sides. With AB, BC and ACB typed that gives ACB, AB,
    // BC, AC, BAC, ABC. In AngleOppositeSide the fourth entry is the angle opposite the given
    // side, the fifth the one opposite the first missing side.
    static const std::vector<TriangleCase> table = {
        {{E::AB, E::AC, E::BAC},
         SidesAroundAngle{E::BAC, E::AC, E::AB, E::BC, E::ABC, E::ACB,
                          "BC² = AC² + AB² - 2 x AB x AC x Cos(BAC)"}},
        {{E::AC, E::BC, E::ACB},
         SidesAroundAngle{E::ACB, E::BC, E::AC, E::AB, E::BAC, E::ABC,
                          "AB² = AC² + BC² - 2 x AC x BC x Cos(ACB)"}},
        {{E::BC, E::AB, E::ABC},
         SidesAroundAngle{E::ABC, E::AB, E::BC, E::AC, E::ACB, E::BAC,
                          "AC² = BC² + AB² - 2 x BC x AB x Cos(ABC)"}},
        {{E::AB, E::BC, E::AC}, ThreeSides{}},
        {{E::AB, E::BC, E::ACB}, SideOppositeAngle{E::ACB, E::AB, E::BC, E::AC, E::BAC, E::ABC}},
        {{E::AC, E::AB, E::ABC}, SideOppositeAngle{E::ABC, E::AC, E::AB, E::BC, E::ACB, E::BAC}},
        {{E::BC, E::AC, E::BAC}, SideOppositeAngle{E::BAC, E::BC, E::AC, E::AB, E::ABC, E::ACB}},
        {{E::BC, E::AB, E::BAC}, SideOppositeAngle{E::BAC, E::BC, E::AB, E::AC, E::ACB, E::ABC}},
        // AB is opposite ACB as in the cases around it, so it is solved the same way.
        {{E::AB, E::AC, E::ACB}, SideOppositeAngle{E::ACB, E::AB, E::AC, E::BC, E::ABC, E::BAC}},
        {{E::BC, E::AC, E::ABC}, SideOppositeAngle{E::ABC, E::AC, E::BC, E::AB, E::BAC, E::ACB}},
        {{E::BC, E::ABC, E::ACB}, SideBetweenAngles{E::ABC, E::BC, E::ACB, E::AC, E::AB, E::BAC}},
        {{E::AB, E::BAC, E::ABC}, SideBetweenAngles{E::BAC, E::AB, E::ABC, E::BC, E::AC, E::ACB}},
        {{E::AC, E::ACB, E::BAC}, SideBetweenAngles{E::ACB, E::AC, E::BAC, E::AB, E::BC, E::ABC}},
        {{E::AC, E::ABC, E::ACB},
         AngleOppositeSide{E::ABC, E::AC, E::ACB, E::ABC, E::ACB, E::AB, E::BC, E::BAC}},
        {{E::BC, E::BAC, E::ABC},
         AngleOppositeSide{E::BAC, E::BC, E::ABC, E::BAC, E::ABC, E::AC, E::AB, E::ACB}},
        {{E::AB, E::BAC, E::ACB},
         AngleOppositeSide{E::ACB, E::AB, E::BAC, E::ACB, E::BAC, E::BC, E::AC, E::ABC}},
        {{E::AB, E::ABC, E::ACB},
         AngleOppositeSide{E::ABC, E::AB, E::ACB, E::ACB, E::ABC, E::AC, E::BC, E::BAC}},
        {{E::AC, E::BAC, E::ABC},
         AngleOppositeSide{E::BAC, E::AC, E::ABC, E::ABC, E::BAC, E::BC, E::AB, E::ACB}},
        {{E::BC, E::ACB, E::BAC},
         AngleOppositeSide{E::ACB, E::BC, E::BAC, E::BAC, E::ACB, E::AB, E::AC, E::ABC}},
    };
    return table;
}

} // namespace

QString elementName(Element element) {
    // Same order as Element, whose value is the index: Element::BAC is 3.
    static const std::array<QString, kElementCount> names = {
        QStringLiteral("AB"),  QStringLiteral("BC"),  QStringLiteral("AC"),
        QStringLiteral("BAC"), QStringLiteral("ABC"), QStringLiteral("ACB")};
    return names[size_t(element)];
}

namespace TriangleCases {

double Working::value(Element e) const {
    return ToNumber(typed_[size_t(e)]);
}

void Working::write(int group, int line, std::initializer_list<QString> pieces) const {
    QString text;
    for (const QString& piece : pieces)
        text += piece;
    output_.write({group, line, text});
}

// Records the stop and shows the message but does not leave the solver, which has to return by
// itself.
void Working::stop(const QString& text) {
    stopped_ = true;
    output_.message(text);
}

// Sends the closing text only for a run that was not stopped, and only if the caller supplied that
// callback.
void Working::finish() const {
    if (!stopped_ && output_.secondTriangle)
        output_.secondTriangle(secondTriangle_);
}

} // namespace TriangleCases

void solveGeneralTriangle(const ElementTexts& typed, const TriangleOutput& output) {
    // Filled means not empty: a box holding a single space counts, and its text is judged only
    // when it is read as a number.
    const auto filled = std::count_if(typed.begin(), typed.end(),
                                      [](const QString& text) { return !text.isEmpty(); });
    if (filled != 3) {
        output.message(kFillThreeBoxes);
        return;
    }
    TriangleCases::Working w(typed, output);
    for (const TriangleCase& c : cases()) {
        // Exactly three boxes are filled here, so a row whose three elements are all present
        // matches the input exactly.
        const bool matches = std::all_of(c.filled.begin(), c.filled.end(),
                                         [&](Element e) { return !typed[size_t(e)].isEmpty(); });
        if (matches) {
            std::visit([&w](const auto& roles) { TriangleCases::solve(roles, w); }, c.roles);
            w.finish();
            return;
        }
    }
}
