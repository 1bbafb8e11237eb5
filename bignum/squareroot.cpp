#include "bignum/magnitude.h"

#include <cmath>

// Zimmermann's recursive square root: the root of the top half of the limbs, then one division
// for the next quarter, so the whole costs about a division of the full size.

namespace Magnitude {
namespace {

Limbs fromValue(uint64_t v) {
    Limbs x;
    for (; v; v /= kBase)
        x.push_back(Limb(v % kBase));
    return x;
}

} // namespace

void shortSquareRoot(const Limb* a, size_t n, uint64_t& s, uint64_t& r) {
    // Below 10^32: a long double gives the root to within one.
    using Wide = unsigned __int128;
    Wide v = 0;
    for (size_t i = n; i-- > 0;)
        v = v * kBase + a[i];
    uint64_t x = uint64_t(std::sqrt((long double)v));
    while (Wide(x) * x > v)
        --x;
    while (Wide(x + 1) * (x + 1) <= v)
        ++x;
    s = x;
    r = uint64_t(v - Wide(x) * x); // below 2x + 1
}

void squareRoot(const Limbs& a, Limbs& s, Limbs& r) {
    const size_t n = a.size();
    if (n <= kShortRootLimbs) {
        uint64_t root = 0, rest = 0;
        shortSquareRoot(a.data(), n, root, rest);
        s = fromValue(root);
        r = fromValue(rest);
        return;
    }
    // a = a3 B^3l + a2 B^2l + a1 B^l + a0, where a3 has more than l limbs.
    const size_t l = (n - 1) / 4;
    const Limbs a0 = lowPart(a, l);
    const Limbs a1 = lowPart(shiftedDown(a, l), l);
    Limbs s1, r1;
    squareRoot(shiftedDown(a, 2 * l), s1, r1);

    Limbs numerator = shiftedUp(r1, l);
    addInPlace(numerator, a1);
    Limbs q, u;
    divide(std::move(numerator), multiplySmall(s1, 2), q, u);

    s = shiftedUp(s1, l);
    addInPlace(s, q);
    r = shiftedUp(u, l);
    addInPlace(r, a0);
    const Limbs q2 = square(q);
    // r - q^2 may be negative: each step down of the root gives 2s - 1 more remainder.
    while (compare(r, q2) < 0) {
        addInPlace(r, multiplySmall(s, 2));
        subtractInPlace(r, Limbs{1});
        subtractInPlace(s, Limbs{1});
    }
    subtractInPlace(r, q2);
}

} // namespace Magnitude
