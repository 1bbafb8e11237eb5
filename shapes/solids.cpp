// The solid list: each solid with the boxes it needs, its captions and its formulas, written
// in the order and with the constants the results are known by.
#include "shapes/catalogue.h"
#include "shapes/formulatable.h"

#include "common/module1.h"

#include <cmath>

namespace {

using D = const Dimensions&;
using FormulaTable::cube;
using FormulaTable::separator;
using FormulaTable::sq;
using Module1::apr;
using Module1::atpr;
using Module1::cdr;
using Module1::kPi;

// The golden ratio, from the square root of 5 at each use.
double phi() {
    // The literals 1 and 2 are integers, but std::sqrt(5) yields a double, so the sum and the
    // division are done in doubles: (1 + 2.236) / 2 is about 1.618. Writing the root as an integer
    // would truncate the quotient.
    return (1 + std::sqrt(5)) / 2;
}

// Shared by the solids whose box a takes the area of a base instead of a length: the general
// pyramid, the frustum of a pyramid and the general prism. Their formulas use a as it stands,
// without squaring it, so this caption must stay with them.
const QString kSurfaceA = QStringLiteral("La surface a :");

// Builds the entry of a solid given by its edge alone. The callers pass six results in a fixed
// order: area, volume, height (the distance between opposite faces, where there are any), then the
// radii of the inscribed sphere, of the circumscribed sphere and of the sphere touching the edges.
// The captions are set here for the five solids together, so a formula put in another slot would
// appear under the wrong caption.
Figure regularPolyhedron(const char* entry, const char* heading, const char* sheet,
                         std::array<ResultFormula, kResultCount> results,
                         bool activeSheet = false) {
    // The texts come as UTF-8 because the names carry accents; reading them as Latin-1 would
    // garble them. The results arrive by value and are moved into the figure, which spares a
    // second copy of the formulas. Only the dodecahedron asks for activeSheet.
    return Figure{.entry = QString::fromUtf8(entry),
                  .heading = QString::fromUtf8(heading),
                  .sheet = QString::fromUtf8(sheet),
                  .needs = kBoxA,
                  .captions = CaptionSet::SolidRegular,
                  .results = std::move(results),
                  .activeSheet = activeSheet};
}

// Area and volume of a solid of edge a, through its values for a unit edge.
Figure semiRegular(const char* entry, const char* heading, const char* sheet, double area,
                   double volume) {
    // Areas grow with the square of the edge and volumes with its cube, so two constants are
    // enough for a solid. For the cuboctahedron with a = 2, the area is 9.4641 * 4 = 37.856 and
    // the volume 2.3570 * 8 = 18.856. The lambdas capture the constants by value because they run
    // long after this call has returned.
    return Figure{.entry = QString::fromUtf8(entry),
                  .heading = QString::fromUtf8(heading),
                  .sheet = QString::fromUtf8(sheet),
                  .needs = kBoxA,
                  .captions = CaptionSet::SolidTwo,
                  .results = {number([area](D d) { return area * sq(d.a()); }),
                              number([volume](D d) { return volume * cube(d.a()); })}};
}

// a is the side of the base, b the height; n sides to the base.
Figure regularPyramid(const char* entry, const char* heading, const char* sheet, int n) {
    // The four results follow the order of CaptionSet::SolidBase: whole area, volume, lateral
    // area, area of the base. The lateral area is found by taking the base away from the whole, so
    // atpr and apr must get the same side and the same n, and atpr must count the base once.
    return Figure{.entry = QString::fromUtf8(entry),
                  .heading = QString::fromUtf8(heading),
                  .sheet = QString::fromUtf8(sheet),
                  .needs = kBoxA | kBoxB,
                  .captions = CaptionSet::SolidBase,
                  .results = {number([n](D d) { return atpr(d.a(), d.b(), n); }),
                              number([n](D d) { return (apr(d.a(), n) * d.b()) / 3; }),
                              number([n](D d) { return atpr(d.a(), d.b(), n) - apr(d.a(), n); }),
                              number([n](D d) { return apr(d.a(), n); })}};
}

// a is the height (a lateral edge), b the side of the base; n sides to the base.
Figure regularPrism(const char* entry, const char* heading, const char* sheet, int n) {
    // The boxes are the other way round from the pyramid's: here the polygon is built on b. The
    // whole area is two bases and n rectangles of a by b. With n = 4, a = 5 and b = 2, the base is
    // 4, the lateral area 4 * 10 = 40, the whole 2 * 4 + 40 = 48 and the volume 4 * 5 = 20.
    return Figure{
        .entry = QString::fromUtf8(entry),
        .heading = QString::fromUtf8(heading),
        .sheet = QString::fromUtf8(sheet),
        .needs = kBoxA | kBoxB,
        .captions = CaptionSet::SolidBase,
        .results = {number([n](D d) { return (2 * apr(d.b(), n)) + (n * (d.a() * d.b())); }),
                    number([n](D d) { return apr(d.b(), n) * d.a(); }),
                    number([n](D d) { return n * (d.a() * d.b()); }),
                    number([n](D d) { return apr(d.b(), n); })}};
}

// The radius of the sphere through both base circles of a spherical segment.
double segmentSphereRadius(D d) {
    // a and b are the radii of the two bases and c is the distance between them. The quotient is
    // the signed distance from the sphere's centre to the base of radius a, and Pythagoras then
    // gives the sphere's radius. With a = 4, b = 3 and c = 1 the distance is (16 - 9 - 1) / 2 = 3
    // and the radius sqrt(16 + 9) = 5. The height c is a divisor, so a zero height has no finite
    // radius.
    return std::sqrt(sq(d.a()) + sq((sq(d.a()) - sq(d.b()) - sq(d.c())) / (2 * d.c())));
}

// A general ellipsoid has no elementary formula for its area, so this is an approximation through
// a power mean of the products of the half-axes taken two by two. It becomes exact for a sphere:
// with a = b = c = r the mean is r to the power 2p, and the final power brings it back to r
// squared.
double ellipsoidArea(D d) {
    // The exponent 0.6220839813374806 at the end is 1 / p written out. The two must be changed
    // together, or the result no longer scales as an area.
    constexpr double p = 1.6075;
    // The three products are symmetric in a, b and c, so the order in which the half-axes are
    // typed does not matter beyond rounding.
    const double ab = std::pow(d.a(), p) * std::pow(d.b(), p);
    const double ac = std::pow(d.a(), p) * std::pow(d.c(), p);
    const double bc = std::pow(d.b(), p) * std::pow(d.c(), p);
    // The first factor is 4 pi. With a = b = c = 1 the three products are 1, their mean is 1 and
    // the result is 4 pi, the area of the unit sphere.
    return 12.566370614359172 * std::pow(((ab + ac) + bc) / 3, 0.6220839813374806);
}

// The position in this list is the position of the solid in the catalogue, and separator() marks
// the gaps between families, so a new solid belongs inside its family. The parentheses in the
// formulas fix the order of the floating-point operations; regrouping a product that is equal on
// paper can change the last digits of a result.
std::vector<Figure> buildSolids() {
    // Elements of an initializer list are const, so the vector copies the figures, formulas
    // included, instead of moving them. That cost is paid once, since solids() keeps the result.
    return {
        regularPolyhedron("Tétraèdre", "Le tétraèdre", "21tétraèdre",
                          {number([](D d) { return sq(d.a()) * std::sqrt(3); }),
                           number([](D d) { return (cube(d.a()) * std::sqrt(2)) / 12; }),
                           number([](D d) { return (d.a() * std::sqrt(6)) / 3; }),
                           number([](D d) { return (d.a() * std::sqrt(6)) / 12; }),
                           number([](D d) { return (d.a() * std::sqrt(6)) / 4; }),
                           number([](D d) { return (d.a() * std::sqrt(2)) / 4; })}),
        regularPolyhedron("Cube", "Le cube", "22cube",
                          {number([](D d) { return sq(d.a()) * 6; }),
                           number([](D d) { return cube(d.a()); }),
                           // The edge itself, as typed.
                           [](D d) { return d.texts().a; }, number([](D d) { return d.a() / 2; }),
                           number([](D d) { return (d.a() * std::sqrt(3)) / 2; }),
                           number([](D d) { return d.a() / std::sqrt(2); })}),
        regularPolyhedron("Octaèdre", "L'octaèdre", "23octaèdre",
                          {number([](D d) { return (2 * sq(d.a())) * std::sqrt(3); }),
                           number([](D d) { return (cube(d.a()) * std::sqrt(2)) / 3; }),
                           number([](D d) { return (d.a() * std::sqrt(6)) / 3; }),
                           number([](D d) { return d.a() / std::sqrt(6); }),
                           number([](D d) { return d.a() / std::sqrt(2); }),
                           number([](D d) { return d.a() / 2; })}),
        regularPolyhedron(
            "Dodécaèdre", "Le dodécaèdre", "24dodécaèdre",
            {number([](D d) {
                 // The root of the root of 5 is its fourth root. For a = 1, phi cubed is about
                 // 4.236 and its root 2.058; times 15 and divided by 1.495 this gives 20.646, the
                 // area of twelve regular pentagons of side 1.
                 return ((15 * sq(d.a())) * std::sqrt(std::pow(phi(), 3))) /
                        std::sqrt(std::sqrt(5));
             }),
             number([](D d) { return ((cube(d.a()) * std::pow(phi(), 4)) * std::sqrt(5)) / 2; }),
             number([](D d) {
                 // The distance between two opposite faces. For a = 1, phi to the fifth is about
                 // 11.09, its root 3.330, and divided by 1.495 that is 2.227.
                 return (d.a() * std::sqrt(std::pow(phi(), 5))) / std::sqrt(std::sqrt(5));
             }),
             number([](D d) {
                 // The radius of the inscribed sphere is half the distance between opposite faces,
                 // about 1.114 for a = 1. A change to the formula above must be carried over here,
                 // since the value is computed afresh.
                 return ((d.a() * std::sqrt(std::pow(phi(), 5))) / 2) / std::sqrt(std::sqrt(5));
             }),
             number([](D d) { return ((d.a() * phi()) * std::sqrt(3)) / 2; }),
             number([](D d) { return (d.a() * std::pow(phi(), 2)) / 2; })},
            true),
        regularPolyhedron(
            "Icosaèdre", "L'icosaèdre", "25icosaèdre",
            {number([](D d) { return (5 * sq(d.a())) * std::sqrt(3); }),
             number([](D d) { return ((5 * cube(d.a())) * std::pow(phi(), 2)) / 6; }),
             number([](D d) { return (d.a() * std::pow(phi(), 2)) / std::sqrt(3); }),
             number([](D d) { return ((d.a() * std::pow(phi(), 2)) * std::sqrt(3)) / 6; }),
             number([](D d) { return (d.a() * std::sqrt(phi() * std::sqrt(5))) / 2; }),
             number([](D d) { return (d.a() * phi()) / 2; })}),
        separator(),
        {.entry = QStringLiteral("Tétraèdre tronqué"),
         .heading = QStringLiteral("Le tétraèdre tronqué"),
         .sheet = QStringLiteral("26tétraèdretronqué"),
         .needs = kBoxA,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) { return (7 * sq(d.a())) * std::sqrt(3); }),
                     number([](D d) { return ((23 * cube(d.a())) / 12) * std::sqrt(2); })}},
        {.entry = QStringLiteral("Cube tronqué"),
         .heading = QStringLiteral("Le Cube tronqué"),
         .sheet = QStringLiteral("27cubetronqué"),
         .needs = kBoxA,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) {
                         // The first term is the six octagons, each 2 * (1 + sqrt 2) for a unit
                         // edge, and the second the eight equilateral triangles, each sqrt 3 / 4.
                         // For a = 1 the sum is 28.971 + 3.464 = 32.435.
                         return sq(d.a()) * ((12 * (1 + std::sqrt(2))) + (2 * std::sqrt(3)));
                     }),
                     number(
                         [](D d) { return (7 * cube(d.a())) * (1 + ((2 * std::sqrt(2)) / 3)); })}},
        {.entry = QStringLiteral("Octaèdre tronqué"),
         .heading = QStringLiteral("L'octaèdre tronqué"),
         .sheet = QStringLiteral("28octaèdretronqué"),
         .needs = kBoxA,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) { return (6 * sq(d.a())) * (1 + (2 * std::sqrt(3))); }),
                     number([](D d) { return (8 * cube(d.a())) * std::sqrt(2); })}},
        // The unit-edge values of the solids below are their true values to 15 digits where
        // rounded ones would show wrong digits.
        semiRegular("Dodécaèdre tronqué", "Le dodécaèdre tronqué", "29dodécaèdretronqué",
                    100.990760153102, 85.0396645593709),
        semiRegular("Icosaèdre tronqué", "L'icosaèdre tronqué", "30icosaèdretronqué",
                    72.6072530341339, 55.2877307581227),
        semiRegular("Cuboctaèdre", "Le Cuboctaèdre", "31cuboctaèdre", 9.46410161513775,
                    2.35702260395516),
        semiRegular("Icosidodécaèdre", "L'icosidodécaèdre", "32icosidodécaèdre", 29.305982844912,
                    13.8355259362494),
        semiRegular("Rhombicuboctaèdre", "Le rhombicuboctaèdre", "33rhombicuboctaèdre",
                    21.4641016151378, 8.71404520791032),
        semiRegular("Cuboctaèdre tronqué", "Le cuboctaèdre tronqué", "34cuboctaèdretronqué",
                    61.7551724393037, 41.7989898732233),
        // Volume (60 + 29 sqrt 5) / 3.
        semiRegular("Rhombicosidodécaèdre", "Le rhombicosidodécaèdre", "35rhombicosidodécaèdre",
                    59.305982844912, 41.615323782498),
        // Area 30 (1 + sqrt 3 + sqrt(5 + 2 sqrt 5)).
        semiRegular("Icosidodécaèdre tronqué", "Le icosidodécaèdre tronqué",
                    "36icosidodécaèdretronqué", 174.292030342324, 206.803398874989),
        semiRegular("Cube adouci", "Le cube adouci", "37cubeadouci", 19.856406460551,
                    7.88947739997539),
        semiRegular("Dodécaèdre adouci", "Le dodécaèdre adouci", "38dodécaèdreadouci",
                    55.2867449584451, 37.6166499627334),
        separator(),
        {.entry = QStringLiteral("Pyramide quelconque "),
         .heading = QStringLiteral("La pyramide quelconque"),
         .sheet = QStringLiteral("39pyramidequelconque"),
         .needs = kBoxA | kBoxB,
         .captions = CaptionSet::SolidTwo,
         .inputCaptions = {kSurfaceA},
         .results = {fixedText(QStringLiteral("Iconnu car il n'y pas l'indication d'un périmêtre")),
                     number([](D d) { return (d.a() * d.b()) / 3; })}},
        regularPyramid("Pyramide à base triangulaire", "La pyramide a base triangulaire",
                       "40pyramideabasesregulières", 3),
        regularPyramid("Pyramide à base carrée", "La pyramide a base carrée ", "401pyramidecarrée",
                       4),
        regularPyramid("Pyramide à base pentagonal", "La pyramide a base pentagonal",
                       "40pyramideabasesregulières", 5),
        regularPyramid("Pyramide à base hexagonal", "La pyramide a base hexagonal",
                       "40pyramideabasesregulières", 6),
        {.entry = QStringLiteral("Tronc de pyramide"),
         .heading = QStringLiteral("Le Tronc de pyramide"),
         .sheet = QStringLiteral("41troncdepyramide"),
         .needs = kBoxA | kBoxB | kBoxC,
         .captions = CaptionSet::SolidTwo,
         .inputCaptions = {kSurfaceA, QString(), QStringLiteral("La surface c :")},
         .results = {fixedText(QStringLiteral("Dépant du périmêtre des bases")), number([](D d) {
                         // a and c are the areas of the two bases and b the height, so the root is
                         // the geometric mean of the bases. With a = 16, c = 4 and b = 3 the
                         // volume is 1 * (20 + 8) = 28. With c = 0 it comes down to the pyramid's
                         // a * b / 3.
                         return (0.3333333333333333 * d.b()) *
                                ((d.a() + d.c()) + std::sqrt(d.a() * d.c()));
                     })}},
        separator(),
        {.entry = QStringLiteral("Prisme quelconque "),
         .heading = QStringLiteral("Le prisme quelconque"),
         .sheet = QStringLiteral("42prismequelconque"),
         .needs = kBoxA | kBoxB,
         .captions = CaptionSet::SolidTwo,
         .inputCaptions = {kSurfaceA},
         .results = {fixedText(QStringLiteral("Dépant du périmêtre d'une base")),
                     number([](D d) { return d.a() * d.b(); })}},
        regularPrism("Prisme à base triangulaire", "Le prisme à base triangulaire",
                     "43prismeabaseregulières", 3),
        regularPrism("Prisme à base carrée", "Le prisme à base carré", "431prismecarré", 4),
        regularPrism("Prisme à base pentagonale", "Le prisme à base pentagonale",
                     "43prismeabaseregulières", 5),
        regularPrism("Prisme à base hexagonale", "Le prisme à base hexagonale",
                     "43prismeabaseregulières", 6),
        separator(),
        {.entry = QStringLiteral("Cylindre"),
         .heading = QStringLiteral("Le cylindre"),
         .sheet = QStringLiteral("44cylindre"),
         .needs = kBoxA | kBoxB,
         .captions = CaptionSet::SolidBase,
         .results = {number([](D d) {
                         // a is the radius and b the height: two discs first, then the wall. With
                         // a = 1 and b = 2 this is 2 pi + 4 pi, about 18.85. The wall and the disc
                         // are given again on their own in the third and fourth results.
                         return ((kPi * sq(d.a())) * 2) + (((d.a() * d.b()) * kPi) * 2);
                     }),
                     number([](D d) { return (kPi * sq(d.a())) * d.b(); }),
                     number([](D d) { return ((d.a() * d.b()) * kPi) * 2; }),
                     number([](D d) { return kPi * sq(d.a()); })}},
        {.entry = QStringLiteral("Tronc de cylindre"),
         .heading = QStringLiteral("Le tronc de cylindre"),
         .sheet = QStringLiteral("45troncdecylindre"),
         .needs = kBoxA | kBoxB | kBoxC,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) {
                         // a is the radius, b and c the shortest and longest heights of the wall.
                         // Once pi * a is multiplied out, b + c gives the wall, the lone a the
                         // round base, and the root the slanted ellipse, whose long half-axis it
                         // is. With a = 3, b = 2 and c = 10 the root is 5 and the area 3 pi * (12
                         // + 3 + 5) = 60 pi. The height difference is squared, so b and c may be
                         // exchanged.
                         return (kPi * d.a()) * (((d.b() + d.c()) + d.a()) +
                                                 std::sqrt(sq(d.a()) + sq((d.c() - d.b()) / 2)));
                     }),
                     number([](D d) { return ((kPi * sq(d.a())) * (d.b() + d.c())) / 2; })}},
        {.entry = QStringLiteral("Cylindre couché"),
         .heading = QStringLiteral("Le cylindre couché"),
         .sheet = QStringLiteral("46cylindrecouché"),
         .needs = kBoxA | kBoxB | kBoxC,
         .captions = CaptionSet::SolidTwo,
         .inputCaptions = {QString(), QString(), QStringLiteral("La hauteur c :")},
         .results = {fixedText(QStringLiteral("inconnu")), number([](D d) {
                         // The volume filled to the depth c in a lying cylinder of length a and
                         // radius b: a circular sector less its triangle, times the length. At c =
                         // b the arc cosine is pi / 2 and the second term vanishes, which leaves
                         // half the cylinder; at c = 2b it is pi and the cylinder is full. The
                         // depth must lie between 0 and 2b, outside which the arc cosine is not
                         // defined.
                         return d.a() * ((sq(d.b()) * std::acos((d.b() - d.c()) / d.b())) -
                                         ((d.b() - d.c()) *
                                          std::pow(((2 * d.b()) * d.c()) - sq(d.c()), 0.5)));
                     })}},
        // The whole surface of the tube: outer and inner walls and the two rings.
        {.entry = QStringLiteral("Cylindre creux"),
         .heading = QStringLiteral("Le cylindre creux"),
         .sheet = QStringLiteral("47cylindrecreux"),
         .needs = kBoxA | kBoxB | kBoxC,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) {
                         // a is the length, b the outer radius and c the inner one. With a = 10, b
                         // = 3 and c = 2 the walls give 2 pi * 5 * 10 = 100 pi and the rings 2 pi
                         // * (9 - 4) = 10 pi. The difference of squares counts on b being the
                         // larger; exchanging the radii turns the ring term and the volume
                         // negative.
                         return (((2 * kPi) * (d.b() + d.c())) * d.a()) +
                                ((2 * kPi) * (sq(d.b()) - sq(d.c())));
                     }),
                     number([](D d) { return (kPi * (sq(d.b()) - sq(d.c()))) * d.a(); })}},
        {.entry = QStringLiteral("Cône"),
         .heading = QStringLiteral("Le cône"),
         .sheet = QStringLiteral("48cone"),
         .needs = kBoxA | kBoxB,
         .captions = CaptionSet::SolidBase,
         .results = {number([](D d) {
                         // a is the radius of the base and b the height, so the root is the slant
                         // height. With a = 3 and b = 4 it is 5, and the area is 15 pi for the
                         // side plus 9 pi for the base, 24 pi in all.
                         return ((kPi * d.a()) * std::sqrt(sq(d.b()) + sq(d.a()))) +
                                (kPi * sq(d.a()));
                     }),
                     number([](D d) { return ((kPi * sq(d.a())) * d.b()) / 3; }),
                     number([](D d) { return (kPi * d.a()) * std::sqrt(sq(d.b()) + sq(d.a())); }),
                     number([](D d) { return kPi * sq(d.a()); })}},
        {.entry = QStringLiteral("Tronc de cône"),
         .heading = QStringLiteral("Le tronc de Cone"),
         .sheet = QStringLiteral("49troncdecone"),
         .needs = kBoxA | kBoxB | kBoxC,
         .captions = CaptionSet::SolidTwoBases,
         .results = {number([](D d) {
                         // a and c are the radii of the bases and b the height; the slant height
                         // comes from the difference of the radii. With a = 6, c = 3 and b = 4 it
                         // is 5, so the side is 45 pi and the whole 45 pi + 36 pi + 9 pi = 90 pi.
                         // With c = 0 this is the whole area of the cone.
                         return (((kPi * (d.a() + d.c())) *
                                  std::sqrt(sq(d.a() - d.c()) + sq(d.b()))) +
                                 (kPi * sq(d.a()))) +
                                (kPi * sq(d.c()));
                     }),
                     number([](D d) {
                         // With a = 6, c = 3 and b = 4 this is 4 pi * (36 + 18 + 9) / 3 = 84 pi.
                         // Equal radii give back the cylinder, pi * a squared * b.
                         return ((kPi * d.b()) * ((sq(d.a()) + (d.a() * d.c())) + sq(d.c()))) / 3;
                     }),
                     number([](D d) {
                         // The same side as in the whole area, without the discs. The two bases
                         // follow as separate results, a first and then c, which is why this solid
                         // has its own caption set.
                         return (kPi * (d.a() + d.c())) * std::sqrt(sq(d.a() - d.c()) + sq(d.b()));
                     }),
                     number([](D d) { return kPi * sq(d.a()); }),
                     number([](D d) { return kPi * sq(d.c()); })}},
        separator(),
        {.entry = QStringLiteral("Sphère"),
         .heading = QStringLiteral("La Sphère"),
         .sheet = QStringLiteral("50sphère"),
         .needs = kBoxA,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) { return 12.566370614359172 * sq(d.a()); }),
                     number([](D d) { return 4.1887902047863905 * cube(d.a()); })}},
        {.entry = QStringLiteral("Coin sphérique"),
         .heading = QStringLiteral("Le Coin sphérique"),
         .sheet = QStringLiteral("51coinsphérique"),
         .needs = kBoxA | kBoxB,
         .captions = CaptionSet::SolidTwo,
         .inputCaptions = {QString(), QStringLiteral("L'angle b :")},
         .results = {number([](D d) { return (2 * sq(d.a())) * cdr(d.b()); }),
                     number([](D d) { return (0.6666666666666666 * cube(d.a())) * cdr(d.b()); })}},
        {.entry = QStringLiteral("Calotte sphérique"),
         .heading = QStringLiteral("La Calotte sphérique"),
         .sheet = QStringLiteral("52calottesphérique"),
         .needs = kBoxA | kBoxB,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) { return kPi * (sq(d.a()) + sq(d.b())); }), number([](D d) {
                         // a is the radius of the circle that closes the cap, not the sphere's,
                         // and b is the cap's height. The first factor is pi / 6. With a = b = 1
                         // the cap is a half sphere and the volume is pi / 6 * 4 = 2 pi / 3.
                         return (0.5235987755982988 * d.b()) * ((3 * sq(d.a())) + sq(d.b()));
                     })}},
        // The curved surface of the zone between the two bases, 2 pi R c.
        {.entry = QStringLiteral("Segment sphérique"),
         .heading = QStringLiteral("Le segment sphérique"),
         .sheet = QStringLiteral("53segmentsphérique"),
         .needs = kBoxA | kBoxB | kBoxC,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) { return ((2 * kPi) * segmentSphereRadius(d)) * d.c(); }),
                     number([](D d) {
                         // This extends the cap's volume to a second base: with b = 0 it is the
                         // cap's formula with c as the height. With a = 4, b = 3 and c = 1 it
                         // gives pi / 6 * (48 + 27 + 1), about 39.8.
                         return (0.5235987755982988 * d.c()) *
                                (((3 * sq(d.a())) + (3 * sq(d.b()))) + sq(d.c()));
                     })}},
        separator(),
        {.entry = QStringLiteral("Ellipsoïde"),
         .heading = QStringLiteral("L'ellispoide "),
         .sheet = QStringLiteral("54ellipsoide"),
         .needs = kBoxA | kBoxB | kBoxC,
         .captions = CaptionSet::SolidTwo,
         .results = {number(ellipsoidArea),
                     number([](D d) { return ((4.1887902047863905 * d.a()) * d.b()) * d.c(); })}},
        {.entry = QStringLiteral("Paraboloïde"),
         .heading = QStringLiteral("La paraboloïde "),
         .sheet = QStringLiteral("55paraboloide"),
         .needs = kBoxA | kBoxB,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) {
                         // The curved surface alone, without the disc that closes it; a is the
                         // radius of the opening and b the depth. With a = 3 and b = 2 the power
                         // is 25 to the 1.5 = 125, less 27 is 98, and 98 * pi / 8 is about 38.5.
                         // The depth is a divisor here, so it must not be zero, while the volume
                         // below accepts it.
                         return (((kPi * d.a()) / 6) / sq(d.b())) *
                                (std::pow(sq(d.a()) + (4 * sq(d.b())), 1.5) - cube(d.a()));
                     }),
                     number([](D d) { return (1.5707963267948966 * sq(d.a())) * d.b(); })}},
        {.entry = QStringLiteral("Tore"),
         .heading = QStringLiteral("Le tore"),
         .sheet = QStringLiteral("56tore"),
         .needs = kBoxA | kBoxB,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) { return ((12.566370614359172 * kPi) * d.a()) * d.b(); }),
                     number([](D d) { return (19.739208802178716 * sq(d.a())) * d.b(); })}},
        {.entry = QStringLiteral("Parallélépipède rectangle"),
         .heading = QStringLiteral("Le parallélépipède rectangle"),
         .sheet = QStringLiteral("57parallélépipèderectangle"),
         .needs = kBoxA | kBoxB | kBoxC,
         .captions = CaptionSet::SolidTwo,
         .results = {number([](D d) {
                         // Three pairs of equal faces. With edges 2, 3 and 4 this is 2 * (6 + 12 +
                         // 8) = 52.
                         return 2 * (((d.a() * d.b()) + (d.b() * d.c())) + (d.c() * d.a()));
                     }),
                     number([](D d) { return (d.a() * d.b()) * d.c(); })}},
    };
}

} // namespace

// Hands out the one shared list. The reference and the figures in it stay valid until the
// program's static objects are destroyed, so callers may keep pointers to them.
const std::vector<Figure>& solids() {
    // Built at the first call and not at program start; the language runs this initialisation once
    // even when several threads arrive together.
    static const std::vector<Figure> figures = buildSolids();
    return figures;
}
