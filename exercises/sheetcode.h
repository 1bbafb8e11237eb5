#pragma once

#include "exercises/exercise.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The code of a sheet, "Feuille 3QX9MT7KB": what makes the same sheet again on any computer.
// It holds the number of versions, the seed, which windows ask questions and, for each of them,
// the number of questions and the level; not the title nor the line for the class and the
// date. The characters are the exercise codes' (no 0, O, 1, I or L), the last one a check
// character: every change of one character, and every exchange of two different characters,
// makes a code that is refused. Nine characters for one window, about one more per window.
namespace Exercises {

inline constexpr int kMostQuestionsPerWindow = 10;
inline constexpr int kMostVersions = 6;
// The seeds a code can hold, for the same choices.
inline constexpr uint32_t kSheetSeeds = 31 * 31 * 31;

// A window's share of the sheet, by the window's number in exerciseWindows().
struct SheetWindow {
    int window = 0;
    int questions = 0; // 1 to kMostQuestionsPerWindow
    Level level = Level::Easy;

    bool operator==(const SheetWindow&) const = default;
};

// What a sheet code holds.
struct SheetId {
    std::vector<SheetWindow> windows; // by increasing window number, none twice
    int versions = 1;                 // 1 to kMostVersions
    uint32_t seed = 0;                // below kSheetSeeds

    bool operator==(const SheetId&) const = default;
};

// The id must keep the ranges above, with at least one window.
QString sheetCodeOf(const SheetId& id);

struct SheetCodeReading {
    std::optional<SheetId> id;
    // The version a code typed from a page footer names ("3QX9MT7KB-A"): 0 for A.
    std::optional<int> version;
    // Why the text is no sheet code, in French; empty when it is one.
    QString problem;
};
// The code as it is typed: small letters and blanks are accepted, hyphens too, and a version
// letter after a hyphen at the end.
SheetCodeReading readSheetCode(const QString& typed);

// "A" for the first version.
QChar versionLetter(int version);
// "Feuille 3QX9MT7KB-A, page 2/4": page counts from 1.
QString sheetFooter(const QString& code, int version, int page, int pages);

} // namespace Exercises
