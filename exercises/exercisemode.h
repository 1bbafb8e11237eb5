#pragma once

#include "exercises/exercise.h"

#include <QString>
#include <optional>

class QWidget;

// "S'entraîner": a window that has exercises (exercises/draws.h) turns into one. Its boxes
// hold the data of an exercise, read-only; a strip under its picture states the question
// with its code, takes the pupil's answer and checks it ("Vérifier"). The window's own
// computation runs on the data, held back in its solution record (toolkit/solution.h), and
// shows once the answer is checked: it is the correction. "Exercice suivant" draws another,
// the level ("Facile", "Moyen", "Difficile") is chosen in the menu and remembered, a score
// counts the exercises since the window opened, "Ouvrir un exercice…" takes a code. Leaving
// the mode ("S'entraîner" again, or Escape) gives the window back as it was.
namespace ExerciseMode {

inline const QString kLevelKey = QStringLiteral("Exercises/Level");
// The strip under the picture that holds the question, the answer and the verdict.
inline const QString kPanelName = QStringLiteral("ExercisePanel");

// Gives the window its commands ("S'entraîner" F7, "Exercice suivant" F8, "Ouvrir un
// exercice…", the three levels) and its strip.
void enable(QWidget* window);
bool isEnabled(const QWidget* window);

// What the window's exercise says, for the driver and the tests.
struct State {
    bool on = false;
    QString code, level, question;
    // Before a check: empty; then "juste", "presque", "faux" or "illisible".
    QString verdict;
    // The answer as the window writes it, once checked (not before).
    QString expected;
    int right = 0, done = 0;
};
State stateOf(const QWidget* window);

// The mode on, with a new exercise at this level (the remembered one when none is given).
void start(QWidget* window, std::optional<Exercises::Level> level = std::nullopt);
// The mode on, with the exercise of a code; false (and a message) when it is none of this
// window's.
bool open(QWidget* window, const QString& code);
// Types the pupil's answer (for two texts, a tab between them), then "Vérifier".
void answer(QWidget* window, const QString& text);
void check(QWidget* window);
void leave(QWidget* window);

} // namespace ExerciseMode
