#pragma once

#include <QString>
#include <concepts>
#include <cstdint>

// Conversions between typed texts, numbers and displayed texts. The strict ones follow the
// regional format (numberformat.h) and throw TypeMismatchError / OverflowError. The exact
// decimal's own, ToDecimal and its ToText, are in decimal.h.

// Lenient reading with "." as decimal point; never fails (0 when nothing can be read).
double Val(const QString& text);

double ToNumber(const QString& text);
int32_t ToInteger(const QString& text);
int64_t ToLong(const QString& text);

// Whole-number conversion of a computed double: nearest, halves to even; out of range,
// not-a-number and the infinities are an overflow.
int32_t ToInteger(double value);
int64_t ToLong(double value);

// Regional display: 15 significant digits, exponent form from 1E+15 and at 1E-05 and below.
QString ToText(double value);
QString ToWholeText(int64_t value);
template <std::integral T> QString ToText(T value) {
    return ToWholeText(int64_t(value));
}

// Like ToText with "." as decimal point and a leading blank for values that are not negative.
QString Str(double value);

// Halves to even. With decimals (0 to 15), values of magnitude 1E16 and above are unchanged.
double Round(double value);
double Round(double value, int decimals);

// Greatest whole number not above the value.
double Int(double value);
