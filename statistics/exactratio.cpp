/*
 * Computes with exact fractions and writes them as text with a decimal comma. The constructor
 * brings a ratio to lowest terms, and the decimal test and the digit count read the factors 2 and
 * 5 straight off that denominator. For writing, preciseText picks the number of decimals,
 * roundedTo makes a whole number scaled by that power of ten, and scaledText places the comma, so
 * no floating point enters at any step.
 */
#include "statistics/exactratio.h"

#include <limits>
#include <stdexcept>

namespace Statistics {

namespace {

Wide magnitude(Wide v) {
    return v < 0 ? -v : v;
}

Wide greatestCommonDivisor(Wide a, Wide b) {
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// How many times the factor divides v (v positive).
int multiplicity(Wide v, int factor) {
    int n = 0;
    while (v % factor == 0) {
        v /= factor;
        ++n;
    }
    return n;
}

Wide powerOfTen(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

Ratio::Ratio(Wide numerator, Wide denominator) {
    if (denominator == 0)
        throw std::invalid_argument("ratio with a zero denominator");
    // The sign moves to the numerator, where the other functions read it: 6 / -4 becomes -6 / 4,
    // then -3 / 2. A zero numerator gives g = denominator, so zero is stored as 0 / 1.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Wide g = greatestCommonDivisor(numerator, denominator);
    numerator_ = numerator / g;
    denominator_ = denominator / g;
}

bool Ratio::isDecimal() const {
    Wide d = denominator_;
    while (d % 2 == 0)
        d /= 2;
    while (d % 5 == 0)
        d /= 5;
    return d == 1;
}

int Ratio::decimals() const {
    return std::max(multiplicity(denominator_, 2), multiplicity(denominator_, 5));
}

Wide roundedTo(const Ratio& value, int decimals) {
    const Wide scaled = magnitude(value.numerator()) * powerOfTen(decimals);
    const Wide d = value.denominator();
    Wide q = scaled / d;
    // Doubling the remainder compares it with one half in whole numbers: 62/3 to 2 decimals gives
    // 6200 / 3 = 2066, remainder 2, and 4 >= 3 rounds up to 2067.
    if (2 * (scaled % d) >= d)
        ++q;
    return value.numerator() < 0 ? -q : q;
}

QString wholeText(Wide value) {
    if (value >= std::numeric_limits<int64_t>::min() && value <= std::numeric_limits<int64_t>::max())
        return QString::number(qint64(value));
    QString digits;
    for (Wide m = magnitude(value); m != 0; m /= 10)
        digits.prepend(QChar(u'0' + int(m % 10)));
    if (value < 0)
        digits.prepend(u'-');
    return digits;
}

// A magnitude written with its decimals: the digits, and a comma before the last `decimals`.
template <typename Whole> QString scaledMagnitudeText(Whole m, int decimals) {
    while (decimals > 0 && m % 10 == 0) {
        m /= 10;
        --decimals;
    }
    QString digits = wholeText(m);
    if (decimals == 0)
        return digits;
    // Pads so that one digit stands before the comma: 625 with 4 decimals becomes 00625, then
    // 0,0625.
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals + 1 - digits.size(), u'0'));
    digits.insert(digits.size() - decimals, u',');
    return digits;
}

QString scaledText(Wide scaled, int decimals) {
    const Wide m = magnitude(scaled);
    const QString text = m <= std::numeric_limits<int64_t>::max()
                             ? scaledMagnitudeText(int64_t(m), decimals)
                             : scaledMagnitudeText(m, decimals);
    return scaled < 0 ? u'-' + text : text;
}

QString numberText(const Ratio& value) {
    return preciseText(value, kRoundedDecimals);
}

QString preciseText(const Ratio& value, int decimals) {
    if (value.isDecimal())
        decimals = value.decimals();
    return scaledText(roundedTo(value, decimals), decimals);
}

QString fractionText(const Ratio& value) {
    if (value.denominator() == 1)
        return wholeText(value.numerator());
    return wholeText(value.numerator()) + u'/' + wholeText(value.denominator());
}

} // namespace Statistics
