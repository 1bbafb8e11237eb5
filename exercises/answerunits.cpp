/*
 * Matches typed words to units, and gives a unit's symbol, phrase, quantity and size, from one
 * constant table. unitSpelled searches it by text; the other lookups go through rowOf, which
 * searches by unit and gives null for Unit::None, turned into an empty string or no quantity. Only
 * converted needs a row for both its units.
 */
#include "exercises/answerunits.h"

#include "exercises/answertext.h"

#include <QStringList>
#include <array>
#include <string>

namespace Answers {

namespace {

// A unit is recognised and converted through its row, so a new Unit value needs one. The symbol
// and spellings must be stored already folded, since unitSpelled folds only the typed word.
struct UnitRow {
    Unit unit;
    Quantity quantity;
    int powerOfTen; // the unit in the quantity's base unit (m, m², m³, °)
    const char* symbol;
    const char* phrase;
    // Spellings besides the symbol, letter case and accents left out.
    std::array<const char*, 3> spellings;
};

// clang-format off
const UnitRow kUnits[] = {
    {Unit::Millimetre,       Quantity::Length, -3, "mm",  "en millimètres (mm)",            {}},
    {Unit::Centimetre,       Quantity::Length, -2, "cm",  "en centimètres (cm)",            {}},
    {Unit::Decimetre,        Quantity::Length, -1, "dm",  "en décimètres (dm)",             {}},
    {Unit::Metre,            Quantity::Length,  0, "m",   "en mètres (m)",                  {}},
    {Unit::Decametre,        Quantity::Length,  1, "dam", "en décamètres (dam)",            {}},
    {Unit::Hectometre,       Quantity::Length,  2, "hm",  "en hectomètres (hm)",            {}},
    {Unit::Kilometre,        Quantity::Length,  3, "km",  "en kilomètres (km)",             {}},
    {Unit::SquareMillimetre, Quantity::Area,   -6, "mm²", "en millimètres carrés (mm²)",    {"mm2", "mm^2"}},
    {Unit::SquareCentimetre, Quantity::Area,   -4, "cm²", "en centimètres carrés (cm²)",    {"cm2", "cm^2"}},
    {Unit::SquareDecimetre,  Quantity::Area,   -2, "dm²", "en décimètres carrés (dm²)",     {"dm2", "dm^2"}},
    {Unit::SquareMetre,      Quantity::Area,    0, "m²",  "en mètres carrés (m²)",          {"m2", "m^2"}},
    {Unit::SquareKilometre,  Quantity::Area,    6, "km²", "en kilomètres carrés (km²)",     {"km2", "km^2"}},
    {Unit::CubicMillimetre,  Quantity::Volume, -9, "mm³", "en millimètres cubes (mm³)",     {"mm3", "mm^3"}},
    {Unit::CubicCentimetre,  Quantity::Volume, -6, "cm³", "en centimètres cubes (cm³)",     {"cm3", "cm^3"}},
    {Unit::CubicDecimetre,   Quantity::Volume, -3, "dm³", "en décimètres cubes (dm³)",      {"dm3", "dm^3"}},
    {Unit::CubicMetre,       Quantity::Volume,  0, "m³",  "en mètres cubes (m³)",           {"m3", "m^3"}},
    {Unit::Degree,           Quantity::Angle,   0, "°",   "en degrés (°)",                  {"degre", "degres", "deg"}},
};
// clang-format on

const UnitRow* rowOf(Unit unit) {
    for (const UnitRow& row : kUnits)
        if (row.unit == unit)
            return &row;
    return nullptr;
}

} // namespace

std::optional<Unit> unitSpelled(const QString& word) {
    const QString folded = foldedWord(word);
    for (const UnitRow& row : kUnits) {
        if (folded == QString::fromUtf8(row.symbol))
            return row.unit;
        // Slots a row leaves unused are null pointers. Without the test they would become empty
        // strings, and a blank word would match the first row, millimetres.
        for (const char* spelling : row.spellings)
            if (spelling && folded == QString::fromUtf8(spelling))
                return row.unit;
    }
    return std::nullopt;
}

QString unitSymbol(Unit unit) {
    const UnitRow* row = rowOf(unit);
    return row ? QString::fromUtf8(row->symbol) : QString();
}

QString unitPhrase(Unit unit) {
    const UnitRow* row = rowOf(unit);
    return row ? QString::fromUtf8(row->phrase) : QString();
}

std::optional<Quantity> quantityOf(Unit unit) {
    const UnitRow* row = rowOf(unit);
    return row ? std::optional<Quantity>(row->quantity) : std::nullopt;
}

Decimal converted(const Decimal& value, Unit from, Unit to) {
    // From mm to cm the power is -3 - (-2) = -1, so the scale is 1, the factor 0.1, and 50 becomes
    // 5. From m² to cm² it is 0 - (-4) = 4, a factor of 10000. Neither unit may be Unit::None,
    // which has no row, and the caller must pass units of one quantity, as nothing here compares
    // them.
    const int power = rowOf(from)->powerOfTen - rowOf(to)->powerOfTen;
    // 10^power as a decimal: a negative scale is a whole power of ten.
    return value * Decimal::fromDigits(false, "1", -power);
}

} // namespace Answers
