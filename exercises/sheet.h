#pragma once

#include "exercises/exercise.h"
#include "exercises/sheetcode.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// A sheet of exercises for a class: for each window that has exercises a number of questions
// and a level, in one to six versions (A, B, C…) that ask the same kinds of question with
// other data, so that neighbours cannot copy and every version is as hard as the others.
namespace Exercises {

struct WindowQuestions {
    QString window;    // the window's class name, one of exerciseWindows()
    int questions = 0; // 0 to kMostQuestionsPerWindow
    Level level = Level::Easy;
};

struct SheetChoices {
    std::vector<WindowQuestions> windows; // any order, each window at most once
    int versions = 1;                     // 1 to kMostVersions
    // Printed on the sheet, not part of its code.
    QString title = QStringLiteral("Contrôle de mathématiques");
    QString classAndDate;
};

// Why the choices make no sheet, in French; empty when they make one.
QString choicesProblem(const SheetChoices& choices);

// The choices a code holds, every window of exerciseWindows() listed, with the title's default.
// Throws std::invalid_argument for a window the program does not have.
SheetChoices choicesOf(const SheetId& id);

struct SheetVersion {
    QChar letter; // 'A'
    // Window by window in the order of exerciseWindows(), then in the order drawn.
    std::vector<Exercise> exercises;
};

struct Sheet {
    SheetChoices choices;
    uint32_t seed = 0;
    QString code; // "3QX9MT7KB", without a version letter
    std::vector<SheetVersion> versions;
    // The exercises of versions B, C… whose kind of question no draw matched (within
    // kMostCaseAttempts): they are of the same window and level, another kind of question.
    int unmatchedKinds = 0;
    // The window and level whose different exercises ran out (none of kMostCaseAttempts draws
    // was new to the sheet): then the sheet has no versions. Ten questions in six versions ask
    // for sixty, and some windows have fewer at Facile (the primes, the roots).
    std::optional<SheetWindow> exhausted;
};

// What makes two exercises the same kind of question: the window, the level, the question
// with its numbers left out ("Calcule #/# + #/#."), the row chosen in a list, the kind of
// answer, its rounding and unit, and for a yes/no question the answer itself.
QString questionKind(const Exercise& exercise);

// The draws tried for an exercise of version B, C… of the kind of version A's before another
// kind is taken, and for an exercise not yet on the sheet.
inline constexpr int kMostCaseAttempts = 4000;

// The sheet of the choices (choicesProblem empty) and a seed (below kSheetSeeds): the same on
// every computer. No exercise is on it twice (the same code or the same question). Throws
// std::invalid_argument for choices that make no sheet.
Sheet composeSheet(const SheetChoices& choices, uint32_t seed);
// The sheet of a code, its title the default.
Sheet composeSheet(const SheetId& id);
// A new seed, from the clock.
uint32_t freshSheetSeed();

} // namespace Exercises
