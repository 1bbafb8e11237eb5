#pragma once

#include "exercises/answerunits.h"

#include <QString>

// What a question asks for: the kind of answer, the rounding, the unit, and how the window
// writes decimals. The reader and the checker both follow it.
namespace Answers {

enum class AnswerKind {
    WholeNumber,    // "Calcule le PGCD de 1071 et 462." → 21
    Decimal,        // a value to the rounding asked, with the question's unit: "5,8 cm", "30°"
    Fraction,       // an irreducible fraction or a whole number: "19/12", "3"
    SquareRoot,     // a simplified square root: "6√2" (also "6V2", "6 racine de 2")
    YesNo,          // "oui", "non" (also "vrai", "faux")
    PrimeOrDivisor, // "oui", or "non" and a divisor: "non, 13"
    Point,          // a point's or a vector's coordinates: "(2,5 ; 4)"
};

// The rounding a question asks for; "au degré près" is ToUnit with Unit::Degree.
enum class Rounding { Exact, ToUnit, ToTenth, ToHundredth, ToThousandth };

// The decimal separator of the window: the regional comma where the window reads its boxes
// with the regional conversions, the point where it reads them with Val (a comma is taken
// there too, since its results show commas).
enum class DecimalMark { Comma, Point };

struct AnswerForm {
    AnswerKind kind = AnswerKind::WholeNumber;
    Rounding rounding = Rounding::Exact;
    Unit unit = Unit::None;
    DecimalMark mark = DecimalMark::Comma;
};

// The number of decimals a rounding keeps (0 for Exact, which keeps every one).
int decimalsOf(Rounding rounding);
// How a sentence names the rounding: "au dixième", "à l'unité"; for an angle "au degré près",
// "au dixième de degré"; empty for Exact.
QString roundingPhrase(Rounding rounding, Unit unit);

} // namespace Answers
