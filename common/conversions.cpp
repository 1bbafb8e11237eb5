/*
 * Reads typed text into numbers and writes numbers out as text. Val scans its text by itself,
 * while ToNumber leaves the scan to readRegionalNumber; both then hand a digit string and a power
 * of ten to digitsToDouble. The text forms of ToInteger and ToLong pass through ToNumber and then
 * through the double forms, which round and check the range. ToText takes its digits from a
 * rounded scientific form, and Str reworks the result of ToText.
 */
#include "common/conversions.h"

#include "common/errors.h"
#include "common/numberformat.h"
#include "common/numbertext.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Only ASCII digits count: Val later narrows the character to a char, which a digit of another
// script would not survive.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Val passes over these even between digits; any other spacing character ends the number.
bool isValSkipped(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Reads a "&H" / "&O" whole number for Val, the number its digits spell: stops at the first
// character that is no digit.
double valRadix(const QString& s, qsizetype pos, int bits) {
    uint64_t value = 0;
    for (qsizetype i = pos; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isValSkipped(c))
            continue;
        const int d = radixDigit(c, bits);
        if (d < 0)
            break;
        // A set bit among the top ones would be lost by the next shift, so reading stops with the
        // digits taken so far. In base 16 this happens after 16 significant digits.
        if (value >> (64 - bits))
            break;
        value = (value << bits) | uint64_t(d);
    }
    return double(value);
}

} // namespace

double Val(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && isValSkipped(text[i]))
            ++i;
    };
    skip();
    if (i < n && text[i] == u'&') {
        ++i;
        skip();
        // When the text ends after "&", the null character matches neither letter and the result
        // is 0.
        const QChar p = i < n ? text[i].toUpper() : QChar();
        if (p == u'H')
            return valRadix(text, i + 1, 4);
        if (p == u'O')
            return valRadix(text, i + 1, 3);
        return 0.0;
    }
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string digits;
    int decimals = 0;
    bool point = false, anyDigit = false;
    // The point is not stored, only the digits after it are counted: "1 2.5.3" gives the digits
    // "125" with one decimal, then stops at the second point, so 12.5.
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isValSkipped(c))
            continue;
        if (isAsciiDigit(c)) {
            anyDigit = true;
            digits.push_back(char(c.unicode()));
            if (point)
                ++decimals;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0.0;
    int64_t exponent = 0;
    // An exponent letter without digits after it leaves the exponent at 0: "5e" reads as 5.
    if (i < n && QStringLiteral("eEdD").contains(text[i])) {
        qsizetype j = i + 1;
        while (j < n && isValSkipped(text[j]))
            ++j;
        bool expNegative = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            expNegative = text[j] == u'-';
            ++j;
        }
        bool expDigits = false;
        for (; j < n; ++j) {
            if (isValSkipped(text[j]))
                continue;
            if (!isAsciiDigit(text[j]))
                break;
            expDigits = true;
            // Further digits are still consumed but no longer added, so the exponent cannot
            // overflow its 64 bits.
            if (exponent < (int64_t(1) << 40))
                exponent = exponent * 10 + (text[j].unicode() - u'0');
        }
        if (expDigits && expNegative)
            exponent = -exponent;
    }
    bool overflow = false;
    // For "12.5e3" the digits are "125" and the power is 3 - 1 = 2, so 12500.
    const double v = digitsToDouble(digits, exponent - decimals, negative, overflow);
    if (overflow) // Val has no failure of its own: a number beyond the range reads as infinite
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    return v;
}

double ToNumber(const QString& text) {
    const ScannedNumber scanned = readRegionalNumber(text);
    switch (scanned.kind) {
    case ScannedNumber::Kind::NotANumber:
        return std::numeric_limits<double>::quiet_NaN();
    case ScannedNumber::Kind::PositiveInfinity:
        return std::numeric_limits<double>::infinity();
    case ScannedNumber::Kind::NegativeInfinity:
        return -std::numeric_limits<double>::infinity();
    case ScannedNumber::Kind::Finite:
        break;
    }
    bool overflow = false;
    const double v = digitsToDouble(scanned.digits, scanned.exponent - scanned.decimals,
                                    scanned.negative, overflow);
    if (overflow)
        throw OverflowError();
    // Negative zero compares equal to 0.0 and comes back as plain zero.
    return v == 0.0 ? 0.0 : v;
}

int32_t ToInteger(const QString& text) {
    return ToInteger(ToNumber(text));
}

int64_t ToLong(const QString& text) {
    return ToLong(ToNumber(text));
}

int32_t ToInteger(double value) {
    const double r = std::nearbyint(value);
    // Tested after rounding, so 2147483647.4 passes and 2147483647.5 does not. The negated form
    // also catches not-a-number, which fails both comparisons.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw OverflowError();
    return int32_t(r);
}

int64_t ToLong(double value) {
    const double r = std::nearbyint(value);
    // The upper bound is strict because 2^63 is a double, whereas the largest int64_t, 2^63 - 1,
    // is not.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        throw OverflowError();
    return int64_t(r);
}

QString ToWholeText(int64_t value) {
    return QString::number(value);
}

QString ToText(double value) {
    const NumberFormat& fmt = numberFormat();
    if (std::isnan(value))
        return fmt.notANumber;
    if (std::isinf(value))
        return value > 0 ? fmt.positiveInfinity : fmt.negativeInfinity;
    if (value == 0.0)
        return QStringLiteral("0");

    // 15 significant digits, correctly rounded: d.dddddddddddddde±x
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string s(buffer);
    const size_t ePos = s.find('e');
    // Position 1 holds the decimal point and is skipped whatever character it is: 1234.5 gives the
    // digits "12345", once the zeros are dropped, and the exponent 3.
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    // The exponent is read after rounding, so 999999999999999.9 already counts as 1E+15.
    const int exponent = std::stoi(s.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out = value < 0 ? QStringLiteral("-") : QString();
    if (exponent >= 15 || exponent <= -5) {
        out += QChar(digits[0]);
        if (digits.size() > 1)
            out += fmt.decimalSeparator + QString::fromLatin1(digits.substr(1));
        out += u'E';
        out += exponent < 0 ? u'-' : u'+';
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QChar(u'0'));
        return out;
    }
    if (exponent >= 0) {
        const size_t intDigits = size_t(exponent) + 1;
        // Puts back zeros stripped from the whole part: 1500 has the digits "15" and needs four.
        while (digits.size() < intDigits)
            digits.push_back('0');
        out += QString::fromLatin1(digits.substr(0, intDigits));
        if (digits.size() > intDigits)
            out += fmt.decimalSeparator + QString::fromLatin1(digits.substr(intDigits));
        return out;
    }
    out += u'0';
    out += fmt.decimalSeparator;
    // For 0.00123 the exponent is -3, so two zeros go between the separator and "123".
    out += QString(-exponent - 1, u'0');
    out += QString::fromLatin1(digits);
    return out;
}

QString Str(double value) {
    QString text = ToText(value);
    text.replace(numberFormat().decimalSeparator, u'.');
    // Not-a-number is not below zero either, so its text also gets the blank.
    return value < 0 ? text : QStringLiteral(" ") + text;
}

double Round(double value) {
    return std::nearbyint(value);
}

double Round(double value, int decimals) {
    if (decimals < 0 || decimals > 15)
        throw OtherError(QStringLiteral("Le nombre de décimales doit être compris entre 0 et 15"));
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Written as a negation so that not-a-number also returns here. Doubles this large have no
    // fractional part left to round.
    if (!(std::fabs(value) < 1e16))
        return value;
    const double p = powers[decimals];
    // With two decimals, 0.125 becomes 12.5, then 12 by halves to even, then 0.12.
    return std::nearbyint(value * p) / p;
}

double Int(double value) {
    return std::floor(value);
}
