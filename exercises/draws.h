#pragma once

#include "exercises/exercise.h"
#include "exercises/exercisecode.h"

#include <QString>
#include <QStringList>
#include <optional>

// The exercises of the windows: each window's draw, its number in the codes, and the exercise
// of a code.
namespace Exercises {

// The windows that have exercises, in the order of their numbers in the codes: a new one is
// added at the end, so that no code given out ever names another exercise.
QStringList exerciseWindows();
bool hasExercises(const QString& window);

// The exercise of a draw of the window (one of exerciseWindows()) at the level: the same on
// every computer, since the draw seeds the program's own generator.
Exercise drawExercise(const QString& window, Level level, uint32_t draw);
// A new draw for "Exercice suivant", from the clock.
uint32_t freshDraw();

struct Opening {
    std::optional<Exercise> exercise;
    // Why the code opens nothing, for the pupil; empty when it opens an exercise.
    QString problem;
};
// The exercise of a code as a pupil types it, or why it is none.
Opening openCode(const QString& typed);

} // namespace Exercises
