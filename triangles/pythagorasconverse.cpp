#include "triangles/pythagorasconverse.h"

#include "common/conversions.h"
#include "common/decimal.h"
#include "common/errors.h"
#include "common/numbertext.h"

#include <algorithm>
#include <cmath>

namespace {

// ToDecimal rounds a value that needs more decimals than it can carry (1E-29, 1,5E-28): such a
// value is not what was typed. The scale it carries then falls short of the decimals typed.
std::optional<Decimal> typedDecimal(const QString& text) {
    Decimal value;
    try {
        value = ToDecimal(text);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
    const ScannedNumber scanned = readRegionalNumber(text);
    if (scanned.kind != ScannedNumber::Kind::Finite)
        return value; // "&H"/"&O" whole numbers are exact
    const bool zero = scanned.digits.find_first_not_of('0') == std::string::npos;
    const int64_t typedScale = int64_t(scanned.decimals) - scanned.exponent;
    if (!zero && typedScale > value.scale())
        return std::nullopt;
    return value;
}

// Products and sums round rather than fail when the digits do not fit; a rounded result
// carries fewer decimals than the exact one would.
std::optional<Decimal> exactSquare(const Decimal& side) {
    const Decimal square = side * side;
    if (square.scale() != 2 * side.scale())
        return std::nullopt;
    return square;
}

std::optional<Decimal> exactSum(const Decimal& a, const Decimal& b) {
    const Decimal sum = a + b;
    if (sum.scale() != std::max(a.scale(), b.scale()))
        return std::nullopt;
    return sum;
}

} // namespace

double squared(double side) {
    return std::pow(side, 2);
}

std::optional<bool> exactlyRightAngledAtA(const QString& ab, const QString& ac, const QString& bc) {
    try {
        const auto abValue = typedDecimal(ab), acValue = typedDecimal(ac),
                   bcValue = typedDecimal(bc);
        if (!abValue || !acValue || !bcValue)
            return std::nullopt;
        const auto abSquare = exactSquare(*abValue), acSquare = exactSquare(*acValue),
                   bcSquare = exactSquare(*bcValue);
        if (!abSquare || !acSquare || !bcSquare)
            return std::nullopt;
        const auto sum = exactSum(*abSquare, *acSquare);
        if (!sum)
            return std::nullopt;
        return *bcSquare == *sum;
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

bool rightAngledAtA(const QString& ab, const QString& ac, const QString& bc) {
    const double abSquare = squared(ToNumber(ab));
    const double acSquare = squared(ToNumber(ac));
    const double bcSquare = squared(ToNumber(bc));
    if (const std::optional<bool> exact = exactlyRightAngledAtA(ab, ac, bc))
        return *exact;
    return bcSquare == abSquare + acSquare;
}

void workOutConverse(const QString& ab, const QString& ac, const QString& bc,
                     const std::function<void(ConverseLine, const QString&)>& write) {
    const double ab2 = squared(ToNumber(ab));
    write(ConverseLine::ABSquared, QStringLiteral("AB² = ") + ToText(ab2));
    const double ac2 = squared(ToNumber(ac));
    write(ConverseLine::ACSquared, QStringLiteral("AC² = ") + ToText(ac2));
    const double bc2 = squared(ToNumber(bc));
    write(ConverseLine::BCSquared, QStringLiteral("BC² = ") + ToText(bc2));
    write(ConverseLine::Sum, QStringLiteral("AB² + AC² = ") + ToText(ab2 + ac2));

    const bool right = rightAngledAtA(ab, ac, bc);
    write(ConverseLine::Comparison,
          right ? QStringLiteral("BC² = AC² + AB²") : QStringLiteral("BC² ≠ AC² + AB²"));
    write(ConverseLine::Conclusion,
          right ? QStringLiteral("Donc d'après la réciproque du théoreme de pythagore, Le "
                                 "triangle ABC est rectangle en A")
                : QStringLiteral("Donc d'après la réciproque du théorème pythagore, Le triangle "
                                 "ABC n'est pas rectangle en A"));
}
