/*
 * Computes the exact distribution of the sum of three dice and compares it with the sums observed.
 * layoutFor groups the possible sums into bars, bars pairs each group's observed frequency with
 * its probability, and largestGap finds the worst mismatch for summary to put into words. The
 * probabilities come from counting formulas, not from enumerating throws, so their cost does not
 * grow with the range.
 */
#include "arith/sumdistribution.h"

#include "common/conversions.h"

#include <algorithm>
#include <cmath>

namespace SumDistribution {

namespace {
// Ways to write t as an ordered sum of three whole numbers of 0 or more, with room for
// several: C(t + 3, 3), 0 below t = 0.
TripleCount unboundedTriplesUpTo(int64_t t) {
    if (t < 0)
        return 0;
    const TripleCount n = TripleCount(t);
    // The division is exact, since one of three consecutive numbers is a multiple of 3 and at
    // least one is even.
    return (n + 3) * (n + 2) * (n + 1) / 6;
}
} // namespace

TripleCount triplesUpTo(int64_t range, int64_t sum) {
    if (range < 1)
        return 0;
    // Draws of 0 to range − 1, their sum at most t; take away those where one draw passes the
    // range (at least range), add back two, take away three: C(3, k) (−1)^k C(t − k·range + 3, 3).
    const int64_t t = std::min(sum, highestSum(range)) - lowestSum();
    const TripleCount n = unboundedTriplesUpTo(t);
    const TripleCount one = unboundedTriplesUpTo(t - range);
    const TripleCount two = unboundedTriplesUpTo(t - 2 * range);
    const TripleCount three = unboundedTriplesUpTo(t - 3 * range);
    // With range 6 and sum 10, t is 7: 120 − 3 × 4 = 108, half of the 216 throws. Adding before
    // subtracting keeps every partial result at 0 or more, which matters if the count type is
    // unsigned.
    return n + 3 * two - 3 * one - three;
}

TripleCount triplesBetween(int64_t range, int64_t lo, int64_t hi) {
    if (hi < lo)
        return 0;
    // Both ends are included, hence lo − 1 in the part taken away.
    return triplesUpTo(range, hi) - triplesUpTo(range, lo - 1);
}

Layout layoutFor(int64_t range) {
    Layout layout;
    if (range < 1)
        return layout;
    layout.range = range;
    const int64_t sums = highestSum(range) - lowestSum() + 1;
    // Both divisions round up. The first makes bars wide enough to stay within kMaxBars, the
    // second keeps a last, partly filled bar. With a limit of 100, for instance, 298 sums give 3
    // per bar and 100 bars.
    layout.sumsPerBar = (sums + kMaxBars - 1) / kMaxBars;
    layout.bars = int((sums + layout.sumsPerBar - 1) / layout.sumsPerBar);
    return layout;
}

// The counts in seen are per bar, not per sum, so they must have been gathered with this same
// layout.
std::vector<Bar> bars(const Layout& layout, const std::vector<uint64_t>& seen, uint64_t throws) {
    std::vector<Bar> out;
    out.reserve(size_t(layout.bars));
    const TripleCount all =
        TripleCount(layout.range) * TripleCount(layout.range) * TripleCount(layout.range);
    for (int i = 0; i < layout.bars; ++i) {
        const int64_t first = lowestSum() + int64_t(i) * layout.sumsPerBar;
        // The last bar may be narrower than the others, so its end is cut at the highest sum.
        const int64_t last = std::min(highestSum(layout.range), first + layout.sumsPerBar - 1);
        // Bars without a count read as 0, and with no throws the observed frequency is 0 rather
        // than a division by zero.
        const uint64_t count = size_t(i) < seen.size() ? seen[size_t(i)] : 0;
        const TripleCount ways = triplesBetween(layout.range, first, last);
        out.push_back({first, last, throws ? double(count) / double(throws) : 0.0,
                       double(ways) / double(all)});
    }
    return out;
}

Gap largestGap(const std::vector<Bar>& bars) {
    Gap gap;
    for (size_t i = 0; i < bars.size(); ++i) {
        const double d = std::abs(bars[i].observed - bars[i].expected);
        // The strict comparison keeps the first bar of a tie, so summary names the lowest sums
        // concerned.
        if (d > gap.largest) {
            gap.largest = d;
            gap.bar = i;
        }
    }
    return gap;
}

bool namesEachBar(int64_t range) {
    // Up to this many sums, each bar is named under it; beyond, a graduated axis of sums.
    constexpr int64_t kNamedBars = 24;
    // Dice of 1 to 8 give 22 sums, each named; dice of 1 to 9 give 25 and get the axis.
    return highestSum(range) - lowestSum() + 1 <= kNamedBars;
}

// French uses the singular for 0 as well as 1, so the plural starts above 1.
QString summary(uint64_t throws, int64_t range, const std::vector<Bar>& bars) {
    const QString experiment =
        ToText(throws) + (throws > 1 ? QStringLiteral(" lancers") : QStringLiteral(" lancer")) +
        QStringLiteral(" de trois dés de 1 à ") + ToText(range) + QStringLiteral(". ");
    const Gap gap = largestGap(bars);
    if (gap.largest <= 0)
        return experiment +
               QStringLiteral("Les fréquences observées sont exactement les probabilités.");
    const Bar& bar = bars[gap.bar];
    const QString where = bar.firstSum == bar.lastSum
                              ? QStringLiteral("somme ") + ToText(bar.firstSum)
                              : QStringLiteral("sommes ") + ToText(bar.firstSum) +
                                    QStringLiteral(" à ") + ToText(bar.lastSum);
    return experiment +
           QStringLiteral("Plus grand écart entre la fréquence observée et la probabilité : ") +
           ToText(Round(gap.largest, 6)) + QStringLiteral(" (") + where + QStringLiteral(").");
}

// A bar covering sums 3, 4 and 5 is labelled by its two ends, 3–5.
QString barLabel(const Bar& bar) {
    if (bar.firstSum == bar.lastSum)
        return QString::number(bar.firstSum);
    return QString::number(bar.firstSum) + u'–' + QString::number(bar.lastSum);
}

} // namespace SumDistribution
