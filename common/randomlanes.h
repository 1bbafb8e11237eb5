#pragma once

#include <array>
#include <cstdint>

// Eight xoshiro256** generators stepped together, for draws by the million: the compiler keeps
// the eight states in vector registers. Lane l is the program's generator seeded with
// seed + 4 l × 0x9e3779b97f4a7c15 (the splitmix64 stream that seeds one generator, read on), so
// the lanes are as good as RandomGenerator's and never overlap in practice.
class RandomLanes {
public:
    static constexpr int kLanes = 8;
    using Step = std::array<uint64_t, kLanes>;

    explicit RandomLanes(uint64_t seed);

    // The next number of every lane.
    void next(Step& out);

private:
    // state_[word][lane]: each of the four words of the eight lanes side by side.
    uint64_t state_[4][kLanes];
};
