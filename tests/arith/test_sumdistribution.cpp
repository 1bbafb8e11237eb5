#include "arith/sumdistribution.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using namespace SumDistribution;

TEST(SumDistribution, ExactCountsOverTheCubeOfTheRange) {
    EXPECT_EQ(theoreticalCounts(1), (std::vector<uint64_t>{1}));
    EXPECT_EQ(theoreticalCounts(2), (std::vector<uint64_t>{1, 3, 3, 1}));
    EXPECT_EQ(theoreticalCounts(6),
              (std::vector<uint64_t>{1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1}));
    // Every one of the range³ draws is counted once, also for a large die.
    const std::vector<uint64_t> big = theoreticalCounts(999999);
    EXPECT_EQ(big.size(), 3u * 999999 - 2);
    EXPECT_EQ(std::accumulate(big.begin(), big.end(), uint64_t(0)),
              uint64_t(999999) * 999999 * 999999);
    EXPECT_TRUE(theoreticalCounts(0).empty());
}

TEST(SumDistribution, ObservedCountsAndTheLargestGap) {
    const std::vector<int64_t> sums = {3, 4, 4, 6, 6, 6, 5};
    const std::vector<uint64_t> seen = observedCounts(sums, 2);
    EXPECT_EQ(seen, (std::vector<uint64_t>{1, 2, 1, 3}));
    const Gap gap = largestGap(seen, theoreticalCounts(2), sums.size(), 2);
    // Sum 6: 3/7 observed against 1/8 expected.
    EXPECT_EQ(gap.sum, 6);
    EXPECT_NEAR(gap.largest, 3.0 / 7 - 1.0 / 8, 1e-12);
}

TEST(SumDistribution, ABarPerSumUpToTwoHundredThenGroups) {
    const std::vector<Bar> one = bars({5}, theoreticalCounts(1), 5, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(barLabel(one[0]), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(one[0].observed, 1.0);
    EXPECT_DOUBLE_EQ(one[0].expected, 1.0);

    EXPECT_EQ(bars({}, theoreticalCounts(6), 0, 6).size(), 16u);
    const std::vector<Bar> grouped = bars({}, theoreticalCounts(1000), 0, 1000);
    EXPECT_LE(grouped.size(), size_t(kMaxBars));
    EXPECT_EQ(grouped.front().firstSum, 3);
    EXPECT_EQ(grouped.back().lastSum, 3000);
    double total = 0;
    for (const Bar& b : grouped)
        total += b.expected;
    EXPECT_NEAR(total, 1.0, 1e-9);
    EXPECT_EQ(barLabel(grouped.front()), QStringLiteral("3–17"));
}

} // namespace
