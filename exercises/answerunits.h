#pragma once

#include "common/decimal.h"

#include <QString>
#include <optional>

// The units an answer may carry after its number: the lengths, areas and volumes of the metric
// system and the degree, each with the spellings a pupil types ("cm²", "cm2", "cm^2").
namespace Answers {

enum class Quantity { Length, Area, Volume, Angle };

// clang-format off
enum class Unit {
    None,
    Millimetre, Centimetre, Decimetre, Metre, Decametre, Hectometre, Kilometre,
    SquareMillimetre, SquareCentimetre, SquareDecimetre, SquareMetre, SquareKilometre,
    CubicMillimetre, CubicCentimetre, CubicDecimetre, CubicMetre,
    Degree,
};
// clang-format on

// The unit a typed word names, letter case and accents ignored ("CM", "degrés"); nothing for a
// word that is no unit of the table.
std::optional<Unit> unitSpelled(const QString& word);

// The unit as the windows write it ("cm²", "°"); empty for Unit::None.
QString unitSymbol(Unit unit);
// How a sentence names the unit: "en centimètres carrés (cm²)".
QString unitPhrase(Unit unit);
// What the unit measures; a unit and Unit::None never share a quantity.
std::optional<Quantity> quantityOf(Unit unit);

// The value given in `from` written in `to`, two units of one quantity (50 mm is 5 cm).
// Throws OverflowError past the range of Decimal.
Decimal converted(const Decimal& value, Unit from, Unit to);

} // namespace Answers
