// The plane list: each figure with the boxes it needs, its captions and its formulas, written
// in the order and with the constants the results are known by.
#include "shapes/catalogue.h"
#include "shapes/formulatable.h"

#include "common/conversions.h"
#include "common/module1.h"
#include "common/numberformat.h"

#include <cmath>

namespace {

using D = const Dimensions&;
using FormulaTable::separator;
using FormulaTable::sq;
using Module1::cdr;
using Module1::kPi;

// Stands in the perimeter's place where the typed boxes do not determine it, as for the
// parallelogram and the trapezium.
const QString kUnknownPerimeter = QStringLiteral("inconnue");
// Takes the place of the area when Heron's product is negative, as when one side is longer than
// the other two together.
const QString kImpossibleTriangle =
    QStringLiteral("Les dimensions de ce triangle sont impossibles !");
// Second input caption for the circular sector and segment, where box b holds an angle in degrees
// rather than a length. The first caption is left an empty string there.
const QString kAngleB = QStringLiteral("L'angle b :");

// Heron's formula. The perimeter is the exact decimal sum of the typed sides; the area goes
// through its own text once, as the pupil would read it back.
QString trianglePerimeter(D d) {
    return ToText((d.decimalA() + d.decimalB()) + d.decimalC());
}

// Sides 3, 4 and 5 give a half perimeter of 6, a product of 6 * 3 * 2 * 1 = 36 and an area of 6.
// The sum is made in decimal and only then becomes a double, so the half perimeter starts from the
// same sum that trianglePerimeter shows.
QString triangleArea(D d) {
    const double half = ((d.decimalA() + d.decimalB()) + d.decimalC()).toDouble() / 2;
    const double a = d.decimalA().toDouble();
    const double b = d.decimalB().toDouble();
    const double c = d.decimalC().toDouble();
    // Sides 1, 2 and 5 make the last factor 4 - 5 = -1 and the product -24. A flat triangle such
    // as 1, 2 and 3 gives 0, which is still an area and not an impossible triangle.
    const QString product = ToText(((half * (half - a)) * (half - b)) * (half - c));
    const QString area = ToText(std::pow(ToNumber(product), 0.5));
    // The power 0.5 of a negative number is NaN, and it is recognised here by its text. This works
    // only while ToText writes NaN as numberFormat().notANumber.
    return area == numberFormat().notANumber ? kImpossibleTriangle : area;
}

// n sides; theta is pi / n as the double the formulas use.
Figure regularPolygon(const char* entry, const char* heading, int n, double theta) {
    // The results are perimeter, area, inscribed radius and circumscribed radius, in the order the
    // square and the equilateral triangle use with the same caption set. A hexagon of side 2 gives
    // 12, about 10.39, about 1.73 and 2. The lambdas hold n and theta by value because they
    // outlive this call. Nothing checks that theta is pi / n, so a new polygon must pass a
    // matching pair.
    return Figure{
        .entry = QString::fromUtf8(entry),
        .heading = QString::fromUtf8(heading),
        .sheet = QStringLiteral("13polygonesreguliers"),
        .needs = kBoxA,
        .captions = CaptionSet::PlaneRadii,
        .results = {number([n](D d) { return d.a() * n; }),
                    number([n, theta](D d) { return ((0.25 * sq(d.a())) * n) / std::tan(theta); }),
                    number([theta](D d) { return (0.5 * d.a()) / std::tan(theta); }),
                    number([theta](D d) { return (0.5 * d.a()) / std::sin(theta); })},
    };
}

// Builds the list in its final order, with default-made figures as separators between the groups.
// In each figure the first result is a length or a text in its place, and the second is the area;
// further results go with the figure's caption set. The parabola keeps an empty first result so
// that its area stays second.
std::vector<Figure> buildPlaneFigures() {
    // The meaning of a and b changes with the figure. In the isosceles triangle a is the height
    // and b half the base: 4 and 3 give a perimeter of 16 and an area of 12. In the rhombus both
    // are half diagonals: 3 and 4 give 20 and 24. In the ring a is the outer radius and b the
    // inner one.
    return {
        {.entry = QStringLiteral("Cercle"),
         .heading = QStringLiteral("Le cercle"),
         .sheet = QStringLiteral("1cercle"),
         .needs = kBoxA,
         .results = {number([](D d) { return (d.a() * 2) * kPi; }),
                     number([](D d) { return sq(d.a()) * kPi; })}},
        {.entry = QStringLiteral("Ellipse"),
         .heading = QStringLiteral("L'ellipse"),
         .sheet = QStringLiteral("2ellipse"),
         .needs = kBoxA | kBoxB,
         .results = {number([](D d) {
                         // Ramanujan's approximation from the two half axes, as an ellipse's
                         // perimeter has no elementary closed form. With a = b = 1 the bracket is
                         // 3 * 2 - sqrt(4 * 4) = 2, which gives the circle's 2 * pi.
                         return kPi * (3 * (d.a() + d.b()) -
                                       std::sqrt((d.a() + 3 * d.b()) * (3 * d.a() + d.b())));
                     }),
                     number([](D d) { return (kPi * d.b()) * d.a(); })}},
        {.entry = QStringLiteral("Triangle quelconque"),
         .heading = QStringLiteral("Le triangle quelconque"),
         .sheet = QStringLiteral("3trianglequelconque"),
         .needs = kBoxA | kBoxB | kBoxC,
         .results = {trianglePerimeter, triangleArea}},
        {.entry = QStringLiteral("Triangle isocèle"),
         .heading = QStringLiteral("Le triangle isocèle"),
         .sheet = QStringLiteral("4triangleisocèle"),
         .needs = kBoxA | kBoxB,
         .results = {number(
                         [](D d) { return (d.b() * 2) + (2 * std::sqrt(sq(d.a()) + sq(d.b()))); }),
                     number([](D d) { return d.a() * d.b(); })}},
        {.entry = QStringLiteral("Triangle équilatéral"),
         .heading = QStringLiteral("Le triangle équilatéral"),
         .sheet = QStringLiteral("5triangleequilaterale"),
         .needs = kBoxA,
         .captions = CaptionSet::PlaneRadii,
         .results = {number([](D d) { return d.a() * 3; }),
                     number([](D d) { return 0.4330127018922193 * sq(d.a()); }),
                     number([](D d) { return (0.16666666666666666 * d.a()) * std::sqrt(3); }),
                     number([](D d) { return (0.3333333333333333 * d.a()) * std::sqrt(3); })}},
        {.entry = QStringLiteral("Triangle rectangle"),
         .heading = QStringLiteral("Le triangle rectangle"),
         .sheet = QStringLiteral("6trianglerectangle"),
         .needs = kBoxA | kBoxB,
         .results = {number([](D d) { return (d.a() + d.b()) + std::sqrt(sq(d.a()) + sq(d.b())); }),
                     number([](D d) { return (d.a() * d.b()) / 2; })}},
        {.entry = QStringLiteral("Triangle rectangle isocèle"),
         .heading = QStringLiteral("Le triangle rectangle isocèle"),
         .sheet = QStringLiteral("7trianglerectangleisocèle"),
         .needs = kBoxA,
         .results = {number([](D d) { return (d.a() * std::sqrt(2)) + (d.a() * 2); }),
                     number([](D d) { return sq(d.a()) / 2; })}},
        separator(),
        {.entry = QStringLiteral("Carré"),
         .heading = QStringLiteral("Le carré"),
         .sheet = QStringLiteral("8carré"),
         .needs = kBoxA,
         .captions = CaptionSet::PlaneRadii,
         .results = {number([](D d) { return d.a() * 4; }), number([](D d) { return sq(d.a()); }),
                     number([](D d) { return d.a() / 2; }),
                     number([](D d) { return (d.a() * std::sqrt(2)) / 2; })}},
        {.entry = QStringLiteral("Losange"),
         .heading = QStringLiteral("Le losange"),
         .sheet = QStringLiteral("9losange"),
         .needs = kBoxA | kBoxB,
         .results = {number([](D d) { return std::sqrt(sq(d.a()) + sq(d.b())) * 4; }),
                     number([](D d) { return (d.a() * d.b()) * 2; })}},
        {.entry = QStringLiteral("Rectangle"),
         .heading = QStringLiteral("Le rectangle"),
         .sheet = QStringLiteral("10rectangle"),
         .needs = kBoxA | kBoxB,
         .results = {number([](D d) { return (d.a() * 2) + (d.b() * 2); }),
                     number([](D d) { return d.a() * d.b(); })}},
        // a is the height, not a side: the perimeter cannot be known from the height and the
        // base.
        {.entry = QStringLiteral("Parrallélogramme"),
         .heading = QStringLiteral("Le parallélogramme"),
         .sheet = QStringLiteral("11parallélogramme"),
         .needs = kBoxA | kBoxB,
         .results = {fixedText(kUnknownPerimeter), number([](D d) { return d.a() * d.b(); })}},
        {.entry = QStringLiteral("Trapèze"),
         .heading = QStringLiteral("Le trapèze"),
         .sheet = QStringLiteral("12trapèze"),
         .needs = kBoxA | kBoxB | kBoxC,
         .results = {fixedText(kUnknownPerimeter),
                     number([](D d) { return ((d.a() + d.b()) * d.c()) / 2; })}},
        separator(),
        regularPolygon("Pentagone", "Le pentagone", 5, 0.6283185307179586),
        regularPolygon("Hexagone", "L'hexagone", 6, 0.5235987755982988),
        regularPolygon("Heptagone", "L'heptagone", 7, 0.4487989505128276),
        regularPolygon("Octogone", "L'octogone", 8, 0.39269908169872414),
        regularPolygon("Ennéagone", "L'ennéagone", 9, 0.3490658503988659),
        regularPolygon("Décagone", "Le décagone", 10, 0.3141592653589793),
        separator(),
        {.entry = QStringLiteral("Couronne circulaire"),
         .heading = QStringLiteral("La couronne"),
         .sheet = QStringLiteral("14couronne"),
         .needs = kBoxA | kBoxB,
         .captions = CaptionSet::PlaneRing,
         .results = {number([](D d) { return (d.a() * 2) * kPi; }),
                     number([](D d) { return kPi * (sq(d.a()) - sq(d.b())); }),
                     number([](D d) { return (d.b() * 2) * kPi; })}},
        {.entry = QStringLiteral("Secteur circulaire"),
         .heading = QStringLiteral("Le secteur circulaire"),
         .sheet = QStringLiteral("15secteurcirculaire"),
         .needs = kBoxA | kBoxB,
         .inputCaptions = {QString(), kAngleB},
         .results = {number([](D d) { return (((d.a() * d.b()) * 2) * kPi) / 360; }),
                     number([](D d) { return ((sq(d.a()) * kPi) * d.b()) / 360; })}},
        {.entry = QStringLiteral("Segment circulaire"),
         .heading = QStringLiteral("Le segement circulaire"),
         .sheet = QStringLiteral("16segementcirculaire"),
         .needs = kBoxA | kBoxB,
         .inputCaptions = {QString(), kAngleB},
         .results = {number([](D d) { return d.a() * cdr(d.b()); }), number([](D d) {
                         // The sector less the triangle between its two radii. cdr(b) serves as
                         // the angle in radians, which std::sin needs: with a = 2 and cdr(b) = pi
                         // / 2 the area is 2 * (1.5708 - 1), about 1.14.
                         return (sq(d.a()) / 2) * (cdr(d.b()) - std::sin(cdr(d.b())));
                     })}},
        {.entry = QStringLiteral("Parabole"),
         .heading = QStringLiteral("Le parabole"),
         .sheet = QStringLiteral("17parabole"),
         .needs = kBoxA | kBoxB,
         .results = {fixedText(QString()),
                     number([](D d) { return (0.6666666666666666 * d.a()) * d.b(); })}},
    };
}

} // namespace

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid until the program's static objects are destroyed.
const std::vector<Figure>& planeFigures() {
    static const std::vector<Figure> figures = buildPlaneFigures();
    return figures;
}
