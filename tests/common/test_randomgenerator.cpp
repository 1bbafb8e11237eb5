#include "common/randomgenerator.h"
#include "common/randomlanes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A bounded draw spans its whole range and favours no value: a chi-square over the values of
// a small range, and the ends of a range past 32 bits.
TEST(RandomGenerator, BetweenIsUniformOverItsRangeBothEndsIncluded) {
    RandomGenerator generator(2027);
    constexpr int kLow = -3, kHigh = 9, kDraws = 130000;
    std::vector<int> counts(kHigh - kLow + 1, 0);
    for (int i = 0; i < kDraws; ++i) {
        const int64_t v = generator.between(kLow, kHigh);
        ASSERT_GE(v, kLow);
        ASSERT_LE(v, kHigh);
        ++counts[size_t(v - kLow)];
    }
    const double expected = double(kDraws) / double(counts.size());
    double chiSquare = 0;
    for (int c : counts)
        chiSquare += (c - expected) * (c - expected) / expected;
    // 12 degrees of freedom: 32.9 is the 0.1 % point.
    EXPECT_LT(chiSquare, 32.9);

    const int64_t wide = int64_t(1) << 40;
    int64_t low = wide, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const int64_t v = generator.between(0, wide);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, wide / 1000);
    EXPECT_GT(high, wide / 1000 * 999);
    EXPECT_EQ(generator.between(7, 7), 7);
}

TEST(RandomGenerator, TheSameSeedGivesTheSameNumbers) {
    RandomGenerator a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

// Each lane is the program's generator on its own part of the seeding stream: the eight step
// together without mixing their states, and no two lanes repeat each other.
TEST(RandomLanes, EachLaneIsTheGeneratorSeededFurtherOn) {
    constexpr uint64_t kSeed = 20270103, kGolden = 0x9e3779b97f4a7c15ULL;
    RandomLanes lanes(kSeed);
    std::vector<RandomGenerator> alone;
    for (int l = 0; l < RandomLanes::kLanes; ++l)
        alone.emplace_back(kSeed + 4 * uint64_t(l) * kGolden);
    RandomLanes::Step step{};
    for (int i = 0; i < 200; ++i) {
        lanes.next(step);
        for (size_t l = 0; l < step.size(); ++l)
            ASSERT_EQ(step[l], alone[l].next()) << "lane " << l << ", step " << i;
        for (size_t l = 1; l < step.size(); ++l)
            ASSERT_NE(step[l], step[l - 1]) << "lane " << l << ", step " << i;
    }
}

} // namespace
