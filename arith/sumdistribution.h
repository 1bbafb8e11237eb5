#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// What the dice experiment should settle on: the sums of three independent even draws from 1
// to the range, counted exactly, beside how often they came out. The chart groups neighbouring
// sums into a bounded number of bars, so everything here is per bar, never per sum: a range of
// two thousand million has six thousand million sums.
namespace SumDistribution {

// Counts of ordered triples: up to range³, which passes 64 bits for ranges above 2^21.
__extension__ typedef unsigned __int128 TripleCount;

// The smallest and the largest sum of three draws.
constexpr int64_t lowestSum() {
    return 3;
}
constexpr int64_t highestSum(int64_t range) {
    return 3 * range;
}

// How many of the range³ ordered triples of draws from 1 to the range have a sum of at most s:
// inclusion and exclusion over the draws that pass the range (a closed form, no counter per
// sum).
TripleCount triplesUpTo(int64_t range, int64_t sum);
// Those with a sum from lo to hi.
TripleCount triplesBetween(int64_t range, int64_t lo, int64_t hi);

// Sums shown as one bar each up to this many; beyond, neighbouring sums share a bar.
constexpr int kMaxBars = 200;

// How the sums from 3 to 3 × range fall into bars of equal width (the last one may be shorter).
struct Layout {
    int64_t range = 0;
    int64_t sumsPerBar = 1;
    int bars = 0;

    // The bar of a sum from 3 to 3 × range.
    size_t barOf(int64_t sum) const { return size_t((sum - lowestSum()) / sumsPerBar); }
};
Layout layoutFor(int64_t range);

struct Bar {
    int64_t firstSum;
    int64_t lastSum;
    double observed; // frequency of the sums of the bar
    double expected; // their probability
};
// The bars of a range, from how many throws fell into each bar (seen[i] for bar i).
std::vector<Bar> bars(const Layout& layout, const std::vector<uint64_t>& seen, uint64_t throws);

// Counts each sum sumAt(0) … sumAt(throws − 1) into its bar; sums outside 3 to 3 × range are
// not counted.
template <typename SumAt>
std::vector<uint64_t> countIntoBars(const Layout& layout, size_t throws, SumAt sumAt) {
    std::vector<uint64_t> seen(size_t(layout.bars));
    for (size_t i = 0; i < throws; ++i) {
        const int64_t s = int64_t(sumAt(i));
        if (s >= lowestSum() && s <= highestSum(layout.range))
            ++seen[layout.barOf(s)];
    }
    return seen;
}

struct Gap {
    size_t bar = 0;     // where observed and expected frequencies differ most
    double largest = 0; // that difference, as a frequency (0 to 1)
};
// Compares the observed frequencies with the exact probabilities, bar by bar.
Gap largestGap(const std::vector<Bar>& bars);

// Whether each bar is named under it, few sums as there are: up to 24 sums, a range of 8 or
// less; beyond, the chart reads the sums on a graduated axis.
bool namesEachBar(int64_t range);

// The sentence under the chart: the throws and the range, then how far the observed frequencies
// stray from the probabilities at most (to 6 decimals, the first bar of the largest gap, its sum
// or sums named), or that they are exactly the probabilities.
QString summary(uint64_t throws, int64_t range, const std::vector<Bar>& bars);

// "Somme des trois tirages" axis label of a bar: "7", or "7–9" for a bar of several sums.
QString barLabel(const Bar& bar);

} // namespace SumDistribution
