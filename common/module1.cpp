#include "common/module1.h"

#include "common/conversions.h"
#include "common/errors.h"

#include <cmath>

namespace Module1 {

double cdr(double degrees) {
    return degrees * kPi / 180;
}

double crd(double radians) {
    return radians * 180 / kPi;
}

double Sinc(double degrees) {
    return Round(std::sin(cdr(degrees)), 6);
}

double Cosc(double degrees) {
    return Round(std::cos(cdr(degrees)), 6);
}

double apot(double side, double sides) {
    return (0.5 * side) / std::tan(kPi / sides);
}

double apr(double side, double sides) {
    return (0.25 * side * side * sides) / std::tan(kPi / sides);
}

double atpr(double side, double height, double sides) {
    const double a = apot(side, sides);
    return (side * sides / 2) * std::sqrt(a * a + height * height) + apr(side, sides);
}

namespace {
// Each remainder is brought to the nearest 64-bit whole number, halves to even.
Mixed wholeRemainder(const Mixed& a, const Mixed& b) {
    // A zero divisor leaves a remainder that is not a number, whose rounding overflows; two
    // whole numbers must fail the same way rather than as a whole-number division by zero.
    if (a.isWhole() && b.isWhole() && b.toNumber() == 0)
        throw OverflowError();
    const Mixed r = a % b;
    return r.isWhole() ? r : Mixed(ToLong(r.toNumber()));
}
} // namespace

Mixed pgcd(const Mixed& a, const Mixed& b) {
    if (wholeRemainder(a, b).toNumber() == 0)
        return b;
    Mixed x = a, y = b, r;
    do {
        r = wholeRemainder(x, y);
        x = y;
        y = r;
    } while (r.toNumber() != 0);
    return x;
}

double ppcm(double a, double b) {
    return (a * b) / pgcd(Mixed(a), Mixed(b)).toNumber();
}

} // namespace Module1
