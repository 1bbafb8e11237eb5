#pragma once

#include "exercises/exercise.h"

#include <QString>
#include <cstdint>
#include <optional>

// The short code of an exercise, "7K2FQ": four characters for the window, the level and the
// draw, and a check character, from 31 characters without look-alikes (no 0, O, 1, I or L).
// Every change of one character, and every exchange of two different characters, makes a code
// that is refused.
namespace Exercises {

inline constexpr int kCodeLength = 5;
inline constexpr char kCodeAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// The windows a code can name (their numbers in the exercise windows' table), and the draws
// of each window and level: as many as four characters hold.
inline constexpr int kCodeWindows = 16;
inline constexpr uint32_t kDrawsPerLevel = 19240;

struct ExerciseId {
    int window = 0; // its number in the exercise windows' table
    Level level = Level::Easy;
    uint32_t draw = 0; // below kDrawsPerLevel

    bool operator==(const ExerciseId&) const = default;
};

// window below kCodeWindows, draw below kDrawsPerLevel.
QString codeOf(const ExerciseId& id);

struct CodeReading {
    std::optional<ExerciseId> id;
    // Why the text is no code, in French, for the pupil; empty when it is one.
    QString problem;
};
// The code as a pupil types it: small letters, blanks and hyphens are accepted.
CodeReading readCode(const QString& typed);

// A code that is well formed but names no window that has exercises.
QString unknownExerciseMessage(const QString& code);

} // namespace Exercises
