#include "triangles/pythagorasconverse.h"

#include "common/conversions.h"
#include "triangles/exactdecimal.h"

#include <cmath>

double squared(double side) {
    return std::pow(side, 2);
}

bool rightAngledAtA(const QString& ab, const QString& ac, const QString& bc) {
    for (const QString* side : {&ab, &ac, &bc})
        (void)ToNumber(*side);
    const auto abValue = exactDecimal(ab), acValue = exactDecimal(ac), bcValue = exactDecimal(bc);
    return abValue && acValue && bcValue && squaresAddUp(*abValue, *acValue, *bcValue);
}
