#pragma once

#include <cstdint>

// The program's one pseudo-random generator: xoshiro256** (Blackman and Vigna), its state
// spread from the seed by splitmix64. A few operations a number, and the same numbers from the
// same seed on every computer, so that an exercise's code gives the same exercise everywhere.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed);

    uint64_t next();
    // From 0 to bound - 1 (bound at least 1), each equally likely: the high half of a
    // 64 × 64-bit product, the few products that would favour some values drawn again (Lemire).
    uint64_t below(uint64_t bound);
    // From low to high, both included (low at most high), each equally likely.
    int64_t between(int64_t low, int64_t high);

private:
    uint64_t state_[4];
};

// A seed from the clock, new at every call: for the draws nobody needs to repeat.
uint64_t clockSeed();
