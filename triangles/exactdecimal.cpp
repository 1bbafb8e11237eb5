#include "triangles/exactdecimal.h"

#include "bignum/module2.h"
#include "common/numbertext.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Module2;

namespace {

ExactDecimal normalized(bool negative, QString digits, int64_t power) {
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    qsizetype end = digits.size();
    while (end > first && digits[end - 1] == u'0')
        --end;
    if (first == end)
        return {};
    return {negative, digits.mid(first, end - first), power + (digits.size() - end)};
}

BigNumber wholeNumber(const QString& digits) {
    BigNumber n;
    TextToBigNumber(digits.isEmpty() ? QStringLiteral("0") : digits, n);
    return n;
}

QString digitsOf(const BigNumber& n) {
    return BigNumberToText(n);
}

// The digits of a product of magnitudes.
QString productDigits(const QString& a, const QString& b) {
    BigNumber c;
    MultB(wholeNumber(a), wholeNumber(b), c);
    return digitsOf(c);
}

// A non-negative term digits x 10^power, as the whole number digits x 10^(power - base).
BigNumber aligned(const ExactDecimal& term, int64_t base) {
    return wholeNumber(term.digits + QString(qsizetype(term.power - base), u'0'));
}

} // namespace

std::optional<ExactDecimal> exactDecimal(const QString& text) {
    const ScannedNumber n = readRegionalNumber(text);
    if (n.kind != ScannedNumber::Kind::Finite)
        return std::nullopt;
    return normalized(n.negative, QString::fromStdString(n.digits), n.exponent - n.decimals);
}

ExactDecimal exactDecimalOf(double rounded, int decimals) {
    const double scaled = std::round(std::fabs(rounded) * std::pow(10.0, decimals));
    return normalized(rounded < 0, QString::number(scaled, 'f', 0), -int64_t(decimals));
}

ExactDecimal exactProduct(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.isZero() || b.isZero())
        return {};
    return normalized(a.negative != b.negative, productDigits(a.digits, b.digits),
                      a.power + b.power);
}

ExactDecimal exactNegation(ExactDecimal a) {
    if (!a.isZero())
        a.negative = !a.negative;
    return a;
}

std::strong_ordering exactCompare(const ExactDecimal& a, const ExactDecimal& b) {
    const int signA = a.isZero() ? 0 : a.negative ? -1 : 1;
    const int signB = b.isZero() ? 0 : b.negative ? -1 : 1;
    if (signA != signB || signA == 0)
        return signA <=> signB;
    // Same sign: compare the magnitudes, then turn the order round for negatives. Without
    // leading or trailing zeros, the place of the first digit decides, then the digits.
    const int64_t topA = a.power + a.digits.size(), topB = b.power + b.digits.size();
    std::strong_ordering magnitude = topA <=> topB;
    if (magnitude == 0) {
        const int c = a.digits.compare(b.digits);
        magnitude = c <=> 0;
    }
    return signA > 0 ? magnitude : 0 <=> magnitude;
}

bool squaresAddUp(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c) {
    const ExactDecimal a2 = exactProduct(a, a), b2 = exactProduct(b, b), c2 = exactProduct(c, c);
    if (a2.isZero())
        return b2 == c2;
    if (b2.isZero())
        return a2 == c2;
    if (c2.isZero())
        return false;
    // Each square lies in [10^power, 10^(power + digit count)). Where the ranges fall apart,
    // with a place or more between them, no sum can match: the lower squares together stay
    // below one unit of the lowest place of the higher ones, and the difference of two higher
    // ones is 0 or at least that unit. So 1E-9999999 never has to be written out beside 1.
    std::array<const ExactDecimal*, 3> terms = {&a2, &b2, &c2};
    std::sort(terms.begin(), terms.end(),
              [](const ExactDecimal* x, const ExactDecimal* y) { return x->power < y->power; });
    int64_t reach = terms[0]->power + int64_t(terms[0]->digits.size());
    for (size_t i = 1; i < terms.size(); ++i) {
        if (terms[i]->power >= reach + 1)
            return false;
        reach = std::max<int64_t>(reach, terms[i]->power + terms[i]->digits.size());
    }
    // Close enough to be written out in full from the lowest place.
    const int64_t base = terms[0]->power;
    BigNumber sum;
    AddB(aligned(a2, base), aligned(b2, base), sum);
    return CompareB(sum, aligned(c2, base)) == 0;
}
