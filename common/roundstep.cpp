#include "common/roundstep.h"

#include <cmath>

double roundStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Against the rounding of the power itself: 0.3 / 0.1 is 2.9999999999999996.
    const double mantissa = rough / power * (1 - 1e-12);
    const double step = mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10;
    return step * power;
}
