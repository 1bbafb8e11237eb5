/*
 * Checks the distribution of the sum of three numbers, each from 1 to a given range, from exact
 * counts up to the bars of a chart. The closed-form counts are compared with brute force for small
 * ranges and with symmetry and totals for huge ones. A Layout then divides the sums 3 to 3 x range
 * into bars, countIntoBars sorts observed sums into them, bars joins both into observed and
 * expected shares, and largestGap picks the bar where these differ most.
 */
#include "arith/sumdistribution.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace SumDistribution;

// Keeps the low 64 bits, so it suits small counts; the huge ones below are compared as
// TripleCount.
uint64_t asWhole(TripleCount n) {
    return uint64_t(n);
}

TEST(SumDistribution, TheClosedFormCountsWhatEveryTripleGives) {
    for (int64_t range = 1; range <= 9; ++range) {
        std::map<int64_t, uint64_t> ways;
        for (int64_t a = 1; a <= range; ++a)
            for (int64_t b = 1; b <= range; ++b)
                for (int64_t c = 1; c <= range; ++c)
                    ++ways[a + b + c];
        uint64_t upTo = 0;
        // Starts below the lowest sum, 3, and ends two past the highest, so the count must be 0
        // before and stay at range^3 after.
        for (int64_t s = 0; s <= 3 * range + 2; ++s) {
            upTo += ways[s];
            EXPECT_EQ(asWhole(triplesUpTo(range, s)), upTo) << range << " " << s;
            EXPECT_EQ(asWhole(triplesBetween(range, s, s)), ways[s]) << range << " " << s;
        }
    }
    EXPECT_EQ(asWhole(triplesUpTo(0, 10)), 0u);
}

TEST(SumDistribution, CountsPastSixtyFourBitsAtTheLargestRanges) {
    for (const int64_t range : {int64_t(999999), int64_t(2000000000), int64_t(2147483646)}) {
        // For 2147483646 the cube is near 9.9 x 10^27, far above the 1.8 x 10^19 that 64 bits
        // hold. Each factor is widened first, or the product would overflow.
        const TripleCount all = TripleCount(range) * TripleCount(range) * TripleCount(range);
        EXPECT_TRUE(triplesUpTo(range, highestSum(range)) == all) << range;
        // The highest sum comes from one triple alone, all three numbers at the range, so stopping
        // one short loses exactly 1.
        EXPECT_TRUE(triplesUpTo(range, 3 * range - 1) == all - 1) << range;
        EXPECT_EQ(asWhole(triplesUpTo(range, 4)), 4u) << range; // 3, and three ways to 4
        // The sums lie symmetrically about 3 (range + 1) / 2.
        const int64_t s = range + 7;
        EXPECT_TRUE(triplesBetween(range, s, s) ==
                    triplesBetween(range, 3 * (range + 1) - s, 3 * (range + 1) - s))
            << range;
    }
}

TEST(SumDistribution, ABarPerSumUpToTwoHundredThenEqualGroups) {
    // Each row is range, sums per bar, bars. There are 3 x range - 2 sums: 67 gives 199, one per
    // bar, while 68 gives 202, so two per bar and 101 bars. For 999999, 2999995 / 200 rounds up to
    // 15000, and the last bar is shorter.
    const std::tuple<int64_t, int64_t, int> layouts[] = {
        {1, 1, 1},    {6, 1, 16},           {67, 1, 199},
        {68, 2, 101}, {999999, 15000, 200}, {2147483646, 32212255, 200}};
    for (const auto& [range, perBar, count] : layouts) {
        const Layout layout = layoutFor(range);
        EXPECT_EQ(layout.sumsPerBar, perBar) << range;
        EXPECT_EQ(layout.bars, count) << range;
        const std::vector<Bar> shown = bars(layout, {}, 0);
        // Stops here on a wrong size, since front() and back() on an empty vector are undefined.
        ASSERT_EQ(shown.size(), size_t(count)) << range;
        EXPECT_EQ(shown.front().firstSum, 3) << range;
        EXPECT_EQ(shown.back().lastSum, 3 * range) << range;
        double total = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            total += shown[i].expected;
            if (i > 0) {
                EXPECT_EQ(shown[i].firstSum, shown[i - 1].lastSum + 1) << range;
            }
        }
        EXPECT_NEAR(total, 1.0, 1e-9) << range;
    }
    EXPECT_EQ(layoutFor(0).bars, 0);
    const std::vector<Bar> two = bars(layoutFor(1000), {}, 0);
    EXPECT_EQ(barLabel(two.front()), QStringLiteral("3–17"));
    EXPECT_EQ(barLabel(bars(layoutFor(1), {}, 0).front()), QStringLiteral("3"));
}

TEST(SumDistribution, ObservedSumsFallIntoTheirBarsAndTheLargestGapIsFound) {
    const std::vector<int64_t> sums = {3, 6, 6, 6, 6, 6, 5, 7};
    const Layout small = layoutFor(2);
    const std::vector<uint64_t> seen =
        countIntoBars(small, sums.size(), [&](size_t i) { return sums[i]; });
    // 7 cannot come out of two-faced dice: it is not counted.
    EXPECT_EQ(seen, (std::vector<uint64_t>{1, 0, 1, 5}));
    // The share is taken of all 8 sums, the uncounted 7 included, which is why bar 3 shows 5/8 and
    // not 5/7.
    const std::vector<Bar> shown = bars(small, seen, sums.size());
    EXPECT_DOUBLE_EQ(shown[3].observed, 5.0 / 8);
    EXPECT_DOUBLE_EQ(shown[3].expected, 1.0 / 8);
    // Sum 6: 5/8 observed against 1/8 expected.
    const Gap gap = largestGap(shown);
    EXPECT_EQ(gap.bar, 3u);
    EXPECT_NEAR(gap.largest, 0.5, 1e-12);

    const Layout grouped = layoutFor(1000); // 15 sums a bar
    const std::vector<int64_t> far = {3, 17, 18, 3000};
    // The first bar covers 3 to 17, so both its ends count and 18 already belongs to the next.
    EXPECT_EQ(countIntoBars(grouped, far.size(), [&](size_t i) { return far[i]; })[0], 2u);
}

} // namespace
