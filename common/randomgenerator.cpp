/*
 * Produces pseudo-random whole numbers with xoshiro256**, its four state words filled from one
 * seed by SplitMix64. next advances the state, below maps its output to a range and between shifts
 * that range. The same seed gives the same sequence.
 */
#include "common/randomgenerator.h"

#include <chrono>

namespace {
uint64_t rotl(uint64_t x, int k) {
    // k must be from 1 to 63: a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}
} // namespace

RandomGenerator::RandomGenerator(uint64_t seed) {
    for (uint64_t& word : state_) {
        uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31);
    }
}

uint64_t RandomGenerator::next() {
    const uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

uint64_t RandomGenerator::below(uint64_t bound) {
    __extension__ typedef unsigned __int128 Product;
    Product m = Product(next()) * bound;
    if (uint64_t(m) < bound) {
        // The upper half of the product is the result. Rejecting lower halves under 2^64 mod bound
        // makes all results equally likely; for bound 3 the threshold is 1.
        const uint64_t threshold = (0 - bound) % bound;
        while (uint64_t(m) < threshold)
            m = Product(next()) * bound;
    }
    return uint64_t(m >> 64);
}

int64_t RandomGenerator::between(int64_t low, int64_t high) {
    // The 1 added includes high: between(1, 6) draws 0 to 5, then adds 1.
    return low + int64_t(below(uint64_t(high - low) + 1));
}

uint64_t clockSeed() {
    return uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
