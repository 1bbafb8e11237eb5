#pragma once

#include <QString>
#include <cstdint>

// The exact numbers of a series' statistics: every value typed has at most six decimals, so a
// value is a whole number of millionths, and a mean, a frequency, a percentage or an angle is
// a ratio of whole numbers. Sums of 10 000 values of twelve digits before the comma and six
// after reach 10^22 millionths, past 64 bits and close to Decimal's 28 digits once divided;
// 128-bit whole numbers hold them, and every quotient the window shows, with room to spare.
namespace Statistics {

__extension__ typedef __int128 Wide;

// Values are held as whole numbers of millionths.
inline constexpr int kValueDecimals = 6;
inline constexpr int64_t kMillionths = 1000000;

// numerator / denominator, irreducible, the denominator positive.
class Ratio {
public:
    Ratio() = default;
    // Fails (std::invalid_argument) on a zero denominator.
    Ratio(Wide numerator, Wide denominator);
    static Ratio ofMillionths(int64_t millionths) { return Ratio(millionths, kMillionths); }

    Wide numerator() const { return numerator_; }
    Wide denominator() const { return denominator_; }
    // Whether the ratio is a decimal number: its denominator has no prime factor but 2 and 5.
    bool isDecimal() const;
    // Digits after the comma of its decimal writing; meaningful when isDecimal().
    int decimals() const;

    friend bool operator==(const Ratio&, const Ratio&) = default;

private:
    Wide numerator_ = 0;
    Wide denominator_ = 1;
};

// The rule of every number the statistics window writes: exact when it is a decimal number
// ("12,4", "0,0625"), otherwise rounded to the hundredth, halves away from zero ("20,67"), with
// no trailing zero ("0,5", not "0,50"). For the help: « Les résultats sont exacts quand ce sont
// des nombres décimaux ; sinon ils sont arrondis au centième. »
inline constexpr int kRoundedDecimals = 2;

// The number by that rule, decimal comma, "-" in front of a negative one.
QString numberText(const Ratio& value);
// Whether numberText rounds it (the lines then write "≈" in place of "=").
inline bool isRounded(const Ratio& value) {
    return !value.isDecimal();
}
// The number exact when it is a decimal, else rounded to this many decimals: a value known
// more precisely than the window shows it, for a rounding asked elsewhere (the exercises).
QString preciseText(const Ratio& value, int decimals);
// The ratio rounded to this many decimals, halves away from zero, as a whole number of
// 10^-decimals.
Wide roundedTo(const Ratio& value, int decimals);
// A whole number of 10^-decimals written with the decimal comma, trailing zeros dropped.
QString scaledText(Wide scaled, int decimals);
// A value of the series (millionths) as the window writes it: "12,4", "-3".
inline QString valueText(int64_t millionths) {
    return scaledText(millionths, kValueDecimals);
}
// A whole number as text ("10000": no group separator, as the other windows write).
QString wholeText(Wide value);
// An irreducible fraction as "2/5", or the whole number when the denominator is 1.
QString fractionText(const Ratio& value);

} // namespace Statistics
