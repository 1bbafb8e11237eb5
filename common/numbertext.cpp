/*
 * Takes a typed number apart by strict rules and, as a separate step, turns digits into a double.
 * The scan trims blanks, tries the special words, removes a sign, then reads either a radix number
 * or a mantissa with an optional exponent. It keeps the digits as text, so no precision is lost
 * before the caller chooses a conversion. Text that is not a number yields nothing, which
 * readRegionalNumber turns into an exception.
 */
#include "common/numbertext.h"

#include "common/errors.h"
#include "common/excerpt.h"
#include "common/numberformat.h"

#include <charconv>
#include <limits>

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || numberFormat().isGroupSeparator(c);
}

// Accepts ASCII digits only, which the scan can then store as plain char.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Growth stops once the value passes 2^40, so an exponent of any length cannot overflow 64 bits.
int64_t saturatedAppend(int64_t value, int digit) {
    constexpr int64_t limit = int64_t(1) << 40; // far beyond any double or decimal exponent
    return value > limit ? value : value * 10 + digit;
}

// A "&H" / "&O" number is the whole number its digits spell, whatever their count.
std::optional<ScannedNumber> scanRadix(const QString& s, bool negative) {
    const int bits = s[1].toUpper() == u'H' ? 4 : 3;
    uint64_t value = 0;
    for (qsizetype i = 2; i < s.size(); ++i) {
        const int d = radixDigit(s[i], bits);
        // Refuses the number if the next shift would push set bits out of the 64. "&H" thus takes
        // up to 16 digits, not counting leading zeros.
        if (d < 0 || (value >> (64 - bits)))
            return std::nullopt;
        value = (value << bits) | uint64_t(d);
    }
    if (s.size() == 2)
        return std::nullopt;
    ScannedNumber n;
    n.negative = negative;
    // Rewritten in decimal so that later steps need not know the radix: "&H1F" gives "31".
    n.digits = std::to_string(value);
    return n;
}

} // namespace

int radixDigit(QChar c, int bitsPerDigit) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    // Digits too large for the radix are refused: with 3 bits the limit is 8, so "7" passes and
    // "8" gives -1.
    return v >= 0 && v < (1 << bitsPerDigit) ? v : -1;
}

std::optional<ScannedNumber> scanRegionalNumber(const QString& text) {
    const NumberFormat& fmt = numberFormat();
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const QString s = text.mid(begin, end - begin);
    if (s.isEmpty())
        return std::nullopt;

    ScannedNumber n;
    // The special words are matched whole and before any sign is removed, since the infinities
    // begin with their own.
    if (s == fmt.notANumber) {
        n.kind = ScannedNumber::Kind::NotANumber;
        return n;
    }
    if (s == fmt.positiveInfinity) {
        n.kind = ScannedNumber::Kind::PositiveInfinity;
        return n;
    }
    if (s == fmt.negativeInfinity) {
        n.kind = ScannedNumber::Kind::NegativeInfinity;
        return n;
    }

    qsizetype i = 0, last = s.size();
    bool signSeen = false;
    if (s[i] == u'+' || s[i] == u'-') {
        n.negative = s[i] == u'-';
        signSeen = true;
        ++i;
        while (i < last && isBlank(s[i]))
            ++i;
    }
    // A trailing sign counts only when there was no leading one: "5-" reads as -5, while "-5-"
    // keeps its last sign in the body and is refused.
    if (!signSeen && (s[last - 1] == u'+' || s[last - 1] == u'-')) {
        n.negative = s[last - 1] == u'-';
        --last;
        while (last > i && isBlank(s[last - 1]))
            --last;
    }
    const QString body = s.mid(i, last - i);
    if (body.size() >= 3 && body[0] == u'&' &&
        (body[1].toUpper() == u'H' || body[1].toUpper() == u'O'))
        return scanRadix(body, n.negative);

    qsizetype p = 0;
    bool decimalSeen = false;
    int digitCount = 0;
    // Zeros at the front are dropped before the decimal separator but kept after it: "0,05" gives
    // the digits "05" with 2 decimals, so 5 * 10^-2. Group separators are skipped only between the
    // first digit and the decimal separator.
    for (; p < body.size(); ++p) {
        const QChar c = body[p];
        if (isDigit(c)) {
            ++digitCount;
            if (!n.digits.empty() || c != u'0')
                n.digits.push_back(char(c.unicode()));
            else if (decimalSeen)
                n.digits.push_back('0'); // keeps the count of decimals right
            if (decimalSeen)
                ++n.decimals;
        } else if (c == fmt.decimalSeparator && !decimalSeen) {
            decimalSeen = true;
        } else if (!decimalSeen && digitCount > 0 && fmt.isGroupSeparator(c)) {
            continue;
        } else {
            break;
        }
    }
    // Counted apart from n.digits, which stays empty for "0": that text is a number, while a lone
    // "," is not.
    if (digitCount == 0)
        return std::nullopt;
    if (p < body.size()) {
        if (body[p] != u'e' && body[p] != u'E')
            return std::nullopt;
        ++p;
        bool expNegative = false;
        if (p < body.size() && (body[p] == u'+' || body[p] == u'-')) {
            expNegative = body[p] == u'-';
            ++p;
        }
        if (p == body.size())
            return std::nullopt;
        int64_t e = 0;
        for (; p < body.size(); ++p) {
            if (!isDigit(body[p]))
                return std::nullopt;
            e = saturatedAppend(e, body[p].unicode() - u'0');
        }
        n.exponent = expNegative ? -e : e;
    }
    return n;
}

ScannedNumber readRegionalNumber(const QString& text) {
    auto scanned = scanRegionalNumber(text);
    if (!scanned)
        throw notANumberError(text);
    return *scanned;
}

TypeMismatchError notANumberError(const QString& text) {
    return TypeMismatchError(
        QStringLiteral("Type incompatible : « %1 » n'est pas un nombre").arg(excerpt(text)));
}

double digitsToDouble(const std::string& digits, int64_t power10, bool negative, bool& overflow) {
    overflow = false;
    // An empty string, which the scan produces for "0", also ends here as zero.
    size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0;
    const std::string significant = digits.substr(first);
    // Beyond these bounds the answer is known without reading the digits.
    const int64_t magnitude = power10 + int64_t(significant.size());
    // Doubles end near 1.8 * 10^308, and the smallest is near 4.9 * 10^-324, so 400 leaves a
    // margin on both sides; closer cases are left to from_chars.
    if (magnitude > 400) {
        overflow = true;
        return 0.0;
    }
    if (magnitude < -400)
        return negative ? -0.0 : 0.0;
    const std::string literal = significant + "e" + std::to_string(power10);
    double value = 0.0;
    const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value,
                                        std::chars_format::scientific);
    // This error covers both ends of the range, so the sign of the magnitude tells a number too
    // large from one too small, which becomes zero.
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) {
            overflow = true;
            return 0.0;
        }
        value = 0.0;
    }
    return negative ? -value : value;
}
