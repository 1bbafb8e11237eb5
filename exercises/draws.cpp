/*
 * Turns a window, level and draw number, or a typed code, into a complete exercise. Both routes
 * end in exerciseOf, which seeds a generator from the three numbers and hands it to the window's
 * draw function, so the same id replays the same exercise. A row's place in kWindows enters the
 * seed as well as the code, so moving a row changes both.
 */
#include "exercises/draws.h"

#include "common/randomgenerator.h"
#include "exercises/drawsupport.h"

#include <stdexcept>

namespace Exercises {

namespace {

using namespace Drawing;

struct ExerciseWindow {
    const char* className;
    Drawn (*draw)(Level, RandomGenerator&);
};

// A window's number in the codes is its place here: new windows go at the end.
constexpr ExerciseWindow kWindows[] = {
    {"Form6", drawGcd},
    {"Form7", drawLcm},
    {"Form11", drawFractions},
    {"Form14", drawPrimality},
    {"Form18", drawRootSimplification},
    {"Form4", drawPythagoras},
    {"Form9", drawPythagorasConverse},
    {"Form5", drawThales},
    {"Form10", drawThalesConverse},
    {"Form13", drawRightTriangle},
    {"Form12", drawGeneralTriangle},
    {"Form8", drawPlane},
    {"Form2", drawShape},
    {"Form20", drawStatistics},
};
static_assert(std::size(kWindows) <= size_t(kCodeWindows));

int numberOf(const QString& window) {
    for (size_t i = 0; i < std::size(kWindows); ++i)
        if (window == QLatin1String(kWindows[i].className))
            return int(i);
    return -1;
}

// Every window and level has its own sequence of draws.
uint64_t seedOf(const ExerciseId& id) {
    // The draw fills the low 32 bits, and the window times kLevelCount plus the level sits above
    // them, so two ids cannot share a seed while the level stays below kLevelCount.
    return (uint64_t(id.window) * kLevelCount + uint64_t(id.level)) << 32 | id.draw;
}

Exercise exerciseOf(const ExerciseId& id) {
    RandomGenerator generator(seedOf(id));
    Drawn drawn = kWindows[size_t(id.window)].draw(id.level, generator);
    Exercise e;
    e.window = QLatin1String(kWindows[size_t(id.window)].className);
    e.level = id.level;
    e.draw = id.draw;
    e.code = codeOf(id);
    e.boxes = std::move(drawn.boxes);
    e.compute = std::move(drawn.compute);
    e.selection = std::move(drawn.selection);
    e.question = std::move(drawn.question);
    e.expected = std::move(drawn.expected);
    return e;
}

} // namespace

QStringList exerciseWindows() {
    QStringList names;
    for (const ExerciseWindow& w : kWindows)
        names << QLatin1String(w.className);
    return names;
}

bool hasExercises(const QString& window) {
    return numberOf(window) >= 0;
}

Exercise drawExercise(const QString& window, Level level, uint32_t draw) {
    const int number = numberOf(window);
    if (number < 0 || draw >= kDrawsPerLevel)
        throw std::invalid_argument("no such exercise");
    return exerciseOf({number, level, draw});
}

uint32_t freshDraw() {
    // below stays under kDrawsPerLevel, so the result passes the range check in drawExercise.
    return uint32_t(RandomGenerator(clockSeed()).below(kDrawsPerLevel));
}

Opening openCode(const QString& typed) {
    const CodeReading reading = readCode(typed);
    if (!reading.id)
        return {std::nullopt, reading.problem};
    // The codes may have room for more windows than kWindows has rows, so a readable code can
    // still name no window. This test must come before exerciseOf, which indexes the table without
    // checking.
    if (size_t(reading.id->window) >= std::size(kWindows))
        return {std::nullopt, unknownExerciseMessage(codeOf(*reading.id))};
    return {exerciseOf(*reading.id), QString()};
}

} // namespace Exercises
