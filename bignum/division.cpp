#include "bignum/magnitude.h"

#include "bignum/fftmultiply.h"
#include "bignum/widelimbs.h"

#include <algorithm>

// Division: short division for divisors below 10^12, Knuth's long division while the divisor
// or the quotient is short, and otherwise a reciprocal by Newton's method, so that a division
// costs a few multiplications. Every quotient that comes from an estimate is corrected against
// the exact remainder, so the estimates only decide the speed.

namespace Magnitude {
namespace {

constexpr size_t kLongDivisionLimbs = 200;
constexpr size_t kReciprocalBaseLimbs = 40;

Limbs fromValue(uint64_t v) {
    Limbs x;
    for (; v; v /= kBase)
        x.push_back(Limb(v % kBase));
    return x;
}

uint64_t valueOf(const Limbs& x) {
    uint64_t v = 0;
    for (size_t i = x.size(); i-- > 0;)
        v = v * kBase + x[i];
    return v;
}

void increment(Limbs& x) {
    addInPlace(x, Limbs{1});
}

void decrement(Limbs& x) {
    subtractInPlace(x, Limbs{1});
}

// Knuth's algorithm D, on words of two limbs; a >= b.
void longDivision(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r) {
    if (b.size() <= 2) {
        q = a;
        r = fromValue(divideSmallInPlace(q, valueOf(b)));
        return;
    }
    WideLimbs::divide(a, b, q, r);
}

// x - y for residues modulo kBase^L - 1 whose true difference is small beside kBase^L / 2:
// its magnitude, and whether it is negative.
// x's storage becomes the result.
Limbs smallDifference(Limbs x, const Limbs& y, size_t L, bool& negative) {
    if (compare(x, y) >= 0) {
        subtractInPlace(x, y);
    } else {
        // x + (kBase^L - 1) - y, which lies below kBase^L - 1: no carry leaves the top limb.
        x.resize(L, 0);
        int32_t carry = 0;
        for (size_t i = 0; i < L; ++i) {
            const int32_t t = int32_t(x[i]) + int32_t(kBase - 1) -
                              int32_t(i < y.size() ? y[i] : 0) + carry; // -1 to 2 kBase - 1
            carry = t >= int32_t(kBase) ? 1 : t < 0 ? -1 : 0;
            x[i] = Limb(t - carry * int32_t(kBase));
        }
        trim(x);
    }
    negative = x.size() == L && x.back() >= kBase / 2;
    if (negative) {
        for (auto& limb : x) // kBase^L - 1 - x, limb by limb without borrows
            limb = kBase - 1 - limb;
        trim(x);
    }
    return x;
}

// About kBase^(2n) / b for b of n limbs, within a few units. Each step doubles the limbs known:
// from x, the reciprocal of the top h limbs, x + x (kBase^(n+h) - b x) / kBase^(2h), shifted.
// b x is within a few kBase^(n+1) of kBase^(n+h), so its residue gives the error.
Limbs reciprocal(const Limbs& b) {
    const size_t n = b.size();
    if (n <= kReciprocalBaseLimbs) {
        Limbs power(2 * n + 1, 0), q, r;
        power[2 * n] = 1;
        longDivision(power, b, q, r);
        return q;
    }
    const size_t h = (n + 1) / 2 + 2;
    const Limbs xh = reciprocal(shiftedDown(b, n - h));
    const size_t L = modulusLength(n + 4);
    Limbs target((n + h) % L + 1, 0);
    target.back() = 1;
    bool tooBig = false;
    const Limbs error =
        smallDifference(reducedModulo(target, L), multiplyModulo(b, xh, L), L, tooBig);
    // The error's lowest h - 1 limbs change the correction by less than one.
    const Limbs correction = shiftedDown(multiply(xh, shiftedDown(error, h - 1)), h + 1);
    Limbs x = shiftedUp(xh, n - h);
    if (!tooBig)
        addInPlace(x, correction);
    else if (compare(x, correction) > 0)
        subtractInPlace(x, correction);
    else
        x.clear();
    return x;
}

// Brings an estimated quotient q of a / b to the exact one, with its remainder.
void correct(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r) {
    Limbs p = multiply(q, b);
    while (compare(p, a) > 0) {
        decrement(q);
        subtractInPlace(p, b);
    }
    r = subtract(a, p);
    while (compare(r, b) >= 0) {
        subtractInPlace(r, b);
        increment(q);
    }
}

// Long division by blocks of k quotient limbs. Each block is estimated, within a unit or two,
// from the top limbs of the running remainder and a reciprocal of the top k + 2 limbs of b;
// the remainder then loses the block times b, which is known to be close to it, so only its
// residue is computed. The quotient goes to *q, unless q is null.
void divideInBlocks(Limbs rest, const Limbs& b, Limbs* q, Limbs& r) {
    const size_t n = b.size(), m = rest.size() - n + 1;
    const size_t k = m <= 2 * n ? (m + 1) / 2 : n;
    const size_t h = k + 2;
    const size_t L = modulusLength(n + 2);
    // The largest products: a block's estimate, and a block times b modulo kBase^L - 1.
    reserveProducts(std::max(2 * k + 5, L), false);
    const Limbs x = reciprocal(n >= h ? shiftedDown(b, n - h) : shiftedUp(b, h - n));
    Limbs quotient(q ? m : 0, 0);
    for (size_t end = m; end > 0;) {
        const size_t size = std::min(k, end), s = end - size;
        // rest is below b kBase^end; this block is rest / (b kBase^s), below kBase^size.
        Limbs block = shiftedDown(multiply(shiftedDown(rest, s + n - 2), x), h + 2);
        bool negative = false;
        // rest may already be shorter than s limbs: its part above them is then 0.
        const size_t above = rest.size() > s ? rest.size() - s : 0;
        Limbs d = smallDifference(reducedModulo(rest.data() + (rest.size() - above), above, L),
                                  multiplyModulo(block, b, L), L, negative);
        while (negative) {
            decrement(block);
            if (compare(d, b) <= 0) {
                d = subtract(b, d);
                negative = false;
            } else {
                subtractInPlace(d, b);
            }
        }
        while (compare(d, b) >= 0) {
            subtractInPlace(d, b);
            increment(block);
        }
        rest.resize(s);
        rest.insert(rest.end(), d.begin(), d.end());
        trim(rest);
        if (q)
            std::copy(block.begin(), block.end(), quotient.begin() + ptrdiff_t(s));
        end = s;
    }
    if (q) {
        trim(quotient);
        *q = std::move(quotient);
    }
    r = std::move(rest);
}

} // namespace

namespace {

// The quotient goes to *q, unless q is null.
void divideInto(Limbs a, const Limbs& b, Limbs* q, Limbs& r) {
    Limbs unkept;
    Limbs& quotient = q ? *q : unkept;
    if (compare(a, b) < 0) {
        quotient.clear();
        r = std::move(a);
        return;
    }
    const size_t n = b.size();
    if (n <= 3) {
        quotient = std::move(a);
        r = fromValue(divideSmallInPlace(quotient, valueOf(b)));
        return;
    }
    const size_t m = a.size() - n + 1; // the quotient has m limbs at most
    if (n < kLongDivisionLimbs || m < kLongDivisionLimbs) {
        longDivision(a, b, quotient, r);
        return;
    }
    if (n > m + 3) {
        // A short quotient: the top m + 3 limbs of the divisor give it within one unit.
        const size_t dropped = n - (m + 3);
        Limbs rest;
        divideInto(shiftedDown(a, dropped), shiftedDown(b, dropped), &quotient, rest);
        correct(a, b, quotient, r);
        return;
    }
    divideInBlocks(std::move(a), b, q, r);
}

} // namespace

void divide(Limbs a, const Limbs& b, Limbs& q, Limbs& r) {
    divideInto(std::move(a), b, &q, r);
}

Limbs remainder(Limbs a, const Limbs& b) {
    Limbs r;
    divideInto(std::move(a), b, nullptr, r);
    return r;
}

} // namespace Magnitude
