#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// A typed number taken apart by the strict regional reader, before it becomes a double or an
// exact decimal: sign, significant digits, decimals typed and exponent.
struct ScannedNumber {
    enum class Kind { Finite, NotANumber, PositiveInfinity, NegativeInfinity, Whole };
    Kind kind = Kind::Finite;
    bool negative = false;
    std::string digits;   // ASCII digits of the mantissa, decimal separator removed
    int decimals = 0;     // digits typed after the decimal separator
    int64_t exponent = 0; // value = digits * 10^(exponent - decimals), saturated on huge inputs
    int64_t whole = 0;    // value of a "&H" / "&O" whole number
};

// Reads a text by the strict rules shared by ToNumber and ToDecimal; nothing when the text is
// not a number.
std::optional<ScannedNumber> scanRegionalNumber(const QString& text);
// The same, with a type mismatch when the text is not a number.
ScannedNumber readRegionalNumber(const QString& text);

// Value of one digit of a "&H" (4 bits) or "&O" (3 bits) number, or -1.
int radixDigit(QChar c, int bitsPerDigit);

// Value of the digits of a "&H" or "&O" number: up to four hexadecimal digits read as a
// 16-bit, up to eight as a 32-bit signed value; longer ones as 64 bits.
int64_t radixWholeValue(uint64_t value, int digitCount, int bitsPerDigit);

// Converts digits * 10^power10 to the nearest double. Sets overflow when it is beyond the
// double range (values too small become zero).
double digitsToDouble(const std::string& digits, int64_t power10, bool negative, bool& overflow);
