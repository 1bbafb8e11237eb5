#pragma once

#include "exercises/answerform.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// An exercise of a window: the data drawn, put in the window's boxes as a pupil would type
// them, the question, and the answer the window's own computation gives.
namespace Exercises {

// The level decides the size of the numbers, whether they may be negative, and which cases of
// the window are drawn.
enum class Level { Easy, Medium, Hard };
inline constexpr Level kLevels[] = {Level::Easy, Level::Medium, Level::Hard};
inline constexpr int kLevelCount = 3;

// "Facile", "Moyen", "Difficile".
QString levelName(Level level);
std::optional<Level> levelNamed(const QString& name);

enum class AnswerKind {
    WholeNumber, // the GCD, the LCM
    Fraction,    // irreducible, or a whole number when its denominator is 1
    SquareRoot,  // a√b
    YesNo,       // and, for "non", a divisor
    Decimal,     // a length, an angle, an area… to the rounding the question states
    Point,       // a point's or a vector's coordinates
    Verdict,     // a yes/no question with no divisor ("Le triangle ABC est-il rectangle ?")
};

struct Expected {
    AnswerKind kind = AnswerKind::WholeNumber;
    // As the window writes it: "21", "19/12", "-5/6", "3", "6√2", "oui", "non".
    QString text;
    // A fraction: its terms as the window writes them, the denominator "1" for a whole number.
    QString numerator, denominator;
    // A square root a√b: a and b.
    QString factor, radicand;
    // A yes/no question (is the number prime?); for "non" the divisor the window's test stops
    // at, its smallest; any divisor other than 1 and the number itself answers as well.
    bool yes = false;
    QString divisor;
    // A decimal value: its exact value as the window's computation gives it (before the
    // rounding the question asks), the rounding and the unit (answerform.h); a point: its
    // two coordinates, exact.
    QString exact;
    Answers::Rounding rounding = Answers::Rounding::Exact;
    Answers::Unit unit = Answers::Unit::None;
    // Where the window reads its boxes with a point (Val) rather than the decimal comma.
    Answers::DecimalMark mark = Answers::DecimalMark::Comma;
    QString x, y;
};

// A text for one of the window's boxes, by the box's object name.
struct BoxText {
    QString box;
    QString text;

    bool operator==(const BoxText&) const = default;
};

struct Exercise {
    QString window; // the window's class name, "Form6"
    Level level = Level::Easy;
    uint32_t draw = 0; // which exercise of the window and level: with them, the generator's seed
    QString code;      // "7K2FQ": the window, the level and the draw
    std::vector<BoxText> boxes;
    // What computes once the boxes are filled: the button the pupil would press ("Button1"),
    // none where typing computes (the shape window); a row to choose first in a list, or a
    // choice to make.
    QString compute;
    // {list's name, row as text}; {choice button's name, empty text}, the button checked (the
    // statistics window's series or table); or empty.
    BoxText selection;
    QString question;  // "Calcule le PGCD de 1071 et 462."
    Expected expected;
};

} // namespace Exercises
