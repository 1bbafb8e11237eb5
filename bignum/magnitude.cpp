#include "bignum/magnitude.h"

#include "bignum/fftmultiply.h"
#include "bignum/widelimbs.h"

#include <algorithm>
#include <bit>

namespace Magnitude {

namespace {

// The schoolbook product wins below this many limbs in the shorter operand, and for any
// shorter operand while the longer one is below kFftLonger limbs: past that, an uneven
// product costs the transform of the sum of the lengths, less than the rows of the schoolbook.
constexpr size_t kFftThreshold = 48;
constexpr size_t kFftLonger = 160;

bool schoolbookWins(size_t na, size_t nb) {
    return std::min(na, nb) < kFftThreshold || std::max(na, nb) < kFftLonger;
}

// Schoolbook product into out (na + nb limbs), on words of two limbs.
void schoolbook(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* out) {
    WideLimbs::multiply(a, na, b, nb, out);
}

} // namespace

void trim(Limbs& x) {
    while (!x.empty() && x.back() == 0)
        x.pop_back();
}

int compare(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

bool isOne(const Limbs& a) {
    return a.size() == 1 && a[0] == 1;
}

Limbs add(const Limbs& a, const Limbs& b) {
    Limbs c = a;
    addInPlace(c, b);
    return c;
}

void addInPlace(Limbs& a, const Limbs& b) {
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    Limb carry = 0;
    size_t i = 0;
    for (; i < b.size(); ++i) {
        const Limb t = a[i] + b[i] + carry;
        carry = t >= kBase;
        a[i] = carry ? t - kBase : t;
    }
    for (; carry && i < a.size(); ++i) {
        const Limb t = a[i] + 1;
        carry = t >= kBase;
        a[i] = carry ? 0 : t;
    }
    if (carry)
        a.push_back(1);
}

Limbs subtract(const Limbs& a, const Limbs& b) {
    Limbs c = a;
    subtractInPlace(c, b);
    return c;
}

void subtractInPlace(Limbs& a, const Limbs& b) {
    int32_t borrow = 0;
    size_t i = 0;
    for (; i < b.size(); ++i) {
        int32_t t = int32_t(a[i]) - int32_t(b[i]) - borrow;
        borrow = t < 0;
        a[i] = Limb(borrow ? t + int32_t(kBase) : t);
    }
    for (; borrow && i < a.size(); ++i) {
        if (a[i] == 0) {
            a[i] = kBase - 1;
        } else {
            --a[i];
            borrow = 0;
        }
    }
    trim(a);
}

Limbs shiftedUp(const Limbs& a, size_t limbs) {
    if (a.empty())
        return {};
    Limbs c(limbs, 0);
    c.insert(c.end(), a.begin(), a.end());
    return c;
}

Limbs shiftedDown(const Limbs& a, size_t limbs) {
    if (limbs >= a.size())
        return {};
    return Limbs(a.begin() + ptrdiff_t(limbs), a.end());
}

Limbs lowPart(const Limbs& a, size_t limbs) {
    Limbs c(a.begin(), a.begin() + ptrdiff_t(std::min(limbs, a.size())));
    trim(c);
    return c;
}

Limbs multiplySmall(const Limbs& a, uint64_t m) {
    Limbs c = a;
    multiplySmallInPlace(c, m);
    return c;
}

namespace {

// The n limbs at x times m in place, m not 0; returns the carry out of the top.
uint64_t multiplySmallCarry(Limb* x, size_t n, uint64_t m) {
    uint64_t carry = 0;
    if (m <= kNarrowFactor) {
        // Every step fits 32 bits, whose division by the base is cheaper. Each step waits for
        // the carry of the one before: four quarters of the number are carried side by side,
        // each from no carry, and the carry out of each is added in at the start of the next.
        const uint32_t factor = uint32_t(m);
        const size_t quarter = n / 4;
        uint32_t c[4] = {0, 0, 0, 0};
        auto step = [factor](Limb& limb, uint32_t& stretchCarry) {
            const uint32_t t = limb * factor + stretchCarry;
            limb = t % kBase;
            stretchCarry = t / kBase;
        };
        for (size_t i = 0; i < quarter; ++i) {
            step(x[i], c[0]);
            step(x[i + quarter], c[1]);
            step(x[i + 2 * quarter], c[2]);
            step(x[i + 3 * quarter], c[3]);
        }
        for (size_t i = 4 * quarter; i < n; ++i)
            step(x[i], c[3]);
        for (size_t k = 0; k < 3; ++k) {
            uint32_t pending = c[k];
            for (size_t i = (k + 1) * quarter; pending && i < n; ++i) {
                const uint32_t t = x[i] + pending;
                x[i] = t % kBase;
                pending = t / kBase;
            }
            carry += pending; // only when the carry ran through the whole top
        }
        carry += c[3];
    } else {
        for (size_t i = 0; i < n; ++i) {
            const uint64_t t = uint64_t(x[i]) * m + carry;
            x[i] = Limb(t % kBase);
            carry = t / kBase;
        }
    }
    return carry;
}

} // namespace

size_t multiplySmallAt(Limb* x, size_t n, uint64_t m) {
    if (m == 0)
        return 0;
    for (uint64_t carry = multiplySmallCarry(x, n, m); carry; carry /= kBase)
        x[n++] = Limb(carry % kBase);
    return n;
}

void multiplySmallInPlace(Limbs& a, uint64_t m) {
    if (m == 0) {
        a.clear();
        return;
    }
    for (uint64_t carry = multiplySmallCarry(a.data(), a.size(), m); carry; carry /= kBase)
        a.push_back(Limb(carry % kBase));
}

uint64_t divideSmallInPlace(Limbs& a, uint64_t d) {
    uint64_t rest = 0;
    for (size_t i = a.size(); i-- > 0;) {
        const uint64_t t = rest * kBase + a[i];
        a[i] = Limb(t / d);
        rest = t % d;
    }
    trim(a);
    return rest;
}

Limbs multiply(const Limbs& a, const Limbs& b) {
    if (&a == &b)
        return square(a);
    Limbs c;
    multiplyInto(a, b, c);
    return c;
}

void multiplyInto(const Limbs& a, const Limbs& b, Limbs& out) {
    if (a.empty() || b.empty()) {
        out.clear();
        return;
    }
    out.resize(a.size() + b.size());
    out.resize(multiplyAt(a, b, out.data()));
}

size_t multiplyAt(const Limbs& a, const Limbs& b, Limb* out) {
    if (schoolbookWins(a.size(), b.size()) ||
        !fftMultiply(a.data(), a.size(), b.data(), b.size(), out))
        schoolbook(a.data(), a.size(), b.data(), b.size(), out);
    size_t length = a.size() + b.size();
    while (length > 0 && out[length - 1] == 0)
        --length;
    return length;
}

Limbs square(const Limbs& a) {
    Limbs c;
    squareInto(a, c);
    return c;
}

void squareInto(const Limbs& a, Limbs& out) {
    out.resize(2 * a.size());
    if (a.empty())
        return;
    out.resize(squareAt(a.data(), a.size(), out.data()));
}

size_t squareAt(const Limb* a, size_t n, Limb* out) {
    if (schoolbookWins(n, n) || !fftMultiply(a, n, a, n, out))
        schoolbook(a, n, a, n, out);
    size_t length = 2 * n;
    while (length > 0 && out[length - 1] == 0)
        --length;
    return length;
}

double log10Of(double x) {
    // x = 2^twos m with m in [1, 2), read from the bits of x (x >= 1 is a normal number).
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    const int twos = int(bits >> 52 & 0x7ff) - 1023;
    x = std::bit_cast<double>((bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1023) << 52));
    // ln x = 2 atanh((x - 1) / (x + 1)), the series in z^2 with z at most 1/3.
    const double z = (x - 1.0) / (x + 1.0), z2 = z * z;
    constexpr double kOdd[] = {1.0 / 17, 1.0 / 15, 1.0 / 13, 1.0 / 11, 1.0 / 9,
                               1.0 / 7,  1.0 / 5,  1.0 / 3,  1.0};
    double series = 0.0;
    for (const double c : kOdd)
        series = c + z2 * series;
    constexpr double kLn2 = 0.6931471805599453, kLn10 = 2.302585092994046;
    return (double(twos) * kLn2 + 2.0 * z * series) / kLn10;
}

size_t modulusLength(size_t atLeast) {
    return cyclicLength(atLeast);
}

Limbs reducedModulo(const Limbs& a, size_t L) {
    return reducedModulo(a.data(), a.size(), L);
}

namespace {

bool allTopLimbs(const Limbs& r) {
    return std::all_of(r.begin(), r.end(), [](Limb v) { return v == kBase - 1; });
}

} // namespace

Limbs reducedModulo(const Limb* a, size_t n, size_t L) {
    if (n < L) {
        Limbs r(a, a + n);
        trim(r);
        return r;
    }
    // kBase^L is 1 modulo kBase^L - 1: the limbs fold onto the lowest L, carries wrapping. The
    // sums stay far below 2^32 for any length the library meets.
    Limbs r(a, a + L);
    for (size_t start = L; start < n; start += L) {
        const size_t count = std::min(L, n - start);
        for (size_t i = 0; i < count; ++i)
            r[i] += a[start + i];
    }
    // Only the limbs that took a sum may be out of range; above them a carry runs while it lasts.
    const size_t summed = std::min(L, n - L);
    uint32_t narrowCarry = 0;
    auto carryAt = [&](size_t i) {
        const uint32_t t = r[i] + narrowCarry;
        r[i] = t % kBase;
        narrowCarry = t / kBase;
    };
    for (size_t i = 0; i < summed; ++i)
        carryAt(i);
    for (size_t i = summed; narrowCarry && i < L; ++i)
        carryAt(i);
    uint64_t carry = narrowCarry;
    for (size_t i = 0; carry; i = (i + 1) % L) {
        const uint64_t t = r[i] + carry;
        r[i] = Limb(t % kBase);
        carry = t / kBase;
    }
    if (allTopLimbs(r))
        r.clear(); // kBase^L - 1 itself is 0
    trim(r);
    return r;
}

Limbs multiplyModulo(const Limbs& a, const Limbs& b, size_t L) {
    if (a.empty() || b.empty())
        return {};
    if (!schoolbookWins(a.size(), b.size()) && a.size() <= L && b.size() <= L) {
        Limbs r(L);
        if (fftMultiplyModulo(a.data(), a.size(), b.data(), b.size(), L, r.data())) {
            if (allTopLimbs(r))
                r.clear();
            trim(r);
            return r;
        }
    }
    return reducedModulo(multiply(a, b), L);
}

bool allDecimalDigits(std::u16string_view text) {
    char16_t outside = 0;
    for (const char16_t c : text)
        outside |= char16_t(c - u'0') > 9 ? 1 : 0;
    return !outside;
}

Limbs fromDigits(std::u16string_view digits) {
    const size_t whole = digits.size() / kDigitsPerLimb;
    Limbs x((digits.size() + kDigitsPerLimb - 1) / kDigitsPerLimb);
    // Four digits a limb from the right, each limb a fixed formula; the top limb may be shorter.
    const char16_t* end = digits.data() + digits.size();
    for (size_t i = 0; i < whole; ++i) {
        const char16_t* d = end - kDigitsPerLimb * (i + 1);
        x[i] = Limb(d[0] - u'0') * 1000 + Limb(d[1] - u'0') * 100 + Limb(d[2] - u'0') * 10 +
               Limb(d[3] - u'0');
    }
    if (whole < x.size()) {
        Limb v = 0;
        for (const char16_t* d = digits.data(); d < end - kDigitsPerLimb * whole; ++d)
            v = v * 10 + Limb(*d - u'0');
        x[whole] = v;
    }
    trim(x);
    return x;
}

size_t digitCount(const Limbs& a) {
    if (a.empty())
        return 1;
    Limb top = a.back();
    size_t n = 0;
    while (top) {
        ++n;
        top /= 10;
    }
    return n + kDigitsPerLimb * (a.size() - 1);
}

size_t writeDigits(const Limbs& a, char16_t* out) {
    if (a.empty()) {
        *out = u'0';
        return 1;
    }
    const size_t n = digitCount(a);
    char16_t* p = out + n;
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        Limb v = a[i];
        for (int k = 0; k < kDigitsPerLimb; ++k) {
            *--p = char16_t(u'0' + v % 10);
            v /= 10;
        }
    }
    for (Limb v = a.back(); v; v /= 10)
        *--p = char16_t(u'0' + v % 10);
    return n;
}

} // namespace Magnitude
