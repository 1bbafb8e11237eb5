#pragma once

#include "exercises/drawsupport.h"

#include <QString>

// What the draws of the measuring windows share (the triangles, the plane, the shapes): data
// typed with a few decimals, the value a worked line ends with, and the decimal answer to the
// rounding the question states.
namespace Exercises::Drawing {

// A number from low to high in steps of 10^-decimals, each equally likely, as a pupil types
// it: decimal comma, no trailing zero ("3,5", "12", "-0,25").
QString drawnNumber(RandomGenerator& generator, double low, double high, int decimals);

// The number a worked line ends with: what follows its last "= ", the degree sign dropped.
QString valueAtEnd(const QString& line);

// An answer whose rounding a hair of the window's own rounding could tip is no exercise: the
// value stands at least 5 % of the rounding's step away from a half step.
bool clearOfHalfStep(const QString& exact, Answers::Rounding rounding);

// The decimal answer: the window's value, the rounding and the unit; the text the window's
// value rounded as asked.
Expected decimalAnswer(const QString& exact, Answers::Rounding rounding, Answers::Unit unit,
                       Answers::DecimalMark mark = Answers::DecimalMark::Comma);

// "arrondie au dixième", "arrondi au dixième", "au degré près": a length (feminine), a
// measure named by a masculine noun, or an angle.
QString roundedPhrase(Answers::Rounding rounding, Answers::Unit unit, bool feminine = true);

// "5 cm", "30°": a typed value with its unit, as the question quotes it.
QString withUnit(const QString& value, Answers::Unit unit);

} // namespace Exercises::Drawing
