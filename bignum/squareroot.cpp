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

namespace {

// The root and remainder of the n limbs at a (the top one may be zero) into s and r, which
// keep their storage: each step writes its numbers where they end up, side by side rather
// than shifted and added, so that short roots cost few allocations.
void rootOf(const Limb* a, size_t n, Limbs& s, Limbs& r) {
    while (n > 0 && a[n - 1] == 0)
        --n;
    if (n <= kShortRootLimbs) {
        uint64_t root = 0, rest = 0;
        shortSquareRoot(a, n, root, rest);
        s = fromValue(root);
        r = fromValue(rest);
        return;
    }
    // a = a3 B^3l + a2 B^2l + a1 B^l + a0, where a3 has more than l limbs.
    const size_t l = (n - 1) / 4;
    Limbs s1, r1;
    rootOf(a + 2 * l, n - 2 * l, s1, r1);

    // r1 B^l + a1 over 2 s1: a1 is below B^l, so the sum is the limbs side by side.
    Limbs numerator(a + l, a + 2 * l);
    numerator.insert(numerator.end(), r1.begin(), r1.end());
    trim(numerator);
    Limbs q, u;
    divide(std::move(numerator), multiplySmall(s1, 2), q, u);

    // s = s1 B^l + q (q may reach B^l, so it is added).
    s.assign(l, 0);
    s.insert(s.end(), s1.begin(), s1.end());
    addInPlace(s, q);
    // r = u B^l + a0 - q^2, a0 below B^l.
    r.assign(a, a + l);
    r.insert(r.end(), u.begin(), u.end());
    trim(r);
    const Limbs q2 = square(q);
    // r - q^2 may be negative: each step down of the root gives 2s - 1 more remainder.
    while (compare(r, q2) < 0) {
        addInPlace(r, multiplySmall(s, 2));
        subtractInPlace(r, Limbs{1});
        subtractInPlace(s, Limbs{1});
    }
    subtractInPlace(r, q2);
}

} // namespace

void squareRoot(const Limbs& a, Limbs& s, Limbs& r) {
    rootOf(a.data(), a.size(), s, r);
}

} // namespace Magnitude
