// The statistics window's work on its longest series: 10 000 values pasted, read, sorted and
// worked out into every line and table column, as one press of "Calculer"; and the same series
// given as a table of 20 values and their counts.
#include "statistics/seriesworking.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

Statistics::WorkingOutput countedOutput(size_t& handed) {
    Statistics::WorkingOutput o;
    o.sortedSeries = [&](const Statistics::LongLine& l) { handed += size_t(l.whole.size()); };
    o.mean = o.sortedSeries;
    o.totalCount = [&](const QString& t) { handed += size_t(t.size()); };
    o.median = o.range = o.totalCount;
    o.table = [&](const std::vector<Statistics::TableColumn>& c, const Statistics::TableColumn&) {
        handed += c.size();
    };
    o.charts = [&](const std::vector<Statistics::ChartValue>& c) { handed += c.size(); };
    return o;
}

void BM_WorkOutTenThousandPastedValues(benchmark::State& state) {
    std::mt19937_64 random(2027);
    QStringList values;
    for (int i = 0; i < Statistics::kMostValues; ++i)
        values << QString::number(int(random() % 200000) - 100000) + u',' +
                      QString::number(int(random() % 100));
    const QString pasted = values.join(u'\n');
    for (auto _ : state) {
        size_t handed = 0;
        Statistics::workOutSeries(pasted, countedOutput(handed));
        benchmark::DoNotOptimize(handed);
    }
}
BENCHMARK(BM_WorkOutTenThousandPastedValues)->Unit(benchmark::kMillisecond);

void BM_WorkOutATableOfTenThousandValues(benchmark::State& state) {
    QStringList values, counts;
    for (int i = 0; i < Statistics::kMostTableColumns; ++i) {
        values << QString::number(i * 3 - 20) + QStringLiteral(",5");
        counts << QString::number(Statistics::kMostValues / Statistics::kMostTableColumns);
    }
    for (auto _ : state) {
        size_t handed = 0;
        Statistics::workOutTable(values, counts, countedOutput(handed));
        benchmark::DoNotOptimize(handed);
    }
}
BENCHMARK(BM_WorkOutATableOfTenThousandValues)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
