/*
 * Breaks a whole number into its prime factors and writes them as a line of text. Small primes are
 * divided out first; what is left is either prime because of its size or goes to splitLarge, which
 * cuts it in two until each part passes the primality test. Factors found that way come in no set
 * order, so primeFactors sorts them before factorLine joins them.
 */
#include "arith/factorline.h"

#include "common/conversions.h"

#include <algorithm>
#include <numeric>

namespace {

using u128 = unsigned __int128;

constexpr uint64_t kTrialLimit = 1000;

// The product can need 128 bits, so it is widened before the remainder is taken; m must not be 0.
uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m) {
    return uint64_t(u128(a) * b % m);
}

// Squares the base once per binary digit of the exponent and multiplies in the squares whose digit
// is 1: for 13, binary 1101, the powers 1, 4 and 8.
uint64_t powMod(uint64_t base, uint64_t exponent, uint64_t m) {
    uint64_t result = 1;
    base %= m;
    for (; exponent; exponent >>= 1) {
        if (exponent & 1)
            result = mulMod(result, base, m);
        base = mulMod(base, base, m);
    }
    return result;
}

// Miller-Rabin with the first twelve primes as bases: exact for every 64-bit number.
bool isPrime(uint64_t n) {
    if (n < 2)
        return false;
    static constexpr uint64_t kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    // Past this loop n is odd and above 37, so no base is a multiple of it in the rounds below.
    for (uint64_t p : kBases)
        if (n % p == 0)
            return n == p;
    uint64_t odd = n - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2)
        ++twos;
    // For 41, n - 1 is 5 × 2^3: base 2 gives 2^5 = 32, whose square is 40 modulo 41, that is n -
    // 1, so this base does not rule 41 out.
    for (uint64_t base : kBases) {
        uint64_t x = powMod(base, odd, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int i = 1; i < twos && composite; ++i) {
            x = mulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

// A proper divisor of an odd composite n (Brent's variant of Pollard's rho, the gcd taken over
// batches of steps).
uint64_t properDivisor(uint64_t n) {
    constexpr uint64_t kBatch = 128;
    for (uint64_t c = 1;; ++c) {
        auto step = [n, c](uint64_t v) { return (mulMod(v, v, n) + c) % n; };
        uint64_t y = 2, x = 2, saved = 2, product = 1, d = 1;
        for (uint64_t length = 1; d == 1; length *= 2) {
            x = y;
            for (uint64_t i = 0; i < length; ++i)
                y = step(y);
            for (uint64_t done = 0; done < length && d == 1; done += kBatch) {
                // Kept so that the batch can be walked again: when all the factors of n turn up
                // within one batch, the gcd is n itself and tells nothing.
                saved = y;
                for (uint64_t i = 0; i < std::min(kBatch, length - done); ++i) {
                    y = step(y);
                    product = mulMod(product, x > y ? x - y : y - x, n);
                }
                d = std::gcd(product, n);
            }
        }
        if (d == n) // the batch overshot: walk it again one step at a time
            do {
                saved = step(saved);
                d = std::gcd(x > saved ? x - saved : saved - x, n);
            } while (d == 1);
        // If single steps also end on n, this sequence cannot split it, and the next c starts
        // another.
        if (d != n)
            return d;
    }
}

void splitLarge(uint64_t n, std::vector<uint64_t>& factors) {
    // The test has to come first: properDivisor would never return for a prime.
    if (isPrime(n)) {
        factors.push_back(n);
        return;
    }
    const uint64_t d = properDivisor(n);
    splitLarge(d, factors);
    splitLarge(n / d, factors);
}

} // namespace

std::vector<uint64_t> primeFactors(uint64_t n) {
    std::vector<uint64_t> factors;
    if (n < 2)
        return factors;
    // The bound shrinks with n: 12 yields 2 and 2 and leaves 3, where 3 × 3 > 3 ends the loop and
    // 3 is added below as the cofactor.
    for (uint64_t p = 2; p < kTrialLimit && p * p <= n; p += p == 2 ? 1 : 2)
        for (; n % p == 0; n /= p)
            factors.push_back(p);
    if (n > 1) {
        // No factor below the trial limit is left, so a cofactor under its square is prime.
        if (n < kTrialLimit * kTrialLimit)
            factors.push_back(n);
        else
            splitLarge(n, factors);
    }
    std::sort(factors.begin(), factors.end());
    return factors;
}

QString factorLine(double x, double y) {
    const int64_t product = ToLong(x * y);
    QString body;
    // Zero, one and negative products leave the body empty, and the cast to unsigned only meets
    // positive values.
    if (product >= 2) {
        const std::vector<uint64_t> factors = primeFactors(uint64_t(product));
        if (factors.size() == 1)
            body = QStringLiteral("1x");
        for (size_t i = 0; i < factors.size(); ++i) {
            if (i > 0)
                body += u'x';
            body += QString::number(factors[i]);
        }
    }
    return u'\r' + body + QStringLiteral("\r\r");
}
