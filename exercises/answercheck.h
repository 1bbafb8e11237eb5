#pragma once

#include "common/decimal.h"
#include "exercises/answerform.h"
#include "exercises/answerreading.h"

#include <QString>
#include <cstdint>

// The answer checked against the exact one, by the rules of its kind: the rounding asked (a
// value given more precisely is right, not rounded as asked), equal fractions that are not
// irreducible, square roots not simplified, the unit, the decimal point where the window
// writes commas, and zero whatever its sign.
namespace Answers {

enum class VerdictKind {
    Right,     // juste
    Close,     // presque: right, but not in the form asked (rounding, irreducible, unit)
    Wrong,     // faux
    Unreadable // illisible: not understood, nothing to count
};

// The verdict as it is printed: "juste", "presque", "faux", "illisible".
QString verdictName(VerdictKind kind);

struct Verdict {
    VerdictKind kind = VerdictKind::Unreadable;
    // Close: what is not as asked. Wrong: a hint where one helps ("7 ne divise pas 221."),
    // else empty. Unreadable: the reader's message. In French, for the pupil.
    QString word;
    // The expected answer as the window writes it ("19/12", "6√2", "5,8"); empty when the
    // answer was not read, so that nothing of it shows before a real try.
    QString expectedText;
};

// The exact answer to a question and the form the question asks it in.
class Expected {
public:
    // A whole number: "Calcule le PGCD de 1071 et 462." (a unit where the question has one).
    static Expected wholeNumber(int64_t value, Unit unit = Unit::None,
                                DecimalMark mark = DecimalMark::Comma);
    // A value, exact or known more precisely than the rounding asked: a length "arrondie au
    // dixième", an angle "au degré près" (ToUnit with Unit::Degree).
    static Expected decimal(const Decimal& exact, Rounding rounding, Unit unit = Unit::None,
                            DecimalMark mark = DecimalMark::Comma);
    // A fraction, kept irreducible with its sign in front; a whole number when the denominator
    // divides the numerator. The denominator is not zero.
    static Expected fraction(int64_t numerator, int64_t denominator);
    // coefficient√radicand, kept simplified ("Simplifie √72." is squareRoot(1, 72): 6√2); a
    // whole number when the radicand is a square. The radicand is not negative.
    static Expected squareRoot(int64_t coefficient, int64_t radicand);
    static Expected yesNo(bool yes);
    // "221 est-il un nombre premier ?": oui when it is, else non and any divisor but 1 and
    // itself. The number is at least 2 and, as in the prime numbers window, below 10^12.
    static Expected primality(int64_t number);
    // A point's or a vector's coordinates, exact.
    static Expected point(const Decimal& x, const Decimal& y,
                          DecimalMark mark = DecimalMark::Comma);

    const AnswerForm& form() const { return form_; }
    // The answer as the window writes it.
    QString text() const;

private:
    Expected() = default;
    friend class AnswerChecker;

    AnswerForm form_;
    Decimal value_;            // WholeNumber, Decimal; Point: the abscissa
    Decimal ordinate_;         // Point
    int64_t numerator_ = 0;    // Fraction, irreducible
    int64_t denominator_ = 1;  // Fraction, positive
    int64_t coefficient_ = 0;  // SquareRoot
    int64_t radicand_ = 1;     // SquareRoot: no square above 1 divides it
    bool yes_ = false;         // YesNo; PrimeOrDivisor: the number is prime
    int64_t number_ = 0;       // PrimeOrDivisor: the number asked about
    int64_t firstDivisor_ = 0; // PrimeOrDivisor: its smallest divisor above 1
};

// The verdict on an answer read for the expected answer's form.
Verdict check(const Expected& expected, const Reading& reading);
// The same, reading the text first: check(expected, readAnswer(expected.form(), typed)).
Verdict check(const Expected& expected, const QString& typed);

} // namespace Answers
