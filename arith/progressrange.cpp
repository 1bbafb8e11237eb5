/*
 * Works out the range and position of a progress bar without needing a widget. The checks run in a
 * fixed order and stop at the first refused value, which the error message names.
 */
#include "arith/progressrange.h"

#include "common/errors.h"

#include <algorithm>

namespace {
[[noreturn]] void refuse(const QString& what, int value) {
    throw OtherError(QStringLiteral("La barre de progression refuse la valeur %1 pour %2.")
                         .arg(value)
                         .arg(what));
}
} // namespace

int ProgressRange::afterSteps(long long steps) const {
    // The cap is applied in long long, before the cast: from 10 with a maximum of 100, 5000000000
    // steps give 100. Negative steps count as none.
    return int(std::min<long long>(maximum, value + std::max(0LL, steps)));
}

ProgressRange checkedProgressRange(int minimum, int maximum, int value) {
    if (minimum < 0)
        refuse(QStringLiteral("son minimum (elle doit être positive ou nulle)"), minimum);
    if (maximum < 0)
        refuse(QStringLiteral("son maximum (elle doit être positive ou nulle)"), maximum);
    // Minimum 50 with maximum 10 becomes the range 10 to 10.
    ProgressRange range{std::min(minimum, maximum), maximum, value};
    if (value < range.minimum || value > range.maximum)
        refuse(QStringLiteral("sa position (elle doit être comprise entre %1 et %2)")
                   .arg(range.minimum)
                   .arg(range.maximum),
               value);
    return range;
}
