/*
 * Writes random decimal numbers as typed text, reads the value back from a worked line, and builds
 * the answer and wording for the rounding asked. Numbers are drawn as whole steps, so the text
 * comes from integer digits. A caller takes the value with valueAtEnd, rejects it through
 * clearOfHalfStep, then passes it to decimalAnswer.
 */
#include "exercises/drawsmeasures.h"

#include "common/conversions.h"
#include "common/decimal.h"
#include "exercises/answercheck.h"

#include <cmath>

namespace Exercises::Drawing {

QString drawnNumber(RandomGenerator& generator, double low, double high, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Both bounds are included; rounding them absorbs any binary error in the product.
    const int64_t steps = generator.between(std::llround(low * scale), std::llround(high * scale));
    const bool negative = steps < 0;
    QString digits = QString::number(negative ? -steps : steps);
    if (decimals > 0) {
        // Padding keeps a digit before the comma: 5 steps at one decimal become 05, then 0,5.
        digits = digits.rightJustified(decimals + 1, u'0');
        digits.insert(digits.size() - decimals, u',');
        // The comma stops this loop, so 100 steps at one decimal go from 10,0 to 10, never to 1.
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u','))
            digits.chop(1);
    }
    return negative ? u'-' + digits : digits;
}

QString valueAtEnd(const QString& line) {
    const qsizetype equals = line.lastIndexOf(QStringLiteral("= "));
    QString value = (equals < 0 ? line : line.sliced(equals + 2)).trimmed();
    if (value.endsWith(u'°'))
        value.chop(1);
    return value;
}

bool clearOfHalfStep(const QString& exact, Answers::Rounding rounding) {
    if (rounding == Answers::Rounding::Exact)
        return true;
    // To the tenth, 6,24 is 62,4 steps, 0,1 from the half, and passes; 6,248 is 62,48 steps, only
    // 0,02 away, and fails.
    const double steps = std::abs(ToNumber(exact)) * std::pow(10.0, decimalsOf(rounding));
    return std::abs(steps - std::floor(steps) - 0.5) >= 0.05;
}

Expected decimalAnswer(const QString& exact, Answers::Rounding rounding, Answers::Unit unit,
                       Answers::DecimalMark mark) {
    Expected e;
    e.kind = AnswerKind::Decimal;
    e.exact = exact;
    e.rounding = rounding;
    e.unit = unit;
    e.mark = mark;
    e.text = Answers::Expected::decimal(ToDecimal(exact), rounding, unit, mark).text();
    return e;
}

QString roundedPhrase(Answers::Rounding rounding, Answers::Unit unit, bool feminine) {
    const QString phrase = Answers::roundingPhrase(rounding, unit);
    if (unit == Answers::Unit::Degree || phrase.isEmpty())
        return phrase;
    return (feminine ? QStringLiteral("arrondie ") : QStringLiteral("arrondi ")) + phrase;
}

QString withUnit(const QString& value, Answers::Unit unit) {
    const QString symbol = Answers::unitSymbol(unit);
    if (unit == Answers::Unit::Degree || symbol.isEmpty())
        return value + symbol;
    return value + u' ' + symbol;
}

} // namespace Exercises::Drawing
