#include "bignum/magnitude.h"

#include "bignum/fftmultiply.h"

#include <algorithm>
#include <vector>

// n! = ((n div 2)!)^2 * swing(n), where swing(n) is a product of prime powers found from n
// alone: squares are cheaper than products, and the swing is a short number.

namespace Magnitude {
namespace {

// Packed factors stay below this, so that a limb times a factor fits 64 bits.
constexpr uint64_t kFactorLimit = 1'000'000'000'000;
constexpr size_t kFactorsPerLeaf = 16;

Limbs productOf(const std::vector<uint64_t>& factors, size_t begin, size_t end) {
    if (end - begin <= kFactorsPerLeaf) {
        Limbs p{1};
        for (size_t i = begin; i < end; ++i)
            multiplySmallInPlace(p, factors[i]);
        return p;
    }
    const size_t middle = begin + (end - begin) / 2;
    return multiply(productOf(factors, begin, middle), productOf(factors, middle, end));
}

Limbs swing(uint32_t n, const std::vector<uint32_t>& primes) {
    std::vector<uint64_t> factors;
    uint64_t packed = 1;
    // A factor is a prime power not above n: a product with it cannot overflow 64 bits, and the
    // test needs no division.
    auto put = [&](uint64_t f) {
        if (packed * f > kFactorLimit) {
            factors.push_back(packed);
            packed = 1;
        }
        packed *= f;
    };
    for (const uint32_t p : primes) {
        if (p > n)
            break;
        // The exponent of p in n! / ((n div 2)!)^2: the odd quotients n div p^k.
        uint64_t power = 1;
        for (uint32_t q = n / p; q > 0; q /= p)
            if (q & 1)
                power *= p;
        if (power > 1)
            put(power);
    }
    factors.push_back(packed);
    return productOf(factors, 0, factors.size());
}

// From the bottom of n, n div 2, n div 4, ... up: two numbers that take turns, each with
// room for the result, so that every level works in the same memory.
// The last level multiplies straight into out when it has room, as it has for every factorial
// within the capacity.
size_t factorialOf(uint32_t n, const std::vector<uint32_t>& primes, size_t limbs, Limb* out,
                   size_t room) {
    Limbs f{1}, square;
    f.reserve(limbs);
    square.reserve(limbs);
    int top = 31;
    while (top > 0 && !(n >> top))
        --top;
    for (int shift = top; shift >= 0; --shift) {
        const uint32_t m = n >> shift;
        if (m < 2)
            continue;
        squareInto(f, square);
        const Limbs s = swing(m, primes);
        if (shift == 0 && square.size() + s.size() <= room)
            return multiplyAt(square, s, out);
        multiplyInto(square, s, f);
    }
    std::copy(f.begin(), f.end(), out); // room holds n! itself
    return f.size();
}

} // namespace

size_t factorialAt(uint32_t n, Limb* out, size_t room) {
    // Stirling: log10 n! = n log10 n - n log10 e + log10(2 pi n) / 2, within a digit.
    const double x = double(std::max<uint32_t>(n, 1));
    const double digits =
        x * log10Of(x) - x * 0.4342944819032518 + 0.5 * log10Of(6.283185307179586 * x);
    const size_t limbs = size_t(std::max(digits, 0.0) / kDigitsPerLimb) + 2;
    // Room for the squares: each level's product by its swing, a short number, is mostly made
    // in pieces of the swing's size, which fit in the same arrays (they grow for one that
    // does not).
    reserveProducts(limbs, true);
    // The primes up to n, from a sieve of the odd numbers.
    std::vector<uint32_t> primes{2};
    std::vector<uint8_t> composite(size_t(n) / 2 + 1, 0);
    for (uint64_t i = 3; i <= n; i += 2) {
        if (composite[i / 2])
            continue;
        primes.push_back(uint32_t(i));
        for (uint64_t j = i * i; j <= n; j += 2 * i)
            composite[j / 2] = 1;
    }
    return factorialOf(n, primes, limbs + 1, out, room);
}

} // namespace Magnitude
