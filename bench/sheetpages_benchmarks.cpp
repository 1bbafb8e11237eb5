// A sheet of 6 versions × 20 questions with figures, from its code to the written PDF: the
// sheet composed, every exercise loaded into its hidden window for its figure and again for
// its correction, the pages laid out and painted, the file written safely. Offscreen, with the
// program's window catalogue. The size of the file is the counter `bytes`.
#include "app/windowcatalogue.h"
#include "exercises/sheet.h"
#include "exercises/sheetpages.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_SheetFromCodeToPdf(benchmark::State& state) {
    using Exercises::Level;
    const auto level = Level(state.range(0));
    Exercises::SheetChoices choices;
    choices.versions = Exercises::kMostVersions;
    choices.windows = {{QStringLiteral("Form4"), 4, level},  {QStringLiteral("Form5"), 3, level},
                       {QStringLiteral("Form8"), 3, level},  {QStringLiteral("Form2"), 3, level},
                       {QStringLiteral("Form12"), 3, level}, {QStringLiteral("Form13"), 2, level},
                       {QStringLiteral("Form11"), 2, level}};
    state.SetLabel(Exercises::levelName(level).toStdString());
    const QString code = Exercises::composeSheet(choices, 1234).code;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("feuille.pdf"));
    for (auto _ : state) {
        const Exercises::Sheet sheet = Exercises::composeSheet(*Exercises::readSheetCode(code).id);
        if (!SheetPages::writePdf(sheet, file).written)
            state.SkipWithError("the PDF was not written");
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_SheetFromCodeToPdf)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installWindowCatalogue();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
