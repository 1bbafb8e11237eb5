#include "bignum/magnitude.h"

#include "bignum/widelimbs.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

using Wide = unsigned __int128;
using SignedWide = __int128;

// Roots of up to this many limbs (below 10^56) in words of 128 bits without a long division,
// where a long double holds 64 bits (else 0: none).
constexpr size_t kMidRootLimbs = std::numeric_limits<long double>::digits >= 64 ? 14 : 0;

// Words of 128 bits to and from long doubles in halves of 64 bits, which the processor
// converts itself (the library's conversions of 128 bits cost several times more).
long double toLongDouble(Wide v) {
    return (long double)uint64_t(v >> 64) * 0x1p64L + (long double)uint64_t(v);
}

// y, below 2^63 in size, to a whole number in the processor's rounding (to the nearest): the
// truncating conversion changes the rounding mode twice, and the library's llrintl is a call,
// either costing more than the rest of a short root.
inline int64_t nearest(long double y) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    int64_t whole;
    asm("fistpll %0" : "=m"(whole) : "t"(y) : "st");
    return whole;
#else
    return std::llrint(y);
#endif
}

// y from 0 to 2^94; y within one.
Wide fromLongDouble(long double y) {
    const int64_t high = nearest(y * 0x1p-32L);
    const int64_t low = nearest(y - (long double)high * 0x1p32L); // below 2^31 in size
    return (Wide(uint64_t(high)) << 32) + Wide(SignedWide(low));
}

// The n limbs at a modulo 2^128, two limbs a step.
Wide wrapped(const Limb* a, size_t n) {
    constexpr uint64_t kPair = uint64_t(kBase) * kBase;
    Wide v = 0;
    size_t i = n;
    if (i % 2)
        v = a[--i];
    for (; i > 0; i -= 2)
        v = v * kPair + (uint64_t(a[i - 1]) * kBase + a[i - 2]);
    return v;
}

// The n <= 14 limbs at a, the top one not 0, as a long double within 2^-63 of them: from
// their top six (10^20 or more), the rest dropped (below 10^-20 of the whole).
long double approximateOf(const Limb* a, size_t n) {
    // 10^(4k), rounded from 10^28 on.
    static constexpr long double kPowers[] = {1.0L,  1e4L,  1e8L,  1e12L, 1e16L,
                                              1e20L, 1e24L, 1e28L, 1e32L};
    if (n < 6)
        return toLongDouble(wrapped(a, n));
    constexpr uint64_t kPair = uint64_t(kBase) * kBase;
    auto pair = [a](size_t i) { return uint64_t(a[i + 1]) * kBase + a[i]; };
    const long double top = (long double)pair(n - 2) * 1e16L +
                            (long double)(pair(n - 4) * kPair + pair(n - 6));
    return top * kPowers[n - 6];
}

long double toLongDouble(SignedWide v) {
    return v < 0 ? -toLongDouble(Wide(-v)) : toLongDouble(Wide(v));
}

// The root and remainder of the n <= kMidRootLimbs limbs at a, n above 8. A long double gives
// the root within 2^-62 of itself; one Newton step from there, x + (a - x^2) / 2x, needs
// a - x^2 only, which is below 2^125 in size: the words' arithmetic modulo 2^128 gives it
// exactly, though a and x^2 are longer. The step leaves the root within one or two, which the
// remainder then settles.
void midSquareRoot(const Limb* a, size_t n, Wide& s, Wide& r) {
    const Wide v = wrapped(a, n);
    const long double estimate = std::sqrt(approximateOf(a, n));
    const Wide x = fromLongDouble(estimate);
    const SignedWide gap = SignedWide(v - x * x);
    // A step below 2^34.
    Wide root = x + Wide(SignedWide(nearest(toLongDouble(gap) / (2.0L * estimate))));
    SignedWide rest = SignedWide(v - root * root);
    while (rest < 0) {
        --root;
        rest += SignedWide(2 * root + 1);
    }
    while (rest > SignedWide(2 * root)) {
        rest -= SignedWide(2 * root + 1);
        ++root;
    }
    s = root;
    r = Wide(rest);
}

// The quotient and remainder of the nx <= 14 limbs at x by the ny <= 7 at y (below 10^28),
// both trimmed, for a quotient below 2^82, in the same way: the quotient from long doubles
// within 2^22, then one step from the remainder x - q y, below 2^120 in size and so exact
// modulo 2^128, and the last units from the remainder again.
void wideDivide(const Limb* x, size_t nx, const Limb* y, size_t ny, Wide& q, Wide& u) {
    const Wide xw = wrapped(x, nx), yw = wrapped(y, ny);
    const long double divisor = toLongDouble(yw);
    Wide quotient = fromLongDouble(approximateOf(x, nx) / divisor);
    SignedWide rest = SignedWide(xw - quotient * yw);
    quotient += Wide(SignedWide(nearest(toLongDouble(rest) / divisor)));
    rest = SignedWide(xw - quotient * yw);
    while (rest < 0) {
        --quotient;
        rest += SignedWide(yw);
    }
    while (rest >= SignedWide(yw)) {
        ++quotient;
        rest -= SignedWide(yw);
    }
    q = quotient;
    u = Wide(rest);
}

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
    // v below 2^126, in two halves of 16 digits, each in 64 bits (split without a division of
    // 128 bits, from a long double within one of the high half).
    void setValue(Wide v) {
        constexpr uint64_t kHalf = uint64_t(kBase) * kBase * kBase * kBase;
        if (v < kHalf)
            return setValue(uint64_t(v));
        if constexpr (kRoom >= 8) {
            uint64_t high = uint64_t(nearest(toLongDouble(v) * 1e-16L));
            SignedWide low = SignedWide(v - Wide(high) * kHalf);
            if (low < 0) {
                --high;
                low += kHalf;
            } else if (low >= SignedWide(kHalf)) {
                ++high;
                low -= kHalf;
            }
            uint64_t l = uint64_t(low);
            for (n = 0; n < 4; ++n, l /= kBase)
                limb[n] = Limb(l % kBase);
            for (; high; high /= kBase)
                limb[n++] = Limb(high % kBase);
        }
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
    if (n <= kMidRootLimbs) { // n above 8
        Wide root = 0, rest = 0;
        midSquareRoot(a, n, root, rest);
        s.setValue(root);
        r.setValue(rest);
        return;
    }
    // Else n is 14 at most (8 without the long double root).
    if constexpr (kRoom > (kMidRootLimbs > 0 ? 22 : 16)) {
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
        } else if (kMidRootLimbs > 0 && divisor.n <= 7 && numerator.n <= 14 && l <= 6) {
            // q is below 2 B^l, 2^81.
            Wide quotient = 0, rest = 0;
            wideDivide(numerator.limb, numerator.n, divisor.limb, divisor.n, quotient, rest);
            q.setValue(quotient);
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
            x.setValue(uint64_t(1));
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
