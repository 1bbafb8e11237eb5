// One draw of an exercise, for each window and level: the generator, the draws its rules
// refuse, and the window's engine computing the answer. The next exercise must come at once.
#include "exercises/draws.h"
#include "exercises/sheet.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawAnExercise(benchmark::State& state) {
    const QString window = Exercises::exerciseWindows().at(state.range(0));
    const auto level = Exercises::Level(state.range(1));
    state.SetLabel(window.toStdString() + " " + Exercises::levelName(level).toStdString());
    uint32_t draw = 0;
    // A different draw each time: the draws refused vary from one to the next.
    for (auto _ : state) {
        benchmark::DoNotOptimize(Exercises::drawExercise(window, level, draw));
        draw = (draw + 1) % Exercises::kDrawsPerLevel;
    }
}
BENCHMARK(BM_DrawAnExercise)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(Exercises::exerciseWindows().size()) - 1, 1),
                   {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// From the code a pupil types to the exercise.
void BM_OpenACode(benchmark::State& state) {
    const QString code =
        Exercises::drawExercise(QStringLiteral("Form11"), Exercises::Level::Hard, 1234).code;
    for (auto _ : state)
        benchmark::DoNotOptimize(Exercises::openCode(code));
}
BENCHMARK(BM_OpenACode)->Unit(benchmark::kMicrosecond);

// A sheet of 6 versions × 20 questions, from its code to every version's exercises: the draws,
// those already on the sheet drawn again, and versions B to F matching version A's kinds of
// question. The level is the benchmark's argument.
void BM_ComposeASheet(benchmark::State& state) {
    using Exercises::Level;
    const auto level = Level(state.range(0));
    Exercises::SheetChoices choices;
    choices.versions = Exercises::kMostVersions;
    choices.windows = {{QStringLiteral("Form6"), 3, level}, {QStringLiteral("Form11"), 5, level},
                       {QStringLiteral("Form4"), 3, level}, {QStringLiteral("Form5"), 3, level},
                       {QStringLiteral("Form8"), 3, level}, {QStringLiteral("Form2"), 3, level}};
    state.SetLabel(Exercises::levelName(level).toStdString());
    const QString code = Exercises::composeSheet(choices, 1234).code;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Exercises::composeSheet(*Exercises::readSheetCode(code).id).versions);
}
BENCHMARK(BM_ComposeASheet)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
