#include "bignum/bignumtexts.h"

#include "bignum/digitstrings.h"
#include "bignum/fftmultiply.h"
#include "bignum/module2.h"
#include "common/conversions.h"

#include <cmath>

namespace BigNumberTexts {

using namespace Module2;

namespace {

constexpr double kLargestWholeTyped = 32767;

// The text of a computed number, written in the memory the computation's work arrays held.
QString shown(const BigNumber& c) {
    Magnitude::releaseProducts();
    return BigNumberToText(c);
}

BigNumber parsed(const QString& text) {
    BigNumber n;
    TextToBigNumber(text, n);
    return n;
}

// Blanks and line breaks around a typed number are no part of it.
QString withoutBlanksAround(const QString& text) {
    qsizetype begin = 0, end = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// The whole number a small typed count stands for, or nothing above 32767. A count typed as a
// plain run of digits, as counts are, is read at once: Val gives it the same value.
std::optional<int32_t> typedCount(const QString& text) {
    const qsizetype start = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    if (text.size() > start && text.size() - start <= 9) {
        int32_t digits = 0;
        qsizetype i = start;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
            digits = digits * 10 + (text[i].unicode() - u'0');
        if (i == text.size()) {
            if (digits > kLargestWholeTyped)
                return std::nullopt;
            return text.startsWith(u'-') ? -digits : digits;
        }
    }
    const double value = Val(text);
    if (std::fabs(value) > kLargestWholeTyped)
        return std::nullopt;
    return ToInteger(Round(value));
}

} // namespace

QString sum(const QString& a, const QString& b) {
    const BigNumber x = parsed(a), y = parsed(b);
    BigNumber c;
    AddBSigned(x, y, c);
    return shown(c);
}

QString difference(const QString& a, const QString& b) {
    const BigNumber x = parsed(a), y = parsed(b);
    BigNumber c;
    MinusBSigned(x, y, c);
    return shown(c);
}

QString product(const QString& a, const QString& b) {
    const BigNumber x = parsed(a), y = parsed(b);
    BigNumber c;
    MultBSigned(x, y, c);
    return shown(c);
}

WithRemainder quotient(const QString& a, const QString& b) {
    const BigNumber x = parsed(a), y = parsed(b);
    BigNumber c, d;
    DivBSigned(x, y, c, d);
    return {shown(c), shown(d)};
}

std::optional<QString> power(const QString& a, const QString& exponent) {
    // The power is made in the number it raises, which is read first: one number, not two.
    BigNumber x = parsed(a);
    const QString e = withoutBlanksAround(exponent);
    if (!IsItBigNumber(e))
        return QStringLiteral("0");
    const std::optional<int32_t> count = typedCount(e);
    if (!count)
        return std::nullopt;
    PowerB(x, *count, x);
    return shown(x);
}

std::optional<QString> factorial(const QString& a) {
    const QString n = withoutBlanksAround(a);
    if (!IsItBigNumber(n))
        return QStringLiteral("0");
    const std::optional<int32_t> count = typedCount(n);
    if (!count)
        return std::nullopt;
    BigNumber c;
    Factorial(*count, c);
    return shown(c);
}

WithRemainder squareRoot(const QString& a) {
    const BigNumber x = parsed(a);
    BigNumber c, d;
    SqrtB(x, c, d);
    return {shown(c), shown(d)};
}

QString remainder(const QString& a, const QString& b) {
    return Module1::StrMod(withoutBlanksAround(a), withoutBlanksAround(b));
}

QString logic(const QString& a, const QString& b, const QString& Operator) {
    return Module1::BooleanOperation(a, b, Operator);
}

} // namespace BigNumberTexts
