// The two lists, their pictures and sheets, the search and the captions.
#include "tests/shapes/figureresults.h"

#include <gtest/gtest.h>

namespace {

// Short names keep the table rows below readable. P also decides the "plane" or "solide" part of
// generated test names.
constexpr FigureList P = FigureList::Plane;
constexpr FigureList S = FigureList::Solid;

// The entries of a list by position, separators as "-".
QStringList entriesOf(FigureList list) {
    // Separators stay in the result because positions count them: Carré is at 8, not 7, since a
    // separator holds position 7. The other tables in these tests use the same numbering.
    QStringList entries;
    for (const Figure& f : Catalogue::entries(list))
        entries << (f.isSeparator() ? QStringLiteral("-") : f.entry);
    return entries;
}

TEST(Catalogue, PlaneListInOrderWithItsSeparators) {
    // Entries are compared letter by letter, including the double r of "Parrallélogramme", on
    // which the search for "parr" depends. The heading of that figure is a separate text with its
    // own spelling.
    const QStringList expected = {"Cercle",
                                  "Ellipse",
                                  "Triangle quelconque",
                                  "Triangle isocèle",
                                  "Triangle équilatéral",
                                  "Triangle rectangle",
                                  "Triangle rectangle isocèle",
                                  "-",
                                  "Carré",
                                  "Losange",
                                  "Rectangle",
                                  "Parrallélogramme",
                                  "Trapèze",
                                  "-",
                                  "Pentagone",
                                  "Hexagone",
                                  "Heptagone",
                                  "Octogone",
                                  "Ennéagone",
                                  "Décagone",
                                  "-",
                                  "Couronne circulaire",
                                  "Secteur circulaire",
                                  "Segment circulaire",
                                  "Parabole"};
    EXPECT_EQ(entriesOf(P), expected);
}

TEST(Catalogue, SolidListInOrderWithItsSeparators) {
    // "Pyramide quelconque " and "Prisme quelconque " end in a space. figureNamed compares whole
    // entries, so a lookup without that space throws.
    const QStringList expected = {"Tétraèdre",
                                  "Cube",
                                  "Octaèdre",
                                  "Dodécaèdre",
                                  "Icosaèdre",
                                  "-",
                                  "Tétraèdre tronqué",
                                  "Cube tronqué",
                                  "Octaèdre tronqué",
                                  "Dodécaèdre tronqué",
                                  "Icosaèdre tronqué",
                                  "Cuboctaèdre",
                                  "Icosidodécaèdre",
                                  "Rhombicuboctaèdre",
                                  "Cuboctaèdre tronqué",
                                  "Rhombicosidodécaèdre",
                                  "Icosidodécaèdre tronqué",
                                  "Cube adouci",
                                  "Dodécaèdre adouci",
                                  "-",
                                  "Pyramide quelconque ",
                                  "Pyramide à base triangulaire",
                                  "Pyramide à base carrée",
                                  "Pyramide à base pentagonal",
                                  "Pyramide à base hexagonal",
                                  "Tronc de pyramide",
                                  "-",
                                  "Prisme quelconque ",
                                  "Prisme à base triangulaire",
                                  "Prisme à base carrée",
                                  "Prisme à base pentagonale",
                                  "Prisme à base hexagonale",
                                  "-",
                                  "Cylindre",
                                  "Tronc de cylindre",
                                  "Cylindre couché",
                                  "Cylindre creux",
                                  "Cône",
                                  "Tronc de cône",
                                  "-",
                                  "Sphère",
                                  "Coin sphérique",
                                  "Calotte sphérique",
                                  "Segment sphérique",
                                  "-",
                                  "Ellipsoïde",
                                  "Paraboloïde",
                                  "Tore",
                                  "Parallélépipède rectangle"};
    EXPECT_EQ(entriesOf(S), expected);
}

struct Identity {
    FigureList list;
    // Index into the list with separators counted; it must name an existing entry, because the
    // vector is indexed without a bounds check.
    int position;
    const char* heading;
    const char* sheet;
    // Numbered across both lists and without separators, unlike the position.
    int picture;
};

// The heading identifies the row in a failure message, but its accents and spaces make it unfit
// for a test name, so that is built from list and position.
void PrintTo(const Identity& i, std::ostream* os) {
    *os << i.heading;
}

class Identities : public ::testing::TestWithParam<Identity> {};

TEST_P(Identities, HeadingSheetAndPicture) {
    const Identity& i = GetParam();
    const Figure& f = Catalogue::entries(i.list)[size_t(i.position)];
    EXPECT_EQ(f.heading, QString::fromUtf8(i.heading));
    EXPECT_EQ(f.sheet, QString::fromUtf8(i.sheet));
    // The number is the position less the separators before it, and the solids continue after the
    // 22 plane figures. Plane position 21 has three separators before it and gives 18. Solid
    // position 45 has six and gives 22 + 45 - 6 = 61. Inserting or removing a figure therefore
    // shifts the pictures of those that follow, in the second list as well.
    EXPECT_EQ(Catalogue::pictureNumber(i.list, i.position), i.picture);
}

// The first and last of each group, and every heading or sheet name spelt unusually.
INSTANTIATE_TEST_SUITE_P(
    Figures, Identities,
    ::testing::Values(
        Identity{P, 0, "Le cercle", "1cercle", 0},
        Identity{P, 4, "Le triangle équilatéral", "5triangleequilaterale", 4},
        Identity{P, 6, "Le triangle rectangle isocèle", "7trianglerectangleisocèle", 6},
        Identity{P, 8, "Le carré", "8carré", 7},
        Identity{P, 11, "Le parallélogramme", "11parallélogramme", 10},
        Identity{P, 14, "Le pentagone", "13polygonesreguliers", 12},
        Identity{P, 19, "Le décagone", "13polygonesreguliers", 17},
        Identity{P, 21, "La couronne", "14couronne", 18},
        Identity{P, 23, "Le segement circulaire", "16segementcirculaire", 20},
        Identity{P, 24, "Le parabole", "17parabole", 21},
        Identity{S, 0, "Le tétraèdre", "21tétraèdre", 22},
        Identity{S, 4, "L'icosaèdre", "25icosaèdre", 26},
        Identity{S, 7, "Le Cube tronqué", "27cubetronqué", 28},
        Identity{S, 16, "Le icosidodécaèdre tronqué", "36icosidodécaèdretronqué", 37},
        Identity{S, 20, "La pyramide quelconque", "39pyramidequelconque", 40},
        Identity{S, 22, "La pyramide a base carrée ", "401pyramidecarrée", 42},
        Identity{S, 24, "La pyramide a base hexagonal", "40pyramideabasesregulières", 44},
        Identity{S, 29, "Le prisme à base carré", "431prismecarré", 48},
        Identity{S, 37, "Le cône", "48cone", 55},
        Identity{S, 38, "Le tronc de Cone", "49troncdecone", 56},
        Identity{S, 45, "L'ellispoide ", "54ellipsoide", 61},
        Identity{S, 46, "La paraboloïde ", "55paraboloide", 62},
        Identity{S, 48, "Le parallélépipède rectangle", "57parallélépipèderectangle", 64}),
    [](const auto& info) {
        // The list has to be part of the name: positions 0, 4 and 24 occur in both lists, and
        // duplicate test names are not accepted.
        return std::string(info.param.list == P ? "plane_" : "solide_") +
               std::to_string(info.param.position);
    });

TEST(Catalogue, SeparatorsHaveNoPictureAndOnlyTheDodecahedronAnActiveSheet) {
    for (FigureList list : {P, S}) {
        const std::vector<Figure>& figures = Catalogue::entries(list);
        for (size_t i = 0; i < figures.size(); ++i) {
            if (figures[i].isSeparator()) {
                // A separator takes up a position but no picture number.
                EXPECT_EQ(Catalogue::pictureNumber(list, int(i)), -1) << i;
            }
            // Position 3 is the Dodécaèdre in the solid list but the Triangle isocèle in the plane
            // one, so the list must be tested along with the index.
            EXPECT_EQ(figures[i].activeSheet, list == S && i == 3) << i;
        }
        // No selection, and one past the last entry, have no picture either.
        EXPECT_EQ(Catalogue::pictureNumber(list, -1), -1);
        // The size itself is the first invalid position, 25 for the plane figures and 49 for the
        // solids.
        EXPECT_EQ(Catalogue::pictureNumber(list, int(figures.size())), -1);
    }
    // 7 is a picture number, not a position: it belongs to Carré, at position 8.
    EXPECT_EQ(Catalogue::picturePath(7), QStringLiteral(":/pictures/shape7.svg"));
}

struct Search {
    // What is typed into the search, to be matched against the beginning of an entry.
    const char* text;
    FigureList list;
    int position; // -1: no match in that list
};

void PrintTo(const Search& s, std::ostream* os) {
    *os << s.text;
}

class Searches : public ::testing::TestWithParam<Search> {};

TEST_P(Searches, FindTheFirstEntryBeginningWithTheText) {
    const Search& s = GetParam();
    // The expected position counts separators, as in the lists above.
    EXPECT_EQ(Catalogue::firstMatch(s.list, QString::fromUtf8(s.text)), s.position);
}

// Case is ignored but accents are not: "TÉTRA" finds Tétraèdre, "tetra" finds nothing. The match
// must be at the start, so "Car" does not find "Pyramide à base carrée". "Para" skips
// Parrallélogramme, which begins with "Parr", and reaches Parabole; among the solids it stops at
// Paraboloïde, before Parallélépipède rectangle. An empty text finds nothing, although every entry
// could be said to begin with it, and a text longer than the entry, such as "Cercles", does not
// match.
INSTANTIATE_TEST_SUITE_P(Texts, Searches,
                         ::testing::Values(Search{"Car", P, 8}, Search{"Car", S, -1},
                                           Search{"Para", P, 24}, Search{"Para", S, 46},
                                           Search{"parr", P, 11}, Search{"tetra", S, -1},
                                           Search{"TÉTRA", S, 0}, Search{"cylindre c", S, 35},
                                           Search{"Pyramide quelconque ", S, 20}, Search{"", P, -1},
                                           Search{"", S, -1}, Search{"Cercles", P, -1}),
                         [](const auto& info) {
                             // Test names take letters, digits and underscores, so other bytes
                             // become underscores. The cast matters because std::isalnum is
                             // undefined for a negative char, which the bytes of accented letters
                             // can be.
                             std::string name;
                             for (char c : std::string(info.param.text) +
                                               (info.param.list == P ? "_plane" : "_solide"))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             // The index keeps names distinct when replacement makes them alike.
                             // "TÉTRA", seventh in the table, becomes "6_T__TRA_solide", with two
                             // underscores for the two UTF-8 bytes of É.
                             return std::to_string(info.index) + "_" + name;
                         });

struct Captions {
    FigureList list;
    const char* entry;
    // Unused captions are empty but still joined, so a row has five bars whatever the number of
    // results. This also pins which places stay blank.
    const char* results; // captions 1 to 6 joined by "|"
    // Covers a, b and c even where the figure has no need of them.
    const char* inputs;  // captions of a, b and c joined by "|"
};

void PrintTo(const Captions& c, std::ostream* os) {
    *os << c.entry;
}

class CaptionSets : public ::testing::TestWithParam<Captions> {};

TEST_P(CaptionSets, OfResultsAndInputs) {
    const Captions& c = GetParam();
    // An entry missing from the list makes figureNamed throw, which fails the test instead of
    // comparing the captions of another figure.
    const Figure& f = figureNamed(c.list, QString::fromUtf8(c.entry));
    QStringList results;
    // Result captions depend on the figure's caption set alone, while input captions are asked of
    // the figure itself. Figures sharing a set can thus still name their inputs differently.
    for (const QString& caption : resultCaptions(f.captions))
        results << caption;
    EXPECT_EQ(results.join(u'|'), QString::fromUtf8(c.results));
    EXPECT_EQ(QStringList({inputCaption(f, 0), inputCaption(f, 1), inputCaption(f, 2)}).join(u'|'),
              QString::fromUtf8(c.inputs));
}

// Most rows vary one thing from the default "Longueur de" captions. b is an angle for the two
// circular pieces and for Coin sphérique. a is a surface for the general pyramid and prism, and
// for Tronc de pyramide, where c is one too. Cylindre couché calls c a height. Couronne circulaire
// has a third result of its own, the perimeter of the circle of radius b.
INSTANTIATE_TEST_SUITE_P(
    Figures, CaptionSets,
    ::testing::Values(
        Captions{P, "Cercle", "Le Périmètre :|L'aire de la surface :||||",
                 "Longueur de a :|Longueur de b :|Longueur de c :"},
        Captions{P, "Couronne circulaire",
                 "Le Périmètre :|L'aire de la surface :|Le périmêtre du cercle de rayon b :|||",
                 "Longueur de a :|Longueur de b :|Longueur de c :"},
        Captions{P, "Carré",
                 "Le Périmètre :|L'aire de la surface :|Le rayon du cercle inscrit :|Le rayon du "
                 "cercle circonscrit :||",
                 "Longueur de a :|Longueur de b :|Longueur de c :"},
        Captions{P, "Secteur circulaire", "Le Périmètre :|L'aire de la surface :||||",
                 "Longueur de a :|L'angle b :|Longueur de c :"},
        Captions{P, "Segment circulaire", "Le Périmètre :|L'aire de la surface :||||",
                 "Longueur de a :|L'angle b :|Longueur de c :"},
        Captions{S, "Icosaèdre",
                 "L'aire de la surface :|Le volume :|La hauteur :|Le rayon de la sphère "
                 "inscrit :|Le rayon de la sphère circonscrit :|La médiane :",
                 "Longueur de a :|Longueur de b :|Longueur de c :"},
        Captions{S, "Tronc de cône",
                 "L'aire de la surface totale :|Le volume :|L'aire latérale :|L'aire de la base "
                 "de rayon a :|L'aire de la base de rayon c :|",
                 "Longueur de a :|Longueur de b :|Longueur de c :"},
        Captions{S, "Prisme à base hexagonale",
                 "L'aire de la surface totale :|Le volume :|L'aire latérale :|L'aire de la "
                 "base :||",
                 "Longueur de a :|Longueur de b :|Longueur de c :"},
        Captions{S, "Pyramide quelconque ", "L'aire de la surface :|Le volume :||||",
                 "La surface a :|Longueur de b :|Longueur de c :"},
        Captions{S, "Tronc de pyramide", "L'aire de la surface :|Le volume :||||",
                 "La surface a :|Longueur de b :|La surface c :"},
        Captions{S, "Prisme quelconque ", "L'aire de la surface :|Le volume :||||",
                 "La surface a :|Longueur de b :|Longueur de c :"},
        Captions{S, "Cylindre couché", "L'aire de la surface :|Le volume :||||",
                 "Longueur de a :|Longueur de b :|La hauteur c :"},
        Captions{S, "Coin sphérique", "L'aire de la surface :|Le volume :||||",
                 "Longueur de a :|L'angle b :|Longueur de c :"}),
    [](const auto& info) { return std::to_string(info.index); });

// The positions are mostly the ends of runs sharing a set, where a shifted boundary would show.
// Solids 21 to 24, the pyramids on a regular base, have SolidBase, while their neighbours at 20
// and 25 have SolidTwo. Position 36, Cylindre creux, is an exception between 33 and 37, which both
// have SolidBase.
TEST(Catalogue, EachGroupOfFiguresHasItsCaptionSet) {
    // Caption set by list position; separators are left out.
    const std::pair<FigureList, std::vector<std::pair<int, CaptionSet>>> groups[] = {
        {P,
         {{4, CaptionSet::PlaneRadii},
          {8, CaptionSet::PlaneRadii},
          {14, CaptionSet::PlaneRadii},
          {19, CaptionSet::PlaneRadii},
          {21, CaptionSet::PlaneRing},
          {0, CaptionSet::PlaneTwo},
          {12, CaptionSet::PlaneTwo},
          {24, CaptionSet::PlaneTwo}}},
        {S,
         {{0, CaptionSet::SolidRegular},
          {4, CaptionSet::SolidRegular},
          {38, CaptionSet::SolidTwoBases},
          {21, CaptionSet::SolidBase},
          {24, CaptionSet::SolidBase},
          {28, CaptionSet::SolidBase},
          {31, CaptionSet::SolidBase},
          {33, CaptionSet::SolidBase},
          {37, CaptionSet::SolidBase},
          {6, CaptionSet::SolidTwo},
          {18, CaptionSet::SolidTwo},
          {20, CaptionSet::SolidTwo},
          {25, CaptionSet::SolidTwo},
          {36, CaptionSet::SolidTwo},
          {48, CaptionSet::SolidTwo}}}};
    for (const auto& [list, rows] : groups)
        for (const auto& [position, set] : rows)
            EXPECT_EQ(Catalogue::entries(list)[size_t(position)].captions, set) << position;
    // With nothing selected there is no figure to take a set from, so each list has a default. It
    // is the set that Cercle has in the plane list and Pyramide quelconque in the solid one.
    EXPECT_EQ(Catalogue::captionsWithoutSelection(P), CaptionSet::PlaneTwo);
    EXPECT_EQ(Catalogue::captionsWithoutSelection(S), CaptionSet::SolidTwo);
}

} // namespace
