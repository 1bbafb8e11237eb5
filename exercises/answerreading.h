#pragma once

#include "common/decimal.h"
#include "exercises/answerform.h"

#include <QString>
#include <cstdint>
#include <optional>

// The answer read as a pupil writes it: a decimal comma (or a point), spaces between
// thousands, a unit after the number, a fraction, a square root typed with "√", "V" or
// "racine de", a yes or a no in words. What cannot be read gets a message that names it.
namespace Answers {

struct Reading {
    // What was typed; Unreadable carries the message.
    enum class Shape { Unreadable, Number, Fraction, SquareRoot, YesNo, Point };
    Shape shape = Shape::Unreadable;
    // Why the text was not understood, in French, for the pupil; empty when it was.
    QString message;

    // Number: the value typed (with the decimals typed), and the unit after it.
    Decimal number;
    Unit unit = Unit::None;
    // Fraction: as typed, both signs kept ("6/-4"); the denominator is never zero.
    int64_t numerator = 0;
    int64_t denominator = 1;
    // SquareRoot: coefficient√radicand as typed ("√72" has the coefficient 1).
    int64_t coefficient = 1;
    int64_t radicand = 0;
    // YesNo: the word, and for a question on a prime the divisor typed after "non".
    bool yes = false;
    std::optional<int64_t> divisor;
    // Point: the two coordinates.
    Decimal x, y;

    // A decimal point was typed where the window writes decimals with a comma.
    bool pointForComma = false;

    bool understood() const { return shape != Shape::Unreadable; }
};

// Reads the text as the answer to a question of that form. Each kind reads its own shapes: a
// number for WholeNumber and Decimal; a fraction or a number for Fraction; a square root or a
// number for SquareRoot; a yes or a no for YesNo, with a divisor after "non" for
// PrimeOrDivisor ("non, 13", "non divisible par 13", or "non" and a tab and "13" from two
// boxes); two coordinates for Point. A fraction or a root from two boxes is their two texts
// with a tab between them ("19\t12", "6\t2"; "\t72" is √72, "3\t" the whole number 3).
Reading readAnswer(const AnswerForm& form, const QString& typed);

} // namespace Answers
