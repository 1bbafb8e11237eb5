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
    default:
        return 0;
    }
}

QString roundingPhrase(Rounding rounding, Unit unit) {
    switch (rounding) {
    case Rounding::Exact:
        return {};
    case Rounding::ToUnit:
        return unit == Unit::Degree ? QStringLiteral("au degré près") : QStringLiteral("à l'unité");
    case Rounding::ToTenth:
        return QStringLiteral("au dixième");
    case Rounding::ToHundredth:
        return QStringLiteral("au centième");
    case Rounding::ToThousandth:
        return QStringLiteral("au millième");
    }
    return {};
}

} // namespace Answers
