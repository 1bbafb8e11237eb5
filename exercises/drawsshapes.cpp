#include "common/conversions.h"
#include "exercises/drawsmeasures.h"
#include "shapes/catalogue.h"

#include <QStringList>
#include <array>
#include <stdexcept>
#include <vector>

// The shape window: the perimeter, the area or the volume of a figure of the catalogue, its
// dimensions typed in the boxes it needs, to the rounding of the level. The figures are those
// of school with their dimensions free, or bound by a rule the figure states (a ring's inner
// radius below its outer one, a sector's angle); Difficile adds the regular polygons and less
// common solids.
namespace Exercises::Drawing {

namespace {

using Answers::Rounding;
using Answers::Unit;

enum class Rule {
    None,
    FirstLarger,     // a > b: the ring's outer and inner radii
    SecondLarger,    // a < b: the torus' tube radius below its centre line's
    SecondAngle,     // b an angle from 10° to 350°: the sector
    Triangle,        // a, b, c the sides of a triangle
    SecondOverThird, // b > c: the hollow cylinder's outer and inner radii
};

struct ShapeRow {
    FigureList list;
    const char* entry;
    Rule rule;
    Level from; // the first level that draws it
};

// clang-format off
const ShapeRow kShapes[] = {
    {FigureList::Plane, "Cercle", Rule::None, Level::Easy},
    {FigureList::Plane, "Carré", Rule::None, Level::Easy},
    {FigureList::Plane, "Rectangle", Rule::None, Level::Easy},
    {FigureList::Plane, "Triangle rectangle", Rule::None, Level::Easy},
    {FigureList::Plane, "Losange", Rule::None, Level::Easy},
    {FigureList::Plane, "Parrallélogramme", Rule::None, Level::Easy},
    {FigureList::Plane, "Trapèze", Rule::None, Level::Easy},
    {FigureList::Plane, "Triangle équilatéral", Rule::None, Level::Medium},
    {FigureList::Plane, "Triangle rectangle isocèle", Rule::None, Level::Medium},
    {FigureList::Plane, "Triangle quelconque", Rule::Triangle, Level::Medium},
    {FigureList::Plane, "Couronne circulaire", Rule::FirstLarger, Level::Medium},
    {FigureList::Plane, "Secteur circulaire", Rule::SecondAngle, Level::Hard},
    {FigureList::Plane, "Pentagone", Rule::None, Level::Hard},
    {FigureList::Plane, "Hexagone", Rule::None, Level::Hard},
    {FigureList::Plane, "Octogone", Rule::None, Level::Hard},
    {FigureList::Solid, "Cube", Rule::None, Level::Easy},
    {FigureList::Solid, "Parallélépipède rectangle", Rule::None, Level::Easy},
    {FigureList::Solid, "Cylindre", Rule::None, Level::Medium},
    {FigureList::Solid, "Cône", Rule::None, Level::Medium},
    {FigureList::Solid, "Sphère", Rule::None, Level::Medium},
    {FigureList::Solid, "Pyramide à base carrée", Rule::None, Level::Medium},
    {FigureList::Solid, "Prisme à base triangulaire", Rule::None, Level::Medium},
    {FigureList::Solid, "Tronc de cône", Rule::None, Level::Hard},
    {FigureList::Solid, "Cylindre creux", Rule::SecondOverThird, Level::Hard},
    {FigureList::Solid, "Tore", Rule::SecondLarger, Level::Hard},
    {FigureList::Solid, "Tétraèdre", Rule::None, Level::Hard},
    {FigureList::Solid, "Octaèdre", Rule::None, Level::Hard},
};
// clang-format on

struct LevelRules {
    double low, high;
    int decimals;
    Rounding rounding;
};

// Facile: whole dimensions from 1 to 12, to the tenth; Moyen: from 1 to 20 with a decimal, to
// the tenth; Difficile: from 0,5 to 30 with two decimals, to the hundredth.
const LevelRules kLevels[] = {{1, 12, 0, Rounding::ToTenth},
                              {1, 20, 1, Rounding::ToTenth},
                              {0.5, 30, 2, Rounding::ToHundredth}};

// The results asked: what the caption names, its unit and how its sentence reads.
struct Measure {
    QString caption, noun;
    Unit unit;
    bool feminine;
};
const Measure kMeasures[] = {
    {QStringLiteral("Le Périmètre :"), QStringLiteral("son périmètre"), Unit::Centimetre, false},
    {QStringLiteral("L'aire de la surface :"), QStringLiteral("son aire"), Unit::SquareCentimetre,
     true},
    {QStringLiteral("L'aire de la surface totale :"), QStringLiteral("l'aire de sa surface totale"),
     Unit::SquareCentimetre, true},
    {QStringLiteral("Le volume :"), QStringLiteral("son volume"), Unit::CubicCentimetre, false},
};

const Measure* measureOf(const QString& caption) {
    for (const Measure& m : kMeasures)
        if (m.caption == caption)
            return &m;
    return nullptr;
}

int positionOf(FigureList list, const QString& entry) {
    const std::vector<Figure>& figures = Catalogue::entries(list);
    for (size_t i = 0; i < figures.size(); ++i)
        if (figures[i].entry == entry)
            return int(i);
    throw std::logic_error("no such figure in the catalogue");
}

bool keepsRule(Rule rule, const BoxTexts& t) {
    const auto v = [](const QString& s) { return s.isEmpty() ? 0.0 : ToNumber(s); };
    const double a = v(t.a), b = v(t.b), c = v(t.c);
    switch (rule) {
    case Rule::None:
        return true;
    case Rule::FirstLarger:
        return a > b;
    case Rule::SecondLarger:
        return a < b;
    case Rule::SecondAngle: // drawn within its range
        return true;
    case Rule::Triangle:
        return a + b > c && a + c > b && b + c > a;
    case Rule::SecondOverThird:
        return b > c;
    }
    return false;
}

std::optional<Drawn> attempt(const ShapeRow& row, const LevelRules& rules,
                             RandomGenerator& generator) {
    const int position = positionOf(row.list, QString::fromUtf8(row.entry));
    const Figure& figure = Catalogue::entries(row.list)[size_t(position)];
    BoxTexts typed;
    QString* boxes[3] = {&typed.a, &typed.b, &typed.c};
    QStringList given;
    std::vector<BoxText> boxTexts;
    for (int k = 0; k < 3; ++k) {
        if (!(figure.needs & (1u << k)))
            continue;
        const bool angle = row.rule == Rule::SecondAngle && k == 1;
        *boxes[k] = angle ? drawnNumber(generator, 10, 350, 0)
                          : drawnNumber(generator, rules.low, rules.high, rules.decimals);
        boxTexts.push_back({QStringLiteral("TextBox%1").arg(k + 1), *boxes[k]});
        given << QString(QChar(u'a' + k)) + QStringLiteral(" = ") +
                     withUnit(*boxes[k], angle ? Unit::Degree : Unit::Centimetre);
    }
    if (!keepsRule(row.rule, typed) || !hasNeededBoxes(figure, typed))
        return std::nullopt;
    std::array<QString, kResultCount> results;
    workOut(figure, typed, [&](int k, const QString& text) { results[size_t(k - 1)] = text; });
    // The results the figure has among those asked, a number each.
    const std::array<QString, kResultCount>& captions = resultCaptions(figure.captions);
    std::vector<std::pair<const Measure*, QString>> asked;
    for (int k = 0; k < kResultCount; ++k)
        if (const Measure* m = measureOf(captions[size_t(k)])) {
            try {
                const double value = ToNumber(results[size_t(k)]);
                if (value > 0)
                    asked.push_back({m, results[size_t(k)]});
            } catch (const MathError&) {
            }
        }
    if (asked.empty())
        return std::nullopt;
    const auto& [measure, exact] = asked[generator.below(asked.size())];
    if (!clearOfHalfStep(exact, rules.rounding))
        return std::nullopt;
    Drawn d;
    d.boxes = std::move(boxTexts);
    d.compute.clear(); // typing computes
    d.selection = {row.list == FigureList::Plane ? QStringLiteral("ListBox1")
                                                 : QStringLiteral("ListBox2"),
                   QString::number(position)};
    const QString dimensions = given.size() == 1   ? given[0]
                               : given.size() == 2 ? given[0] + QStringLiteral(" et ") + given[1]
                                                   : given[0] + QStringLiteral(", ") + given[1] +
                                                         QStringLiteral(" et ") + given[2];
    d.question = QStringLiteral("Figure « %1 » : %2. Calcule %3 %4.")
                     .arg(figure.entry.trimmed(), dimensions, measure->noun,
                          roundedPhrase(rules.rounding, measure->unit, measure->feminine));
    d.expected = decimalAnswer(exact, rules.rounding, measure->unit);
    return d;
}

} // namespace

Drawn drawShape(Level level, RandomGenerator& generator) {
    const LevelRules& rules = atLevel(kLevels, level);
    std::vector<const ShapeRow*> rows;
    for (const ShapeRow& r : kShapes)
        if (int(r.from) <= int(level))
            rows.push_back(&r);
    // The figure first, then its dimensions.
    const ShapeRow& row = *rows[size_t(generator.below(rows.size()))];
    return firstValid([&] { return attempt(row, rules, generator); });
}

} // namespace Exercises::Drawing
