// The costly arithmetic of the school windows: the list of the primes up to a million, the
// test of a 12-digit prime, and the dice experiment at its largest count, each with the list
// model the window shows it through.
#include "arith/diceexperiment.h"
#include "arith/numberlistmodel.h"
#include "arith/primes.h"
#include "arith/throwlistmodel.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ListPrimesUpToAMillion(benchmark::State& state) {
    for (auto _ : state) {
        NumberListModel list;
        const Primes::ListingPlan plan =
            Primes::planListing(QStringLiteral("0"), QStringLiteral("1000000"));
        list.append(Primes::primesBetween(plan.from, plan.to));
        benchmark::DoNotOptimize(list.rowCount());
    }
}
BENCHMARK(BM_ListPrimesUpToAMillion)->Unit(benchmark::kMillisecond);

void BM_TestATwelveDigitPrime(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Primes::primality(QStringLiteral("999999999989")));
}
BENCHMARK(BM_TestATwelveDigitPrime)->Unit(benchmark::kMillisecond);

void BM_ThrowDice999999Times(benchmark::State& state) {
    for (auto _ : state) {
        ThrowListModel lists[] = {ThrowListModel(ThrowListModel::Column::First),
                                  ThrowListModel(ThrowListModel::Column::Second),
                                  ThrowListModel(ThrowListModel::Column::Third),
                                  ThrowListModel(ThrowListModel::Column::Sum)};
        const DiceExperiment::Plan plan = DiceExperiment::plan(QStringLiteral("999999"));
        auto draws = std::make_shared<const DiceExperiment::Draws>(DiceExperiment::throwDice(
            plan.throws, DiceExperiment::highestFace(QStringLiteral("6")), 20261220));
        const DiceExperiment::Means means = DiceExperiment::means(*draws);
        for (ThrowListModel& list : lists)
            list.show(draws);
        benchmark::DoNotOptimize(means.sums);
    }
}
BENCHMARK(BM_ThrowDice999999Times)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
