/*
 * Gives the number of decimals a rounding keeps and the French words that name it in the checker's
 * remarks, with a wording of its own for angles.
 */
#include "exercises/answerform.h"

namespace Answers {

int decimalsOf(Rounding rounding) {
    switch (rounding) {
    case Rounding::ToTenth:
        return 1;
    case Rounding::ToHundredth:
        return 2;
    case Rounding::ToThousandth:
        return 3;
    // Exact lands here with ToUnit, so a caller must test for Exact before it relies on the count.
    default:
        return 0;
    }
}

QString roundingPhrase(Rounding rounding, Unit unit) {
    const bool angle = unit == Unit::Degree;
    const QString ofDegree = angle ? QStringLiteral(" de degré") : QString();
    switch (rounding) {
    case Rounding::Exact:
        return {};
    case Rounding::ToUnit:
        return angle ? QStringLiteral("au degré près") : QStringLiteral("à l'unité");
    case Rounding::ToTenth:
        return QStringLiteral("au dixième") + ofDegree;
    case Rounding::ToHundredth:
        return QStringLiteral("au centième") + ofDegree;
    case Rounding::ToThousandth:
        return QStringLiteral("au millième") + ofDegree;
    }
    return {};
}

} // namespace Answers
