#pragma once

#include "common/errors.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// A typed number taken apart by the strict regional reader, before it becomes a double or an
// exact decimal: sign, significant digits, decimals typed and exponent.
struct ScannedNumber {
    enum class Kind { Finite, NotANumber, PositiveInfinity, NegativeInfinity };
    Kind kind = Kind::Finite;
    bool negative = false;
    std::string digits;   // ASCII digits of the mantissa, decimal separator removed
    int decimals = 0;     // digits typed after the decimal separator
    int64_t exponent = 0; // value = digits * 10^(exponent - decimals), saturated on huge inputs
};

// Reads a text by the strict rules shared by ToNumber and ToDecimal; nothing when the text is
// not a number.
std::optional<ScannedNumber> scanRegionalNumber(const QString& text);
// The same, with a type mismatch when the text is not a number.
ScannedNumber readRegionalNumber(const QString& text);
// The type mismatch of a text that is not a number, quoting (the start of) the text.
TypeMismatchError notANumberError(const QString& text);

// Value of one digit of a "&H" (4 bits) or "&O" (3 bits) number, or -1.
int radixDigit(QChar c, int bitsPerDigit);

// Converts digits * 10^power10 to the nearest double. Sets overflow when it is beyond the
// double range (values too small become zero).
double digitsToDouble(const std::string& digits, int64_t power10, bool negative, bool& overflow);
