#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

// A typed number held exactly, whatever its size: the verdicts of the converses compare
// products and sums of what the pupil typed, which doubles round (0,5² + 1,2² is not 1,3²
// there) or lose beyond their range (1E200² is +Infini, as is 1E200² + 5²). The products are
// worked out by the big-number library.
struct ExactDecimal {
    bool negative = false;
    QString digits;    // decimal digits, no leading or trailing zeros; empty for zero
    int64_t power = 0; // value = digits x 10^power

    bool isZero() const { return digits.isEmpty(); }
    friend bool operator==(const ExactDecimal&, const ExactDecimal&) = default;
};

// The number a text spells by the strict regional rules (ToNumber's); nothing for the texts
// of not-a-number and the infinities. A text that is no number is a type mismatch.
std::optional<ExactDecimal> exactDecimal(const QString& text);

// A value already rounded to this many decimals (a six-decimal sine), as the decimal it stands
// for; the double's own binary error is left out.
ExactDecimal exactDecimalOf(double rounded, int decimals);

ExactDecimal exactProduct(const ExactDecimal& a, const ExactDecimal& b);
ExactDecimal exactNegation(ExactDecimal a);

// The order of two values, however far apart their exponents.
std::strong_ordering exactCompare(const ExactDecimal& a, const ExactDecimal& b);

// Whether a² + b² equals c² exactly.
bool squaresAddUp(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c);
