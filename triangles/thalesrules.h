#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// The six lengths of a Thales configuration, in the order of the proportion
// AM/AB = AN/AC = MN/BC.
enum class Length { AM, AB, AN, AC, MN, BC };
inline constexpr int kLengthCount = 6;
QString lengthName(Length length);

// Triangle ABC with M on [AB] and N on [AC], or the crossed figure with M and N beyond A.
enum class ThalesFigure { First, Second };

// The typed texts of the six lengths of one figure, empty when not given.
using LengthTexts = std::array<QString, kLengthCount>;

inline const QString kThreeOrFour = QStringLiteral("Il faut remplire soit 3 cases ou 4 cases");

// Which boxes count, from the texts typed in the two figures: a box counts when its text is not
// empty, and the lengths of one figure only, three or four of them, can be worked out.
struct CountedBoxes {
    enum class Verdict {
        BothFigures, // boxes of the two figures typed in: kChooseOneFigure, before anything else
        None,        // nothing typed: nothing to work out
        WrongCount,  // one figure, but not three or four lengths: kThreeOrFour
        Lengths,     // three or four lengths of the figure
    };
    Verdict verdict = Verdict::None;
    ThalesFigure figure = ThalesFigure::First;
    LengthTexts given; // with Lengths: the figure's texts, empty where not given
};
CountedBoxes countedBoxes(const LengthTexts& first, const LengthTexts& second);

// What one rule writes: a result line (1 to 3) with its text and value, and the box of a
// computed length when the rule computes one.
struct ThalesWrite {
    int line;
    QString text; // the formula, followed by the value
    QString value;
    std::optional<Length> box;
};

// Applies every rule whose lengths are all given, in table order, and hands each write over as
// soon as it is computed: a text that is not a number stops the run (type mismatch) with the
// earlier writes already done.
void applyThalesRules(const LengthTexts& given, ThalesFigure figure,
                      const std::function<void(const ThalesWrite&)>& write);

// The value a formula text spells between its first and its last "=": lengths joined by
// "x", "/", "+" and "-", evaluated left to right in doubles, rounded to 3 decimals.
QString spelledValue(const QString& formula, const LengthTexts& given);
