#include "common/randomgenerator.h"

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

} // namespace
