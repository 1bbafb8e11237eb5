#pragma once

#include <QString>
#include <functional>

// The least common multiple through the greatest common divisor, written as the school formula
// PPCM(a;b) = a x b / PGCD(a;b): once with the names of the terms, once with their values.
namespace LcmSteps {

// The labels of the two formulas, in this order.
enum class Text {
    NamesLeft,         // "PPCM (a;b) = "
    NamesNumerator,    // "a x b"
    NamesDenominator,  // "PGCD (a;b)"
    ValuesLeft,        // "PPCM (a;b) = "
    ValuesNumerator,   // the product
    ValuesDenominator, // the greatest common divisor
    Result,            // "= " and the least common multiple
};
inline constexpr int kTextCount = int(Text::Result) + 1;

// Each write is handed over as soon as it is computed, so that a failure leaves the earlier
// ones on screen.
struct Writer {
    std::function<void(Text, const QString&)> write;
    // The boxes exchange their texts so that the smaller value comes first.
    std::function<void(const QString& first, const QString& second)> exchangeBoxes;
};

// From the typed texts of the two boxes. Fails as the conversions and the greatest common
// divisor do, at the step that meets the failure.
void workOut(const QString& first, const QString& second, const Writer& writer);

} // namespace LcmSteps
