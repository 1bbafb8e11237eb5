// Showing a formula sheet in a shown text box: the long sheets whose run-by-run layout once took
// minutes, to be read and laid out once.
#include "shapes/rtfreader.h"

#include <QApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// The words follow each other without a separator, so each must begin with its own backslash: \par
// taken twice gives {\rtf1 \par\par}.
QByteArray sheetOf(const QByteArray& word, int count) {
    QByteArray rtf = "{\\rtf1 ";
    for (int i = 0; i < count; ++i)
        rtf += word;
    return rtf + '}';
}

void ShowSheet(benchmark::State& state, const QByteArray& word) {
    QTextEdit box;
    box.resize(400, 300);
    box.show();
    const QByteArray rtf = sheetOf(word, int(state.range(0)));
    for (auto _ : state) {
        RtfReader::read(rtf, *box.document());
        // Handles the layout and paint events still pending after the read, so their cost falls
        // within the pass that caused them.
        QApplication::processEvents();
    }
    // Complexity() fits the times against this count. Sizes grow fourfold, so linear work takes
    // about 4 times as long at each step, quadratic work 16 times.
    state.SetComplexityN(state.range(0));
}

BENCHMARK_CAPTURE(ShowSheet, runs, QByteArray("\\b0 x"))
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowSheet, tabs, QByteArray("\\tab"))
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowSheet, paragraphs, QByteArray("\\par"))
    ->Arg(3000)
    ->Arg(12000)
    ->Arg(48000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which chooses its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
