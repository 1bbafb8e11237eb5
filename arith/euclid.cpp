#include "arith/euclid.h"

#include "common/conversions.h"

#include <cmath>

DivisionTexts divideTexts(const QString& dividend, const QString& divisor) {
    const double a = ToNumber(dividend), b = ToNumber(divisor);
    return {ToText(std::fmod(a, b)), ToText(Int(a / b))};
}

QString lastNonZeroRemainder(QString dividend, QString divisor) {
    // Each remainder is below its divisor, so the run ends; the bound only guards against
    // values that are not numbers at all.
    constexpr int kMaxDivisions = 100000;
    for (int i = 0; i < kMaxDivisions; ++i) {
        const QString remainder = divideTexts(dividend, divisor).remainder;
        const double r = ToNumber(remainder);
        if (r == 0)
            return divisor;
        if (std::isnan(r))
            return QString();
        dividend = divisor;
        divisor = remainder;
    }
    return QString();
}
