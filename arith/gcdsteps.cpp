/*
 * Runs Euclid's algorithm through one flat array of texts, four to a bracket. workOut puts the
 * larger box first, divides bracket by bracket while copying each divisor and remainder forward as
 * the next dividend and divisor, then scans the remainders for the first zero. That scan settles
 * the gcd, the text to highlight and the brackets to show.
 */
#include "arith/gcdsteps.h"

#include "arith/euclid.h"
#include "common/conversions.h"

namespace GcdSteps {

namespace {
constexpr int dividendOf(int step) {
    return step * kTextsPerStep;
}
constexpr int divisorOf(int step) {
    return step * kTextsPerStep + 1;
}
constexpr int remainderOf(int step) {
    return step * kTextsPerStep + 2;
}
constexpr int quotientOf(int step) {
    return step * kTextsPerStep + 3;
}
} // namespace

Boxes normalised(const QString& first, const QString& second) {
    return {ToText(Val(first)), ToText(Val(second))};
}

Working workOut(const Boxes& given) {
    Working w;
    w.boxes = given;
    if (ToNumber(given.first) == 0 || ToNumber(given.second) == 0)
        return w;
    // For positive values, a smaller first number would spend a bracket on a quotient of 0 merely
    // to exchange the two. Equal values stay in place.
    if (ToInteger(given.first) < ToInteger(given.second)) {
        const int64_t first = ToLong(given.first), second = ToLong(given.second);
        w.boxes = {ToText(second), ToText(first)};
    }
    w.laidOut = true;

    auto& t = w.texts;
    t[dividendOf(0)] = w.boxes.first;
    t[divisorOf(0)] = w.boxes.second;
    // The loop does not stop at a zero remainder, so divideTexts is then also called with a
    // divisor of zero; visibleSteps later hides those brackets.
    for (int k = 0; k < kSteps; ++k) {
        const DivisionTexts d = divideTexts(t[dividendOf(k)], t[divisorOf(k)]);
        t[remainderOf(k)] = d.remainder;
        t[quotientOf(k)] = d.quotient;
        if (k + 1 < kSteps) {
            t[divisorOf(k + 1)] = t[remainderOf(k)];
            t[dividendOf(k + 1)] = t[divisorOf(k)];
        }
    }

    QString& gcd = w.gcd;
    // For 48 and 18 the remainders are 12, 6, 0: the zero is at k = 2, so index 6 (remainder 6) is
    // highlighted and three brackets show.
    for (int k = 0; k < kSteps; ++k) {
        if (ToNumber(t[remainderOf(k)]) != 0)
            continue;
        // The last non-zero remainder: the divisor of the first step when it divides at once.
        w.highlighted = k == 0 ? divisorOf(0) : remainderOf(k - 1);
        gcd = t[w.highlighted];
        w.visibleSteps = k + 1;
        break;
    }
    const int last = kSteps - 1;
    // A remainder of 1 in the eighth bracket proves the gcd is 1 without a ninth division.
    if (ToNumber(t[remainderOf(last)]) == 1) {
        gcd = QStringLiteral("1");
        w.highlighted = remainderOf(last);
    } else if (w.highlighted < 0) {
        // Longer than eight divisions: the answer is still due, though its remainder is off
        // screen, so nothing is highlighted.
        gcd = lastNonZeroRemainder(t[divisorOf(last)], t[remainderOf(last)]);
    }
    if (!gcd.isEmpty())
        w.resultLine = QStringLiteral("PGCD (") + w.boxes.first + QStringLiteral(";") +
                       w.boxes.second + QStringLiteral(") = ") + gcd;
    return w;
}

} // namespace GcdSteps
