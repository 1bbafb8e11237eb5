#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// What the dice experiment should settle on: the sums of three independent even draws from 1
// to the range, counted exactly, beside how often each sum came out.
namespace SumDistribution {

// The smallest and the largest sum of three draws.
constexpr int lowestSum() {
    return 3;
}
constexpr int highestSum(int range) {
    return 3 * range;
}

// For each sum from 3 to 3 × range (index sum − 3), the number of the range³ equally likely
// draws that give it: the convolution of three uniform draws, by running sums.
std::vector<uint64_t> theoreticalCounts(int range);

// How often each sum from 3 to 3 × range came out; sums outside are not counted.
std::vector<uint64_t> observedCounts(const std::vector<int64_t>& sums, int range);

struct Gap {
    int sum = 0;        // where observed and expected frequencies differ most
    double largest = 0; // that difference, as a frequency (0 to 1)
};
// Compares the observed frequencies with the exact probabilities.
Gap largestGap(const std::vector<uint64_t>& observed, const std::vector<uint64_t>& theoretical,
               uint64_t throws, int range);

// Sums shown as one bar each up to this many; beyond, neighbouring sums share a bar.
constexpr int kMaxBars = 200;
struct Bar {
    int firstSum;
    int lastSum;
    double observed; // frequency of the sums of the bar
    double expected; // their probability
};
std::vector<Bar> bars(const std::vector<uint64_t>& observed,
                      const std::vector<uint64_t>& theoretical, uint64_t throws, int range);

// "Somme des trois tirages" axis label of a bar: "7", or "7–9" for a bar of several sums.
QString barLabel(const Bar& bar);

} // namespace SumDistribution
