/*
 * Turns lengths counted in whole units into the texts and expected answers of the triangle
 * questions. The count stays an integer until lengthText places the comma, so a caller can compare
 * and square lengths before any text exists.
 */
#include "exercises/drawslengths.h"

#include "common/decimal.h"
#include "exercises/answercheck.h"
#include "exercises/answernumbers.h"

#include <string>

namespace Exercises::Drawing {

int64_t drawUnits(const LengthRange& range, RandomGenerator& generator) {
    return generator.between(range.low, range.high);
}

// The comma is placed among the digits, with no division in floating point: 25 units with one
// decimal give 2,5.
QString lengthText(int64_t units, int decimals) {
    return Answers::plainText(
        Decimal::fromDigits(units < 0, std::to_string(std::abs(units)), decimals));
}

QString lengthStatement(const QString& name, const QString& text) {
    return name + QStringLiteral(" = ") + text + QStringLiteral(" cm");
}

QString listed(const QStringList& parts) {
    // With fewer than two parts there is no last pair for " et ", and an empty list gives an empty
    // text.
    if (parts.size() < 2)
        return parts.join(QString());
    return parts.first(parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") +
           parts.last();
}

Answers::Rounding drawRounding(const std::vector<Answers::Rounding>& roundings,
                               RandomGenerator& generator) {
    return roundings[size_t(generator.below(roundings.size()))];
}

bool onAHalf(const Decimal& windowValue, Answers::Rounding rounding) {
    const int decimals = Answers::decimalsOf(rounding);
    const Decimal beyond = windowValue - Answers::cutAt(windowValue, decimals);
    // The half takes the value's sign so that it can equal a negative remainder. To the tenth,
    // 6,25 leaves 0,05 and matches; 6,24 leaves 0,04 and does not.
    const Decimal half = Decimal::fromDigits(windowValue.isNegative(), "5", decimals + 1);
    return beyond == half;
}

Expected lengthAnswer(const QString& windowValue, Answers::Rounding rounding) {
    Expected e;
    e.kind = AnswerKind::Decimal;
    e.exact = windowValue;
    e.rounding = rounding;
    e.unit = Answers::Unit::Centimetre;
    e.mark = Answers::DecimalMark::Comma;
    e.text = Answers::Expected::decimal(ToDecimal(windowValue), rounding, e.unit, e.mark).text();
    return e;
}

Expected verdictAnswer(bool yes) {
    Expected e;
    e.kind = AnswerKind::Verdict;
    e.yes = yes;
    e.text = yes ? QStringLiteral("oui") : QStringLiteral("non");
    return e;
}

} // namespace Exercises::Drawing
