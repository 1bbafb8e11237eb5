#pragma once

#include "exercises/drawsupport.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the draws of the triangle windows share: lengths in centimetres drawn as whole numbers
// of a level's unit (1 cm, or 0,1 cm for lengths with one decimal), their texts, and the length
// or the yes/no answer the window gives.
namespace Exercises::Drawing {

// The lengths of a level: from low to high whole units of 10^-decimals cm.
struct LengthRange {
    int64_t low, high;
    int decimals;
};

int64_t drawUnits(const LengthRange& range, RandomGenerator& generator);
// "2,5", "3": as a pupil types the length in a box.
QString lengthText(int64_t units, int decimals);
// "AB = 2,5 cm".
QString lengthStatement(const QString& name, const QString& text);
// "a", "a et b", "a, b et c".
QString listed(const QStringList& parts);

// One of the roundings a level asks for, each as often.
Answers::Rounding drawRounding(const std::vector<Answers::Rounding>& roundings,
                               RandomGenerator& generator);
// Whether the window's value (rounded to more decimals than asked) lies on a half of the
// rounding asked: the exact length may then be either side of it, and the window's value
// rounded at school would not be the exact length rounded.
bool onAHalf(const Decimal& windowValue, Answers::Rounding rounding);

// A length in centimetres, the window's value as it writes it, to the rounding asked; the
// windows read the decimal comma.
Expected lengthAnswer(const QString& windowValue, Answers::Rounding rounding);
// "oui" or "non" with no divisor.
Expected verdictAnswer(bool yes);

} // namespace Exercises::Drawing
