#include "bignum/widelimbs.h"

#include <algorithm>
#include <vector>

namespace Magnitude::WideLimbs {

namespace {

using Word = uint32_t;
constexpr Word kHalf = Word(kBase);
constexpr size_t kRowsBetweenCarries = 1024;
// From this many limbs in both the divisor and the quotient, the long division runs on words
// of four limbs.
constexpr size_t kLongWordsLimbs = 24;

// Room on the stack for the words of short numbers, on the heap beyond.
template <typename T, size_t kStack> class Scratch {
public:
    explicit Scratch(size_t n) {
        if (n > kStack) {
            heap_.resize(n);
            data_ = heap_.data();
        }
    }
    T* data() { return data_; }
    T& operator[](size_t i) { return data_[i]; }

private:
    T stack_[kStack];
    std::vector<T> heap_;
    T* data_ = stack_;
};

size_t wordsOf(size_t limbs) {
    return (limbs + 1) / 2;
}

void pack(const Limb* a, size_t n, Word* out) {
    for (size_t i = 0; i + 1 < n; i += 2)
        out[i / 2] = a[i] + kHalf * a[i + 1];
    if (n % 2)
        out[n / 2] = a[n - 1];
}

// The first `limbs` limbs of the words at w.
void unpack(const Word* w, size_t limbs, Limb* out) {
    for (size_t i = 0; i + 1 < limbs; i += 2) {
        out[i] = w[i / 2] % kHalf;
        out[i + 1] = w[i / 2] / kHalf;
    }
    if (limbs % 2)
        out[limbs - 1] = w[limbs / 2] % kHalf;
}

// The columns of longer times shorter, added into acc (nl + ns of them), carried every
// kRowsBetweenCarries rows. Built for AVX-512, AVX2 and any processor, the best the processor
// runs chosen at start: the rows are what vector products multiply four or eight at a time.
__attribute__((target_clones("avx512f", "avx2", "default"))) void
accumulateRows(uint64_t* acc, const Word* longer, size_t nl, const Word* shorter, size_t ns) {
    for (size_t i = 0; i < ns; ++i) {
        const uint64_t si = shorter[i];
        uint64_t* column = acc + i;
        for (size_t j = 0; j < nl; ++j)
            column[j] += uint64_t(longer[j]) * si;
        if (i % kRowsBetweenCarries == kRowsBetweenCarries - 1) {
            uint64_t carry = 0;
            for (size_t k = 0; k < nl + ns; ++k) {
                const uint64_t t = acc[k] + carry;
                acc[k] = t % kWordBase;
                carry = t / kWordBase;
            }
        }
    }
}

} // namespace

void multiply(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* out) {
    const size_t wa = wordsOf(na), wb = wordsOf(nb);
    Scratch<Word, 256> x(wa + wb);
    pack(a, na, x.data());
    Word* y = x.data();
    if (b != a || nb != na) {
        y = x.data() + wa;
        pack(b, nb, y);
    }
    // Columns of 64 bits hold 1844 products of two words: the carries wait for the end, or
    // for every 1024 rows when the shorter operand is longer than that (a product that the
    // transform could not trust, redone here).
    const Word* longer = wa >= wb ? x.data() : y;
    const Word* shorter = wa >= wb ? y : x.data();
    const size_t nl = std::max(wa, wb), ns = std::min(wa, wb);
    Scratch<uint64_t, 256> acc(nl + ns);
    std::fill(acc.data(), acc.data() + nl + ns, 0);
    accumulateRows(acc.data(), longer, nl, shorter, ns);
    Scratch<Word, 256> product(nl + ns);
    uint64_t carry = 0;
    for (size_t i = 0; i < nl + ns; ++i) {
        const uint64_t t = acc[i] + carry;
        product[i] = Word(t % kWordBase);
        carry = t / kWordBase;
    }
    unpack(product.data(), na + nb, out);
}

namespace {

// The count words at x times d < kWordBase in place; returns the word carried out. Each word
// times d splits into its low and high words first; only a carry of 0 or 1 then waits for
// the word before.
Word multiplyWords(Word* x, size_t count, uint64_t d) {
    uint64_t high = 0, carry = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint64_t p = uint64_t(x[i]) * d;
        const uint64_t w = p % kWordBase + high + carry;
        carry = w >= kWordBase;
        x[i] = Word(w - carry * kWordBase);
        high = p / kWordBase;
    }
    return Word(high + carry);
}

size_t trimmedLength(const Limb* x, size_t n) {
    while (n > 0 && x[n - 1] == 0)
        --n;
    return n;
}

} // namespace

// Knuth's algorithm D on words of two limbs: for short operands, where each row's own work
// outweighs its steps.
void divideShort(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* q, size_t& nq, Limb* r,
                 size_t& nr) {
    const size_t n = wordsOf(nb), total = wordsOf(na), m = total - n;
    Scratch<Word, 256> u(total + 1), v(n);
    pack(a, na, u.data());
    u[total] = 0;
    pack(b, nb, v.data());
    // Brings the divisor's top word to kWordBase / 2 or more.
    const uint64_t d = kWordBase / (uint64_t(v[n - 1]) + 1);
    u[total] = multiplyWords(u.data(), total, d);
    multiplyWords(v.data(), n, d);
    const uint64_t vTop = v[n - 1], vNext = v[n - 2];
    Scratch<Word, 256> quotient(m + 1);
    for (size_t j = m + 1; j-- > 0;) {
        const uint64_t head = uint64_t(u[j + n]) * kWordBase + u[j + n - 1];
        uint64_t qhat = head / vTop, rhat = head % vTop;
        while (qhat >= kWordBase || qhat * vNext > rhat * kWordBase + u[j + n - 2]) {
            --qhat;
            rhat += vTop;
            if (rhat >= kWordBase)
                break;
        }
        // Each word of qhat v splits into a low and a high part before the subtraction, so
        // that only the borrow (0 to 2) waits for the step before, not a division.
        uint64_t carry = 0;
        int64_t borrow = 0;
        for (size_t i = 0; i < n; ++i) {
            const uint64_t p = qhat * v[i];
            const int64_t t =
                int64_t(u[i + j]) - int64_t(p % kWordBase) - int64_t(carry) - borrow;
            borrow = int64_t(t < 0) + int64_t(t < -int64_t(kWordBase));
            u[i + j] = Word(t + borrow * int64_t(kWordBase));
            carry = p / kWordBase;
        }
        int64_t top = int64_t(u[j + n]) - int64_t(carry) - borrow;
        if (top < 0) { // the estimate was one too big: add the divisor back
            --qhat;
            Word c = 0;
            for (size_t i = 0; i < n; ++i) {
                const Word t = u[i + j] + v[i] + c;
                c = t >= kWordBase;
                u[i + j] = c ? Word(t - kWordBase) : t;
            }
            top += c;
        }
        u[j + n] = Word(top);
        quotient[j] = Word(qhat);
    }
    // The quotient has na - nb + 1 limbs at most, the remainder nb: the words' limbs above
    // those are zero.
    const size_t quotientLimbs = std::min(2 * (m + 1), na - nb + 1);
    unpack(quotient.data(), quotientLimbs, q);
    nq = trimmedLength(q, quotientLimbs);
    // The remainder is the lowest n words, divided by d.
    uint64_t rest = 0;
    for (size_t i = n; i-- > 0;) {
        const uint64_t t = rest * kWordBase + u[i];
        u[i] = Word(t / d);
        rest = t % d;
    }
    const size_t remainderLimbs = std::min(2 * n, nb);
    unpack(u.data(), remainderLimbs, r);
    nr = trimmedLength(r, remainderLimbs);
}

namespace {

// The division's words hold four limbs, base 10^16.
constexpr uint64_t kLongBase = kWordBase * kWordBase;
constexpr double kInverseLongBase = 1e-16;
using Double = unsigned __int128;

// The first `limbs` limbs of the words of four limbs at w.
void unpackLong(const uint64_t* w, size_t limbs, Limb* out) {
    for (size_t i = 0; i < limbs; ++i) {
        uint64_t v = w[i / 4];
        for (size_t k = i % 4; k > 0; --k)
            v /= kBase;
        out[i] = Limb(v % kBase);
    }
}

// a / v for a divisor of one word.
void divideByWord(const uint64_t* u, size_t words, uint64_t v, uint64_t* quotient,
                  uint64_t& rest) {
    Double r = 0;
    for (size_t i = words; i-- > 0;) {
        const Double t = r * kLongBase + u[i];
        quotient[i] = uint64_t(t / v);
        r = t % v;
    }
    rest = uint64_t(r);
}

// Knuth's algorithm D on words of four limbs, for longer operands. The divisor is first
// shifted by zero limbs so that its top word is full (10^12 or more), which makes the
// normalising factor small (10^4 at most), applied to words of two limbs before they pair.
void divideOnLongWords(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* q, size_t& nq,
                       Limb* r, size_t& nr) {
    const size_t z = (4 - nb % 4) % 4;
    Scratch<Limb, 1024> shiftedA(z + na), shiftedB(z + nb);
    std::fill(shiftedA.data(), shiftedA.data() + z, 0);
    std::copy(a, a + na, shiftedA.data() + z);
    std::fill(shiftedB.data(), shiftedB.data() + z, 0);
    std::copy(b, b + nb, shiftedB.data() + z);
    const Limb* ua = shiftedA.data();
    const Limb* vb = shiftedB.data();
    const size_t n = (z + nb) / 4;
    uint64_t top = 0;
    for (size_t i = 4 * n; i-- > 4 * n - 4;)
        top = top * kBase + vb[i];
    const uint64_t d = kLongBase / (top + 1);
    // Normalised on words of two limbs, then paired: a carry out of a's top makes one word
    // more.
    const size_t halves = wordsOf(z + na) + 1;
    Scratch<Word, 256> uHalves(halves + 1), vHalves(2 * n);
    pack(ua, z + na, uHalves.data());
    uHalves[halves - 1] = multiplyWords(uHalves.data(), halves - 1, d);
    uHalves[halves] = 0;
    pack(vb, z + nb, vHalves.data());
    multiplyWords(vHalves.data(), 2 * n, d);
    const size_t total = (halves + 1) / 2, m = total - n;
    Scratch<uint64_t, 128> u(total + 1), v(n), quotient(m + 1);
    for (size_t k = 0; k < total; ++k)
        u[k] = uHalves[2 * k] + kWordBase * uHalves[2 * k + 1];
    u[total] = 0;
    for (size_t k = 0; k < n; ++k)
        v[k] = vHalves[2 * k] + kWordBase * vHalves[2 * k + 1];
    if (n == 1) {
        uint64_t rest = 0;
        divideByWord(u.data(), total, v[0], quotient.data(), rest);
        u[0] = rest;
    } else {
        Scratch<double, 128> vScaled(n);
        for (size_t i = 0; i < n; ++i)
            vScaled[i] = double(v[i]) * kInverseLongBase;
        const uint64_t vTop = v[n - 1], vNext = v[n - 2];
        for (size_t j = m + 1; j-- > 0;) {
            const Double head = Double(u[j + n]) * kLongBase + u[j + n - 1];
            uint64_t qhat = uint64_t(head / vTop), rhat = uint64_t(head - Double(qhat) * vTop);
            while (qhat >= kLongBase ||
                   Double(qhat) * vNext > Double(rhat) * kLongBase + u[j + n - 2]) {
                --qhat;
                rhat += vTop;
                if (rhat >= kLongBase)
                    break;
            }
            // u - qhat v, word by word. The high word of qhat v[i] is estimated in floating
            // point (within 6), the low word is then what is left, exactly, in wrapping
            // arithmetic (within a few kLongBase); each difference is brought into range by
            // its own floor over kLongBase (a double too), carried into the next word: nothing
            // waits for the step before. A word may come out a little outside its range,
            // seldom; a second pass then carries that.
            const double qd = double(qhat);
            uint64_t highBefore = 0;
            int64_t carryBefore = 0;
            bool outside = false;
            for (size_t i = 0; i < n; ++i) {
                const uint64_t high = uint64_t(qd * vScaled[i]);
                const int64_t low = int64_t(qhat * v[i] - high * kLongBase);
                // t lies between -8 and 7 kLongBase.
                const int64_t t = int64_t(u[i + j]) - low - int64_t(highBefore);
                const int64_t carry = int64_t(double(t) * kInverseLongBase + 16.0) - 16;
                const int64_t w = t - carry * int64_t(kLongBase) + carryBefore;
                u[i + j] = uint64_t(w);
                outside |= uint64_t(w) >= kLongBase;
                highBefore = high;
                carryBefore = carry;
            }
            int64_t rowTop = int64_t(u[j + n]) - int64_t(highBefore) + carryBefore;
            if (outside) { // words a little below 0 or above kLongBase - 1
                int64_t pending = 0;
                for (size_t i = 0; i < n; ++i) {
                    int64_t w = int64_t(u[i + j]) + pending;
                    pending = w < 0 ? -1 : w >= int64_t(kLongBase) ? 1 : 0;
                    w -= pending * int64_t(kLongBase);
                    u[i + j] = uint64_t(w);
                }
                rowTop += pending;
            }
            if (rowTop < 0) { // the estimate was one too big: add the divisor back
                --qhat;
                uint64_t c = 0;
                for (size_t i = 0; i < n; ++i) {
                    const uint64_t t = u[i + j] + v[i] + c;
                    c = t >= kLongBase;
                    u[i + j] = t - c * kLongBase;
                }
                rowTop += int64_t(c);
            }
            u[j + n] = uint64_t(rowTop);
            quotient[j] = qhat;
        }
    }
    // The quotient has na - nb + 1 limbs at most, the remainder nb: the words' limbs above
    // those are zero.
    const size_t quotientLimbs = std::min(4 * (m + 1), na - nb + 1);
    unpackLong(quotient.data(), quotientLimbs, q);
    nq = trimmedLength(q, quotientLimbs);
    // The remainder is the lowest n words, divided by d on words of two limbs and shifted back
    // down.
    Scratch<Word, 256> rest(2 * n);
    uint64_t carried = 0;
    for (size_t k = 2 * n; k-- > 0;) {
        const uint64_t half = k % 2 ? u[k / 2] / kWordBase : u[k / 2] % kWordBase;
        const uint64_t t = carried * kWordBase + half;
        rest[k] = Word(t / d);
        carried = t % d;
    }
    Scratch<Limb, 1024> limbs(4 * n);
    unpack(rest.data(), 4 * n, limbs.data());
    std::copy(limbs.data() + z, limbs.data() + z + nb, r);
    nr = trimmedLength(r, nb);
}

} // namespace

void divideAt(const Limb* a, size_t na, const Limb* b, size_t nb, Limb* q, size_t& nq, Limb* r,
              size_t& nr) {
    if (std::min(nb, na - nb) < kLongWordsLimbs)
        divideShort(a, na, b, nb, q, nq, r, nr);
    else
        divideOnLongWords(a, na, b, nb, q, nq, r, nr);
}

void divide(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r) {
    q.resize(a.size() - b.size() + 1);
    r.resize(b.size());
    size_t nq = 0, nr = 0;
    divideAt(a.data(), a.size(), b.data(), b.size(), q.data(), nq, r.data(), nr);
    q.resize(nq);
    r.resize(nr);
}

} // namespace Magnitude::WideLimbs
