#include "arith/sumdistribution.h"

#include <algorithm>
#include <cmath>

namespace SumDistribution {

std::vector<uint64_t> theoreticalCounts(int range) {
    if (range < 1)
        return {};
    const int64_t n = range;
    // Two draws: the sum t (2 to 2n) comes out min(t − 1, 2n + 1 − t) ways.
    auto pairs = [n](int64_t t) -> uint64_t {
        if (t < 2 || t > 2 * n)
            return 0;
        return uint64_t(std::min(t - 1, 2 * n + 1 - t));
    };
    // Three draws: count(s) = pairs(s − 1) + … + pairs(s − n), a sliding window over the pairs.
    std::vector<uint64_t> counts(size_t(3 * n - 2));
    uint64_t window = 0;
    for (int64_t v = 1; v <= n; ++v)
        window += pairs(3 - v);
    for (int64_t s = 3; s <= 3 * n; ++s) {
        counts[size_t(s - 3)] = window;
        window += pairs(s);
        window -= pairs(s - n);
    }
    return counts;
}

std::vector<uint64_t> observedCounts(const std::vector<int64_t>& sums, int range) {
    if (range < 1)
        return {};
    std::vector<uint64_t> counts(size_t(3 * range - 2));
    for (int64_t s : sums)
        if (s >= lowestSum() && s <= highestSum(range))
            ++counts[size_t(s - lowestSum())];
    return counts;
}

Gap largestGap(const std::vector<uint64_t>& observed, const std::vector<uint64_t>& theoretical,
               uint64_t throws, int range) {
    Gap gap;
    if (throws == 0 || range < 1)
        return gap;
    const double all = std::pow(double(range), 3);
    for (size_t i = 0; i < observed.size() && i < theoretical.size(); ++i) {
        const double d =
            std::abs(double(observed[i]) / double(throws) - double(theoretical[i]) / all);
        if (d > gap.largest) {
            gap.largest = d;
            gap.sum = int(i) + lowestSum();
        }
    }
    return gap;
}

std::vector<Bar> bars(const std::vector<uint64_t>& observed,
                      const std::vector<uint64_t>& theoretical, uint64_t throws, int range) {
    std::vector<Bar> out;
    const int count = int(theoretical.size());
    if (count == 0)
        return out;
    const int width = (count + kMaxBars - 1) / kMaxBars;
    const double all = std::pow(double(range), 3);
    for (int first = 0; first < count; first += width) {
        const int last = std::min(count, first + width) - 1;
        uint64_t seen = 0, ways = 0;
        for (int i = first; i <= last; ++i) {
            seen += i < int(observed.size()) ? observed[size_t(i)] : 0;
            ways += theoretical[size_t(i)];
        }
        out.push_back({first + lowestSum(), last + lowestSum(),
                       throws ? double(seen) / double(throws) : 0.0, double(ways) / all});
    }
    return out;
}

QString barLabel(const Bar& bar) {
    if (bar.firstSum == bar.lastSum)
        return QString::number(bar.firstSum);
    return QString::number(bar.firstSum) + u'–' + QString::number(bar.lastSum);
}

} // namespace SumDistribution
