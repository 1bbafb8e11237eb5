// What the shape window does at each selection and each keystroke: scanning the sheet container
// from its start for the last of 60 sheets, and working out the six results of a figure.
#include "shapes/catalogue.h"
#include "shapes/sheetcontainer.h"

#include <QFile>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>

namespace {

void FindLastOfSixtySheets(benchmark::State& state) {
    std::vector<SheetContainer::Sheet> sheets;
    for (int i = 0; i < 60; ++i)
        sheets.push_back({QStringLiteral("%1sheet").arg(i), QByteArray(1000, 'x')});
    QTemporaryFile file;
    file.open();
    file.write(SheetContainer::packed(sheets));
    file.close();
    for (auto _ : state) {
        QFile container(file.fileName());
        container.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(SheetContainer::findSheet(container, QStringLiteral("59sheet")));
    }
}
BENCHMARK(FindLastOfSixtySheets)->Unit(benchmark::kMicrosecond);

void WorkOutTheDodecahedron(benchmark::State& state) {
    const Figure& dodecahedron = solids()[3];
    const BoxTexts boxes{QStringLiteral("12,5"), QString(), QString()};
    for (auto _ : state)
        workOut(dodecahedron, boxes,
                [](int, const QString& text) { benchmark::DoNotOptimize(text.size()); });
}
BENCHMARK(WorkOutTheDodecahedron)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
