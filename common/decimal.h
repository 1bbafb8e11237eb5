#pragma once

#include <QString>
#include <compare>
#include <cstdint>

// An exact decimal number: a 96-bit magnitude with a scale of 0 to 28 decimals, so up to
// 28 significant digits. It remembers how many decimals it carries: 4,0 + 5 is 9,0.
// Results that need more digits than fit are rounded (halves to even) by dropping
// decimals; a whole part beyond the range is an overflow.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    Decimal() = default;
    static Decimal fromWhole(int64_t value);
    // Builds sign * digits * 10^-scale from a string of ASCII digits, rounding when needed.
    // `roundingSticky` says that non-zero digits were dropped below the last one given.
    static Decimal fromDigits(bool negative, const std::string& digits, int64_t scale,
                              bool roundingSticky = false);

    bool isZero() const { return mantissa_ == 0; }
    bool isNegative() const { return negative_ && mantissa_ != 0; }
    int scale() const { return scale_; }

    double toDouble() const;
    // Digits with all the decimals the number carries, regional separator, "-" when negative.
    QString toText() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Compares values: 1,50 equals 1,5.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) {
        return (a <=> b) == std::strong_ordering::equal;
    }

private:
    unsigned __int128 mantissa_ = 0; // below 2^96
    int scale_ = 0;
    bool negative_ = false;

    friend class DecimalBuilder;
};

// The strict regional reader, by ToNumber's rules (conversions.h) and with its errors; the
// not-a-number and infinity texts are an overflow.
Decimal ToDecimal(const QString& text);
// Regional display, all the decimals the number carries (as toText).
QString ToText(const Decimal& value);
