#include "arith/rootsimplification.h"

#include "common/conversions.h"

#include <cmath>

namespace RootSimplification {

namespace {
const QString kRoot = QStringLiteral("√");

QString simplifiedForm(const QString& typed, int32_t n) {
    const double root = std::sqrt(double(n));
    // The largest k whose square divides n, searched down from just above the root. The root
    // of a negative number is not a number, and has no whole value: an overflow.
    int64_t k = ToInteger(root + 1);
    while (n % (k * k) != 0)
        --k;
    const QString head = kRoot + typed + QStringLiteral(" = ");
    if (k == 1 && n != 1)
        return kNotSimplifiable;
    const int64_t rest = n / (k * k);
    if (rest == 1)
        return head + ToText(root);
    return head + ToText(k) + kRoot + ToText(rest);
}

void appendFactor(QString& text, int64_t factor, int count) {
    if (!text.isEmpty())
        text += QStringLiteral(" x ");
    text += ToText(factor);
    if (count > 1)
        text += u'^' + ToText(count);
}

// Takes every factor f out of n, and writes it with its exponent when it divides at all.
bool takeOut(int64_t& n, int64_t f, QString& text) {
    int count = 0;
    while (n % f == 0) {
        n /= f;
        ++count;
    }
    if (count > 0)
        appendFactor(text, f, count);
    return count > 0;
}
} // namespace

QString factorisation(int64_t n) {
    if (n <= 1)
        return ToText(n);
    QString text;
    takeOut(n, 2, text);
    takeOut(n, 3, text);
    // Beyond 2 and 3 every prime is 6j - 1 or 6j + 1.
    for (int64_t low = 5; low * low <= n; low += 6) {
        takeOut(n, low, text);
        takeOut(n, low + 2, text);
    }
    if (n > 1)
        appendFactor(text, n, 1);
    return text;
}

Lines workOut(const QString& typed) {
    Lines lines;
    lines.simplified = simplifiedForm(typed, ToInteger(typed));
    lines.factorisation =
        kRoot + typed + QStringLiteral(" = √(") + factorisation(ToLong(typed)) + u')';
    lines.unsimplified = kRoot + typed + QStringLiteral(" = ");
    lines.decimalValue = ToText(std::sqrt(ToNumber(typed)));
    return lines;
}

} // namespace RootSimplification
