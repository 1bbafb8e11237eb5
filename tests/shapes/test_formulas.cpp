// Every result of the figures against worked values.
#include "tests/shapes/figureresults.h"

#include "common/errors.h"
#include "tests/support/printers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <span>

namespace {

// Checks the calculations of the catalogue without any window, comparing the texts produced with
// literal tables. Each row names a figure and three box texts; figureNamed finds the figure, and
// writtenResults runs workOut and records what its callback receives, in order, ending with
// "stopped" if an exception cut it short. Separate suites cover complete results, calculations
// that stop at an unreadable box, and the check that the needed boxes hold text. Another test
// makes sure that no figure of the catalogue lacks a row of results.
struct Case {
    const char* name;
    FigureList list;
    // Must equal the catalogue entry character for character, including the space that ends
    // "Pyramide quelconque "; otherwise figureNamed throws and the test fails before comparing
    // anything.
    const char* entry;
    // The texts as typed, with a decimal comma; "" is an empty box, which is not the same as "0".
    const char* a;
    const char* b;
    const char* c;
    // Results 1 to 6 joined by ";", the empty ones at the end left out.
    const char* results;
};

// Keeps failure output readable by printing the row's name in place of the bytes of its pointers.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Results : public ::testing::TestWithParam<Case> {};

// Compares the entire sequence of writes, so a result that is missing, repeated, out of order or
// followed by an exception fails the row, as does a wrong digit.
TEST_P(Results, AreWrittenOneToSix) {
    const Case& c = GetParam();
    const Figure& figure = figureNamed(c.list, QString::fromUtf8(c.entry));
    const BoxTexts boxes{QString::fromUtf8(c.a), QString::fromUtf8(c.b), QString::fromUtf8(c.c)};
    // Rows here must supply each box that the figure needs. Without this check a forgotten box
    // would appear further down as a puzzling "stopped".
    ASSERT_TRUE(hasNeededBoxes(figure, boxes));
    // Empty parts are kept, so ";4" for the parabola means an empty first result and 4 as the
    // second, not 4 as the first.
    QStringList expected = QString::fromUtf8(c.results).split(u';');
    // The blank results at the end are written too, as empty texts. "12;6" therefore grows to six
    // entries, the last four empty, before the comparison.
    while (expected.size() < kResultCount)
        expected << QString();
    QStringList written;
    // The index turns from the list's zero base to the results' numbering from 1, giving texts
    // such as "1=12".
    for (int k = 1; k <= kResultCount; ++k)
        written << QStringLiteral("%1=").arg(k) + expected[k - 1];
    // Texts are compared, not numbers, so the way a value is written matters. Sides of "3", "4,0"
    // and "5,00" must give "12,00", keeping the decimals typed, while "3", "4" and "5" give "12".
    // A difference in the fifteenth digit fails as well.
    EXPECT_EQ(writtenResults(figure, boxes), written);
}

// Short names keep each table row to a line or two; they tell apart the two lists, which are
// searched separately.
constexpr FigureList P = FigureList::Plane;
constexpr FigureList S = FigureList::Solid;

// Values worked from each figure's geometry, never from the formulas of the tables: the rows
// of the heptagon, octagon and enneagon, of the four semi-regular solids with an edge of 10, of
// the triangular and pentagonal pyramids and of the pentagonal and hexagonal prisms by
// figurevalues.py beside this file (Python, 50-digit decimals: polygons from their n
// triangles about the centre, solids' areas from their faces and volumes from their closed
// forms, pyramids' faces from the slant height, rounded to 15 significant digits as shown).
const Case kPlaneCases[] = {
    Case{"cercle_2", P, "Cercle", "2", "", "", "12,5663706143592;12,5663706143592"},
    Case{"ellipse_2_1", P, "Ellipse", "2", "1", "", "9,68842109767129;6,28318530717959"},
    Case{"ellipse_2v5_1", P, "Ellipse", "2,5", "1", "", "11,5064061576038;7,85398163397448"},
    Case{"triangle_3_4_5", P, "Triangle quelconque", "3", "4", "5", "12;6"},
    Case{"triangle_3_4v0_5v00", P, "Triangle quelconque", "3", "4,0", "5,00", "12,00;6"},
    Case{"triangle_plat_1_2_3", P, "Triangle quelconque", "1", "2", "3", "6;0"},
    Case{"triangle_impossible_1_2_10", P, "Triangle quelconque", "1", "2", "10",
         "13;Les dimensions de ce triangle sont impossibles !"},
    Case{"isocele_3_4", P, "Triangle isocèle", "3", "4", "", "18;12"},
    Case{"equilateral_2", P, "Triangle équilatéral", "2", "", "",
         "6;1,73205080756888;0,577350269189626;1,15470053837925"},
    Case{"rectangle_3_4", P, "Triangle rectangle", "3", "4", "", "12;6"},
    Case{"rectangle_isocele_1", P, "Triangle rectangle isocèle", "1", "", "",
         "3,41421356237309;0,5"},
    Case{"carre_2", P, "Carré", "2", "", "", "8;4;1;1,4142135623731"},
    Case{"losange_3_4", P, "Losange", "3", "4", "", "20;24"},
    Case{"rectangle_2_3", P, "Rectangle", "2", "3", "", "10;6"},
    Case{"parallelogramme_2_5", P, "Parrallélogramme", "2", "5", "", "inconnue;10"},
    Case{"trapeze_2v4_1_2", P, "Trapèze", "2,4", "1", "2", "inconnue;3,4"},
    Case{"pentagone_1", P, "Pentagone", "1", "", "",
         "5;1,72047740058897;0,688190960235587;0,85065080835204"},
    Case{"hexagone_1", P, "Hexagone", "1", "", "", "6;2,59807621135332;0,866025403784439;1"},
    Case{"heptagone_2", P, "Heptagone", "2", "", "",
         "14;14,5356497760064;2,07652139657234;2,30476487096249"},
    Case{"octogone_1", P, "Octogone", "1", "", "",
         "8;4,82842712474619;1,20710678118655;1,30656296487638"},
    Case{"enneagone_3", P, "Ennéagone", "3", "", "",
         "27;55,6364177439561;4,12121612918193;4,38570660024463"},
    Case{"decagone_1", P, "Décagone", "1", "", "",
         "10;7,69420884293813;1,53884176858763;1,61803398874989"},
    Case{"couronne_3_2", P, "Couronne circulaire", "3", "2", "",
         "18,8495559215388;15,707963267949;12,5663706143592"},
    Case{"secteur_2_90", P, "Secteur circulaire", "2", "90", "",
         "3,14159265358979;3,14159265358979"},
    Case{"segment_2_90", P, "Segment circulaire", "2", "90", "",
         "3,14159265358979;1,14159265358979"},
    Case{"parabole_3_2", P, "Parabole", "3", "2", "", ";4"},
};

// Some rows pin down edge cases. The third result of the cube repeats the box as typed, "2,0". The
// lying cylinder with b = 1 and c = 1 is half full, so its volume is 2 × π / 2 = 3,14159265358979,
// while c = 3 exceeds the diameter of 2 and gives "Non Numérique". The paraboloid with b = 0 also
// writes that text for its area but still gives a volume of 0. The cone with 3 and 4 has a slant
// of 5, hence a side of 15 × π and a total of 24 × π.
const Case kSolidCases[] = {
    Case{"tetraedre_1", S, "Tétraèdre", "1", "", "",
         "1,73205080756888;0,117851130197758;0,816496580927726;0,204124145231931;"
         "0,612372435695794;0,353553390593274"},
    Case{"cube_2", S, "Cube", "2", "", "", "24;8;2;1;1,73205080756888;1,41421356237309"},
    Case{"cube_2v0_texte_tape", S, "Cube", "2,0", "", "",
         "24;8;2,0;1;1,73205080756888;1,41421356237309"},
    Case{"octaedre_1", S, "Octaèdre", "1", "", "",
         "3,46410161513775;0,471404520791032;0,816496580927726;0,408248290463863;"
         "0,707106781186547;0,5"},
    Case{"dodecaedre_1", S, "Dodécaèdre", "1", "", "",
         "20,6457288070676;7,66311896062463;2,22703272882321;1,11351636441161;"
         "1,40125853844407;1,30901699437495"},
    Case{"icosaedre_1", S, "Icosaèdre", "1", "", "",
         "8,66025403784439;2,18169499062491;1,51152262815234;0,755761314076171;"
         "0,951056516295154;0,809016994374947"},
    Case{"tetraedre_tronque_1", S, "Tétraèdre tronqué", "1", "", "",
         "12,1243556529821;2,71057599454843"},
    Case{"cube_tronque_1", S, "Cube tronqué", "1", "", "", "32,4346643636149;13,5996632910744"},
    Case{"octaedre_tronque_1", S, "Octaèdre tronqué", "1", "", "",
         "26,7846096908265;11,3137084989848"},
    Case{"icosaedre_tronque_10", S, "Icosaèdre tronqué", "10", "", "",
         "7260,72530341339;55287,7307581227"},
    Case{"cuboctaedre_1", S, "Cuboctaèdre", "1", "", "", "9,46410161513775;2,35702260395516"},
    Case{"icosidodecaedre_10", S, "Icosidodécaèdre", "10", "", "",
         "2930,5982844912;13835,5259362494"},
    Case{"rhombicuboctaedre_10", S, "Rhombicuboctaèdre", "10", "", "",
         "2146,41016151378;8714,04520791032"},
    Case{"cuboctaedre_tronque_10", S, "Cuboctaèdre tronqué", "10", "", "",
         "6175,51724393037;41798,9898732233"},
    Case{"dodecaedre_tronque_2", S, "Dodécaèdre tronqué", "2", "", "",
         "403,963040612408;680,317316474967"},
    Case{"rhombicosidodecaedre_2", S, "Rhombicosidodécaèdre", "2", "", "",
         "237,223931379648;332,922590259984"},
    Case{"icosidodecaedre_tronque_2", S, "Icosidodécaèdre tronqué", "2", "", "",
         "697,168121369296;1654,42719099991"},
    Case{"cube_adouci_2", S, "Cube adouci", "2", "", "", "79,425625842204;63,1158191998031"},
    Case{"dodecaedre_adouci_2", S, "Dodécaèdre adouci", "2", "", "",
         "221,14697983378;300,933199701867"},
    Case{"pyramide_quelconque_3_2", S, "Pyramide quelconque ", "3", "2", "",
         "Iconnu car il n'y pas l'indication d'un périmêtre;2"},
    Case{"pyramide_triangulaire_2_3", S, "Pyramide à base triangulaire", "2", "3", "",
         "10,8972021974806;1,73205080756888;9,16515138991168;1,73205080756888"},
    Case{"pyramide_carree_2_3", S, "Pyramide à base carrée", "2", "3", "",
         "16,6491106406735;4;12,6491106406735;4"},
    Case{"pyramide_pentagonale_2_3", S, "Pyramide à base pentagonal", "2", "3", "",
         "23,3852631941262;6,88190960235587;16,5033535917703;6,88190960235587"},
    Case{"pyramide_hexagonale_2_3", S, "Pyramide à base hexagonal", "2", "3", "",
         "31,1769145362398;10,3923048454133;20,7846096908265;10,3923048454133"},
    Case{"tronc_de_pyramide_9_2_4", S, "Tronc de pyramide", "9", "2", "4",
         "Dépant du périmêtre des bases;12,6666666666667"},
    Case{"prisme_quelconque_3_2", S, "Prisme quelconque ", "3", "2", "",
         "Dépant du périmêtre d'une base;6"},
    Case{"prisme_triangulaire_2_1", S, "Prisme à base triangulaire", "2", "1", "",
         "6,86602540378444;0,866025403784439;6;0,433012701892219"},
    Case{"prisme_carre_2_1", S, "Prisme à base carrée", "2", "1", "", "10;2;8;1"},
    Case{"prisme_pentagonal_2_1", S, "Prisme à base pentagonale", "2", "1", "",
         "13,4409548011779;3,44095480117793;10;1,72047740058897"},
    Case{"prisme_hexagonal_2_1", S, "Prisme à base hexagonale", "2", "1", "",
         "17,1961524227066;5,19615242270663;12;2,59807621135332"},
    Case{"cylindre_1_2", S, "Cylindre", "1", "2", "",
         "18,8495559215388;6,28318530717959;12,5663706143592;3,14159265358979"},
    Case{"tronc_de_cylindre_1_3_2", S, "Tronc de cylindre", "1", "3", "2",
         "22,3619632870591;7,85398163397448"},
    Case{"cylindre_couche_a_moitie_plein", S, "Cylindre couché", "2", "1", "1",
         "inconnu;3,14159265358979"},
    Case{"cylindre_couche_c_plus_de_2b", S, "Cylindre couché", "2", "1", "3",
         "inconnu;Non Numérique"},
    Case{"cylindre_creux_2_3_1", S, "Cylindre creux", "2", "3", "1",
         "100,530964914873;50,2654824574367"},
    Case{"cone_3_4", S, "Cône", "3", "4", "",
         "75,398223686155;37,6991118430775;47,1238898038469;28,2743338823081"},
    Case{"tronc_de_cone_2_3_1", S, "Tronc de cône", "2", "3", "1",
         "45,5117280653373;21,9911485751286;29,8037647973883;12,5663706143592;"
         "3,14159265358979"},
    Case{"sphere_1", S, "Sphère", "1", "", "", "12,5663706143592;4,18879020478639"},
    Case{"coin_spherique_2_90", S, "Coin sphérique", "2", "90", "",
         "12,5663706143592;8,37758040957278"},
    Case{"calotte_spherique_3_1", S, "Calotte sphérique", "3", "1", "",
         "31,4159265358979;14,6607657167524"},
    Case{"segment_spherique_3_2_1", S, "Segment sphérique", "3", "2", "1",
         "22,654346798278;20,943951023932"},
    Case{"ellipsoide_1_1_1", S, "Ellipsoïde", "1", "1", "1", "12,5663706143592;4,18879020478639"},
    Case{"paraboloide_1_2", S, "Paraboloïde", "1", "2", "", "9,04422579935285;3,14159265358979"},
    Case{"paraboloide_b_nul", S, "Paraboloïde", "1", "0", "", "Non Numérique;0"},
    Case{"tore_1_2", S, "Tore", "1", "2", "", "78,9568352087149;39,4784176043574"},
    Case{"parallelepipede_2_3_4", S, "Parallélépipède rectangle", "2", "3", "4", "52;24"},
};

// Two instantiations of one suite need different prefixes, and within each the row names must be
// unique, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(PlaneFigures, Results, ::testing::ValuesIn(kPlaneCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Solids, Results, ::testing::ValuesIn(kSolidCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A figure without its row could show any value unseen.
TEST(Results, EveryFigureOfTheCatalogueHasItsRow) {
    // The two tables are arrays of different lengths, hence of different types. Viewing them as
    // spans gives both pairs one type, so that a single loop can go through them, each list beside
    // its own table.
    for (const auto& [list, cases] : {std::pair{P, std::span<const Case>(kPlaneCases)},
                                      std::pair{S, std::span<const Case>(kSolidCases)}})
        for (const Figure& figure : Catalogue::entries(list)) {
            // A separator is an entry of the list but has nothing to compute, so no row is
            // expected for it.
            if (figure.isSeparator())
                continue;
            // One row is enough, and its values are not looked at here. A new catalogue entry, or
            // one whose spelling changes without its row, is named in the failure.
            EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const Case& c) {
                return QString::fromUtf8(c.entry) == figure.entry;
            })) << figure.entry.toStdString();
        }
}

// Rows for calculations that begin but cannot finish. The boxes needed hold text, and at least one
// of them cannot be read as a number in range.
struct Stop {
    const char* name;
    FigureList list;
    const char* entry;
    const char* a;
    const char* b;
    const char* c;
    const char* written; // the results written before the stop, "1=...|2=..."
};

void PrintTo(const Stop& s, std::ostream* os) {
    *os << s.name;
}

class Stops : public ::testing::TestWithParam<Stop> {};

// A box a formula cannot read stops the results there; those before it are written.
TEST_P(Stops, AtTheFirstResultThatReadsAnUnreadableBox) {
    // Uses the recorder of the complete results, which turns an exception of any type into a last
    // entry "stopped".
    const Stop& s = GetParam();
    const Figure& figure = figureNamed(s.list, QString::fromUtf8(s.entry));
    QStringList expected;
    // Splitting an empty text would give a list with one empty entry, not an empty list, and the
    // comparison would then fail for figures that write nothing.
    if (*s.written)
        expected = QString::fromUtf8(s.written).split(u'|');
    // Required in each row: a calculation that ran to its end would lack this entry, and one that
    // went on after the failure would have others in its place.
    expected << QStringLiteral("stopped");
    EXPECT_EQ(writtenResults(
                  figure, {QString::fromUtf8(s.a), QString::fromUtf8(s.b), QString::fromUtf8(s.c)}),
              expected);
}

// A blank, a lone sign and a lone comma count as text but not as numbers. The trapezium and the
// general pyramid write a fixed wording first, so result 1 is there before an unreadable box is
// reached. The triangle reads all three sides for its first result, so a bad b leaves nothing.
// 1E400 is well formed but lies beyond the largest double, about 1,8E308, and stops the cube
// before its first result.
INSTANTIATE_TEST_SUITE_P(
    Failures, Stops,
    ::testing::Values(Stop{"cercle_2x", P, "Cercle", "2x", "", "", ""},
                      Stop{"cercle_tiret", P, "Cercle", "-", "", "", ""},
                      Stop{"cercle_blanc", P, "Cercle", " ", "", "", ""},
                      Stop{"trapeze_a_illisible", P, "Trapèze", "x", "1", "2", "1=inconnue"},
                      Stop{"triangle_virgule_seule", P, "Triangle quelconque", "3", ",", "5", ""},
                      Stop{"pyramide_quelconque_b_illisible", S, "Pyramide quelconque ", "3", "abc",
                           "", "1=Iconnu car il n'y pas l'indication d'un périmêtre"},
                      Stop{"cube_hors_des_doubles", S, "Cube", "1E400", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The recorder hides which exception ended a calculation, so the types are checked here by calling
// workOut directly with a callback that ignores the results.
TEST(Results, UnreadableBoxesAreTheirConversionsFailures) {
    const Figure& circle = figureNamed(P, QStringLiteral("Cercle"));
    // Only box a is given, since the circle reads no other. Text that is not a number must be told
    // apart from a number out of range.
    EXPECT_THROW(workOut(circle, {QStringLiteral("abc")}, [](int, const QString&) {}),
                 TypeMismatchError);
    // The form is numeric but the size is not representable, which is the other kind of failure.
    EXPECT_THROW(workOut(circle, {QStringLiteral("1E400")}, [](int, const QString&) {}),
                 OverflowError);
}

// Rows for the check made before a calculation, which looks at whether boxes hold text and not at
// what the text means.
struct Needs {
    const char* name;
    FigureList list;
    const char* entry;
    const char* a;
    const char* b;
    const char* c;
    // True when the boxes filled are enough for the figure to be computed, whether or not the
    // computation would then succeed.
    bool computed;
};

void PrintTo(const Needs& n, std::ostream* os) {
    *os << n.name;
}

class NeededBoxes : public ::testing::TestWithParam<Needs> {};

// Calls hasNeededBoxes alone; no result is worked out, so unreadable text cannot throw here.
TEST_P(NeededBoxes, MustAllHoldText) {
    const Needs& n = GetParam();
    EXPECT_EQ(
        hasNeededBoxes(figureNamed(n.list, QString::fromUtf8(n.entry)),
                       {QString::fromUtf8(n.a), QString::fromUtf8(n.b), QString::fromUtf8(n.c)}),
        n.computed);
}

// A single blank is enough to count as text, so the circle is computed and then stops, as the row
// "cercle_blanc" shows. Each needed box counts for itself: the cube with b and c filled but not a
// is refused, and so is the spherical segment with only its middle box empty. Boxes that a figure
// does not need may stay empty, as for the sphere.
INSTANTIATE_TEST_SUITE_P(
    Boxes, NeededBoxes,
    ::testing::Values(Needs{"cercle_a", P, "Cercle", "2", "", "", true},
                      Needs{"cercle_un_blanc", P, "Cercle", " ", "", "", true},
                      Needs{"ellipse_sans_b", P, "Ellipse", "2", "", "", false},
                      Needs{"trapeze_sans_c", P, "Trapèze", "2", "1", "", false},
                      Needs{"cube_b_et_c_sans_a", S, "Cube", "", "1", "1", false},
                      Needs{"segment_spherique_sans_b", S, "Segment sphérique", "3", "", "1",
                            false},
                      Needs{"sphere_a_seul", S, "Sphère", "1", "", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
