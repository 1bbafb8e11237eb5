#pragma once

#include <QString>
#include <array>
#include <functional>

// Pythagoras' theorem in triangle ABC right-angled at B: two sides give the third. AC is the
// hypotenuse.
enum class Side { AB, BC, AC };
inline constexpr int kSideCount = 3;

// The texts of the three boxes as typed, by side.
using SideTexts = std::array<QString, kSideCount>;

inline constexpr int kWorkingLineCount = 4;

// What the window shows, handed over in the order it is worked out.
struct TheoremOutput {
    // "0" into the box of a leg left empty beside a given hypotenuse; it stays, so the pupil
    // sees which sides were taken as missing.
    std::function<void(Side, const QString&)> zero;
    // Line 1 to 4 of the working.
    std::function<void(int line, const QString&)> line;
    // The side found, rounded to 4 decimals, into its box.
    std::function<void(Side, const QString&)> found;
    // Line 4 again, beside the picture's sentence.
    std::function<void(const QString&)> result;
    std::function<void(const QString&)> message;
};

inline const QString kHypotenuseTooShort =
    QStringLiteral("L'hypoténuse ne peut pas être le côté le plus petit");
inline const QString kFillTwoBoxes = QStringLiteral("Veuillez remplire deux cases");

// A side is given when its text is not empty. With the hypotenuse given, the empty legs get
// "0" and a hypotenuse shorter than a leg is refused (equal values pass: a flat triangle is
// still worked out); three sides given are refused; two give the third, one or none nothing.
// A text that is not a number raises the type mismatch, a number beyond the double range the
// overflow, with the zeros already written. A negative difference of squares (negative typed
// values) shows the not-a-number text.
void workOutTheorem(const SideTexts& typed, const TheoremOutput& output);
