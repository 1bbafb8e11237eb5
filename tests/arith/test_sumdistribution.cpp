/*
 * Checks the distribution of the sum of three equal dice, from exact counts to the sentence under
 * the chart. Closed-form counts are compared with brute force on small ranges and with known
 * identities on huge ones. A layout made from the range then splits the sums into bars, observed
 * throws are counted into those bars, and the largest gap between observed and expected shares
 * feeds the summary.
 */
#include "arith/sumdistribution.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace SumDistribution;

// Narrows a count to 64 bits, dropping anything above, so it suits comparisons where the expected
// count is small.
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
        // Runs from below the lowest sum, 3, to two past the highest, where the running total must
        // stay put. For a range of 2 the totals go 1, 4, 7, 8 over the sums 3 to 6.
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
        // Widened before multiplying, because 2000000000 cubed is 8 x 10^27 and would overflow 64
        // bits.
        const TripleCount all = TripleCount(range) * TripleCount(range) * TripleCount(range);
        EXPECT_TRUE(triplesUpTo(range, highestSum(range)) == all) << range;
        // One triple alone reaches the highest sum, all three dice at their maximum, so stopping
        // one below it loses exactly 1.
        EXPECT_TRUE(triplesUpTo(range, 3 * range - 1) == all - 1) << range;
        EXPECT_EQ(asWhole(triplesUpTo(range, 4)), 4u) << range; // 3, and three ways to 4
        // The sums lie symmetrically about 3 (range + 1) / 2.
        const int64_t s = range + 7;
        // For a range of 999999, the sum 1000006 mirrors 1999994.
        EXPECT_TRUE(triplesBetween(range, s, s) ==
                    triplesBetween(range, 3 * (range + 1) - s, 3 * (range + 1) - s))
            << range;
    }
}

TEST(SumDistribution, ABarPerSumUpToTwoHundredThenEqualGroups) {
    // A range has 3 x range - 2 sums. 67 gives 199, one per bar; 68 gives 202, which passes 200
    // and so goes two to a bar, making 101. For 999999, the 2999995 sums in groups of 15000 fill
    // 199 bars and leave 14995 for the last.
    const std::tuple<int64_t, int64_t, int> layouts[] = {
        {1, 1, 1},    {6, 1, 16},           {67, 1, 199},
        {68, 2, 101}, {999999, 15000, 200}, {2147483646, 32212255, 200}};
    for (const auto& [range, perBar, count] : layouts) {
        const Layout layout = layoutFor(range);
        EXPECT_EQ(layout.sumsPerBar, perBar) << range;
        EXPECT_EQ(layout.bars, count) << range;
        const std::vector<Bar> shown = bars(layout, {}, 0);
        ASSERT_EQ(shown.size(), size_t(count)) << range;
        EXPECT_EQ(shown.front().firstSum, 3) << range;
        EXPECT_EQ(shown.back().lastSum, 3 * range) << range;
        double total = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            total += shown[i].expected;
            if (i > 0) {
                // Bars must follow on without gap or overlap, or a sum would be lost or counted
                // twice.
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
    // The total stays 8 although the 7 fell into no bar, so the share at sum 6 is 5/8 and not 5/7.
    const std::vector<Bar> shown = bars(small, seen, sums.size());
    EXPECT_DOUBLE_EQ(shown[3].observed, 5.0 / 8);
    EXPECT_DOUBLE_EQ(shown[3].expected, 1.0 / 8);
    // Sum 6: 5/8 observed against 1/8 expected.
    const Gap gap = largestGap(shown);
    EXPECT_EQ(gap.bar, 3u);
    EXPECT_NEAR(gap.largest, 0.5, 1e-12);

    const Layout grouped = layoutFor(1000); // 15 sums a bar
    // 3 and 17 are the two ends of the first bar, and 18 already belongs to the second.
    const std::vector<int64_t> far = {3, 17, 18, 3000};
    EXPECT_EQ(countIntoBars(grouped, far.size(), [&](size_t i) { return far[i]; })[0], 2u);
}

// The sentence under the chart: the throws (one "lancer", several "lancers"), the range, and the
// first of the largest gaps to 6 decimals, at its sum or its sums.
TEST(SumDistribution, TheSummaryNamesTheLargestGapToSixDecimals) {
    struct Case {
        int64_t range;
        std::vector<uint64_t> seen; // throws in each bar
        const char* summary;
    };
    // Bar i stands for sum i + 3 while sums are not grouped, so the single throw at index 11 is a
    // 14: 1 - 15/216 = 0,930556. In the last case the first bar groups 15000 sums, hence the
    // plural and both ends in the text. A range of 1 leaves no gap and gets a different sentence.
    const Case cases[] = {
        {1,
         {3},
         "3 lancers de trois dés de 1 à 1. Les fréquences observées sont exactement les "
         "probabilités."},
        // 2/3 against 3/8 at sum 4, rounded up.
        {2,
         {0, 2, 1, 0},
         "3 lancers de trois dés de 1 à 2. Plus grand écart entre la fréquence observée et la "
         "probabilité : 0,291667 (somme 4)."},
        // 1/6 against 3/8 at sum 5 and 1/3 against 1/8 at 6: the first, rounded down.
        {2,
         {1, 2, 1, 2},
         "6 lancers de trois dés de 1 à 2. Plus grand écart entre la fréquence observée et la "
         "probabilité : 0,208333 (somme 5)."},
        {6,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "1 lancer de trois dés de 1 à 6. Plus grand écart entre la fréquence observée et la "
         "probabilité : 0,930556 (somme 14)."},
        {999999,
         {1},
         "1 lancer de trois dés de 1 à 999999. Plus grand écart entre la fréquence observée et la "
         "probabilité : 0,999999 (sommes 3 à 15002)."},
    };
    for (const Case& c : cases) {
        // The number of throws is the sum over the bars, so the shares in these cases add up to 1.
        uint64_t throws = 0;
        for (uint64_t n : c.seen)
            throws += n;
        EXPECT_EQ(summary(throws, c.range, bars(layoutFor(c.range), c.seen, throws)),
                  QString::fromUtf8(c.summary))
            << c.range;
    }
}

// A name under each bar while the sums are few: 22 sums for a range of 8, 25 for 9.
TEST(SumDistribution, EachBarIsNamedUpToARangeOfEight) {
    for (int64_t range : {1, 2, 8})
        EXPECT_TRUE(namesEachBar(range)) << range;
    // A range of 60 still has one bar per sum, 178 in all, so the names stop well before grouping
    // starts.
    for (int64_t range : {9, 60, 2147483646})
        EXPECT_FALSE(namesEachBar(range)) << range;
}

} // namespace
