#include "bignum/magnitude.h"

#include "bignum/widelimbs.h"

#include <algorithm>
#include <cmath>

// Zimmermann's recursive square root: the root of the top half of the limbs, then one division
// for the next quarter, so the whole costs about a division of the full size.

namespace Magnitude {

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

// Short numbers as limbs with their length, on the stack, with room for kRoom limbs: each
// step of the root keeps its numbers in room for its own length, so that a root reads few
// fresh pages of the stack.
template <size_t kRoom> struct Short {
    Limb limb[kRoom];
    size_t n = 0;

    void trim() {
        while (n > 0 && limb[n - 1] == 0)
            --n;
    }
    void setValue(uint64_t v) {
        for (n = 0; v; v /= kBase)
            limb[n++] = Limb(v % kBase);
    }
};

int compareShort(const auto& x, const auto& y) {
    if (x.n != y.n)
        return x.n < y.n ? -1 : 1;
    for (size_t i = x.n; i-- > 0;)
        if (x.limb[i] != y.limb[i])
            return x.limb[i] < y.limb[i] ? -1 : 1;
    return 0;
}

// x += y.
void addShort(auto& x, const Limb* y, size_t ny) {
    for (size_t n = x.n; n < ny; ++n)
        x.limb[n] = 0;
    x.n = std::max(x.n, ny);
    Limb carry = 0;
    size_t i = 0;
    for (; i < ny; ++i) {
        const Limb t = x.limb[i] + y[i] + carry;
        carry = t >= kBase;
        x.limb[i] = carry ? t - kBase : t;
    }
    for (; carry && i < x.n; ++i) {
        const Limb t = x.limb[i] + 1;
        carry = t >= kBase;
        x.limb[i] = carry ? 0 : t;
    }
    if (carry)
        x.limb[x.n++] = 1;
}

// x -= y for x >= y.
void subtractShort(auto& x, const auto& y) {
    int32_t borrow = 0;
    size_t i = 0;
    for (; i < y.n; ++i) {
        const int32_t t = int32_t(x.limb[i]) - int32_t(y.limb[i]) - borrow;
        borrow = t < 0;
        x.limb[i] = Limb(borrow ? t + int32_t(kBase) : t);
    }
    for (; borrow && i < x.n; ++i) {
        borrow = x.limb[i] == 0;
        x.limb[i] = borrow ? kBase - 1 : x.limb[i] - 1;
    }
    x.trim();
}

void twice(const auto& x, auto& out) {
    Limb carry = 0;
    for (size_t i = 0; i < x.n; ++i) {
        const Limb t = 2 * x.limb[i] + carry;
        carry = t >= kBase;
        out.limb[i] = carry ? t - kBase : t;
    }
    out.n = x.n;
    if (carry)
        out.limb[out.n++] = 1;
}

// low (below B^l, l limbs) and high side by side: low + high B^l, trimmed.
void sideBySide(const Limb* low, size_t l, const auto& high, auto& out) {
    std::copy(low, low + l, out.limb);
    std::copy(high.limb, high.limb + high.n, out.limb + l);
    out.n = l + high.n;
    out.trim();
}

// The root and remainder of the n limbs at a, trimmed, as rootOf below works them out, with
// every number on the stack; kRoom is n + 8 at least, which each number of the step fits.
template <size_t kRoom>
void rootOnStack(const Limb* a, size_t n, Short<kRoom>& s, Short<kRoom>& r) {
    if (n <= kShortRootLimbs) {
        uint64_t root = 0, rest = 0;
        shortSquareRoot(a, n, root, rest);
        s.setValue(root);
        r.setValue(rest);
        return;
    }
    if constexpr (kRoom > 16) { // else n is 8 at most
        const size_t l = (n - 1) / 4;
        // The top part has n / 2 + 2 limbs at most.
        constexpr size_t kHalfRoom = kRoom / 2 + 8;
        Short<kHalfRoom> s1, r1;
        rootOnStack(a + 2 * l, n - 2 * l, s1, r1);
        // (r1 B^l + a1) / (2 s1), a1 below B^l.
        Short<kRoom> numerator, divisor, q, u;
        sideBySide(a + l, l, r1, numerator);
        twice(s1, divisor);
        if (compareShort(numerator, divisor) < 0) {
            u = numerator;
        } else if (divisor.n <= 3) {
            uint64_t by = 0, rest = 0;
            for (size_t i = divisor.n; i-- > 0;)
                by = by * kBase + divisor.limb[i];
            for (size_t i = numerator.n; i-- > 0;) {
                const uint64_t t = rest * kBase + numerator.limb[i];
                q.limb[i] = Limb(t / by);
                rest = t % by;
            }
            q.n = numerator.n;
            q.trim();
            u.setValue(rest);
        } else {
            WideLimbs::divideAt(numerator.limb, numerator.n, divisor.limb, divisor.n, q.limb, q.n,
                                u.limb, u.n);
        }
        // s = s1 B^l + q; r = u B^l + a0 - q^2, a0 below B^l.
        std::fill(s.limb, s.limb + l, 0);
        std::copy(s1.limb, s1.limb + s1.n, s.limb + l);
        s.n = l + s1.n;
        addShort(s, q.limb, q.n);
        s.trim();
        sideBySide(a, l, u, r);
        Short<kRoom> q2;
        if (q.n > 0) {
            WideLimbs::multiply(q.limb, q.n, q.limb, q.n, q2.limb);
            q2.n = 2 * q.n;
            q2.trim();
        }
        // r - q^2 may be negative: each step down of the root gives 2s - 1 more remainder.
        const Short<1> one = [] {
            Short<1> x;
            x.setValue(1);
            return x;
        }();
        while (compareShort(r, q2) < 0) {
            Short<kRoom> step;
            twice(s, step);
            addShort(r, step.limb, step.n);
            subtractShort(r, one);
            subtractShort(s, one);
        }
        subtractShort(r, q2);
    }
}

// The root and remainder of the n limbs at a (the top one may be zero) into s and r, which
// keep their storage: each step writes its numbers where they end up, side by side rather
// than shifted and added, so that short roots cost few allocations.
void rootOf(const Limb* a, size_t n, Limbs& s, Limbs& r) {
    while (n > 0 && a[n - 1] == 0)
        --n;
    if (n <= kStackRootLimbs) {
        s.resize(std::max<size_t>(n, 1));
        r.resize(std::max<size_t>(n, 1));
        size_t ns = 0, nr = 0;
        squareRootAt(a, n, s.data(), ns, r.data(), nr);
        s.resize(ns);
        r.resize(nr);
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

void squareRootAt(const Limb* a, size_t n, Limb* s, size_t& ns, Limb* r, size_t& nr) {
    while (n > 0 && a[n - 1] == 0)
        --n;
    Short<kStackRootLimbs + 8> root, rest;
    rootOnStack(a, n, root, rest);
    std::copy(root.limb, root.limb + root.n, s);
    std::copy(rest.limb, rest.limb + rest.n, r);
    ns = root.n;
    nr = rest.n;
}

void squareRoot(const Limbs& a, Limbs& s, Limbs& r) {
    rootOf(a.data(), a.size(), s, r);
}

} // namespace Magnitude
