/*
 * Seeds eight lanes from one running splitmix64 stream, then advances them all one xoshiro256**
 * step a call, with no data passing between lanes.
 */
#include "common/randomlanes.h"

#include <cstddef>

namespace {
inline uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

RandomLanes::RandomLanes(uint64_t seed) {
    // The seed runs on across lanes: lane 1 starts four increments after lane 0, so swapping the
    // loops would change the numbers drawn.
    for (int lane = 0; lane < kLanes; ++lane)
        for (auto& word : state_) {
            uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word[lane] = z ^ (z >> 31);
        }
}

void RandomLanes::next(Step& out) {
    for (int l = 0; l < kLanes; ++l) {
        out[std::size_t(l)] = rotl(state_[1][l] * 5, 7) * 9;
        const uint64_t t = state_[1][l] << 17;
        state_[2][l] ^= state_[0][l];
        state_[3][l] ^= state_[1][l];
        state_[1][l] ^= state_[2][l];
        state_[0][l] ^= state_[3][l];
        state_[2][l] ^= t;
        state_[3][l] = rotl(state_[3][l], 45);
    }
}
