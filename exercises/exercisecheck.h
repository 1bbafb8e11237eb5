#pragma once

#include "exercises/answercheck.h"
#include "exercises/exercise.h"

// An exercise's answer as the checker reads it: its kind, its exact value, the rounding and
// the unit the question asks.
namespace Exercises {

Answers::Expected checkedAnswer(const Exercise& exercise);
// The pupil's answer to the exercise, read and checked.
Answers::Verdict checkAnswer(const Exercise& exercise, const QString& typed);

} // namespace Exercises
