#pragma once

#include "common/errors.h"
#include "common/randomgenerator.h"
#include "exercises/exercise.h"

#include <optional>
#include <stdexcept>

// What each window's draw is made of (draws*.cpp), for draws.cpp.
namespace Exercises::Drawing {

// What a window's draw gives; draws.cpp adds the window, the level, the draw and the code.
struct Drawn {
    std::vector<BoxText> boxes;
    QString compute = QStringLiteral("Button1");
    BoxText selection;
    QString question;
    Expected expected;
};

// Data outside a window's rules are drawn again: uniform over the data that keep them. An
// attempt gives nothing when its data break a rule, and a failure of the window's engine is
// such a rule too (the window must compute the answer without a message).
inline constexpr int kMostAttempts = 10000;
template <typename Attempt> Drawn firstValid(Attempt attempt) {
    for (int i = 0; i < kMostAttempts; ++i) {
        try {
            if (std::optional<Drawn> drawn = attempt())
                return *std::move(drawn);
        } catch (const MathError&) {
        }
    }
    throw std::logic_error("no draw keeps the window's rules");
}

// One value of a table indexed by level.
template <typename T, size_t N> const T& atLevel(const T (&table)[N], Level level) {
    static_assert(N == kLevelCount);
    return table[int(level)];
}

Drawn drawGcd(Level level, RandomGenerator& generator);
Drawn drawLcm(Level level, RandomGenerator& generator);
Drawn drawFractions(Level level, RandomGenerator& generator);
Drawn drawPrimality(Level level, RandomGenerator& generator);
Drawn drawRootSimplification(Level level, RandomGenerator& generator);
Drawn drawPythagoras(Level level, RandomGenerator& generator);
Drawn drawPythagorasConverse(Level level, RandomGenerator& generator);
Drawn drawThales(Level level, RandomGenerator& generator);
Drawn drawThalesConverse(Level level, RandomGenerator& generator);
Drawn drawRightTriangle(Level level, RandomGenerator& generator);
Drawn drawGeneralTriangle(Level level, RandomGenerator& generator);
Drawn drawPlane(Level level, RandomGenerator& generator);
Drawn drawShape(Level level, RandomGenerator& generator);
Drawn drawStatistics(Level level, RandomGenerator& generator);

} // namespace Exercises::Drawing
