#include "bignum/widelimbs.h"

#include <algorithm>
#include <vector>

namespace Magnitude::WideLimbs {

namespace {

using Word = uint32_t;
constexpr Word kHalf = Word(kBase);
constexpr size_t kRowsBetweenCarries = 1024;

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

Limbs unpacked(const Word* w, size_t words) {
    Limbs x(2 * words);
    unpack(w, 2 * words, x.data());
    trim(x);
    return x;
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
    for (size_t i = 0; i < ns; ++i) {
        const uint64_t si = shorter[i];
        uint64_t* column = acc.data() + i;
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
    Scratch<Word, 256> product(nl + ns);
    uint64_t carry = 0;
    for (size_t i = 0; i < nl + ns; ++i) {
        const uint64_t t = acc[i] + carry;
        product[i] = Word(t % kWordBase);
        carry = t / kWordBase;
    }
    unpack(product.data(), na + nb, out);
}

// Knuth's algorithm D on words.
void divide(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r) {
    const size_t n = wordsOf(b.size()), total = wordsOf(a.size()), m = total - n;
    Scratch<Word, 256> u(total + 1), v(n);
    pack(a.data(), a.size(), u.data());
    u[total] = 0;
    pack(b.data(), b.size(), v.data());
    // Brings the divisor's top word to kWordBase / 2 or more.
    const uint64_t d = kWordBase / (uint64_t(v[n - 1]) + 1);
    auto timesD = [d](Word* x, size_t count) {
        uint64_t carry = 0;
        for (size_t i = 0; i < count; ++i) {
            const uint64_t t = uint64_t(x[i]) * d + carry;
            x[i] = Word(t % kWordBase);
            carry = t / kWordBase;
        }
        return Word(carry);
    };
    u[total] = timesD(u.data(), total);
    timesD(v.data(), n);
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
    q = unpacked(quotient.data(), m + 1);
    // The remainder is the lowest n words, divided by d.
    uint64_t rest = 0;
    for (size_t i = n; i-- > 0;) {
        const uint64_t t = rest * kWordBase + u[i];
        u[i] = Word(t / d);
        rest = t % d;
    }
    r = unpacked(u.data(), n);
}

} // namespace Magnitude::WideLimbs
