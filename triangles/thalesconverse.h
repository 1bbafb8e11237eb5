#pragma once

#include <QString>
#include <array>
#include <optional>

// The converse of Thales' theorem on the four lengths of one figure. The first figure gives
// the pieces AM, MB, AN and NC; the second the lengths AN, AB, AM and AC from A.
enum class ConverseFigure { First, Second };

struct ConverseFractions {
    QString amNumerator, abDenominator, amValue; // AM/AB
    QString anNumerator, acDenominator, anValue; // AN/AC
};

// The fractions of values, the ratios rounded to 3 decimals; nothing when a length is 0, as
// no ratio can then be formed. Texts that are not numbers are a type mismatch.
std::optional<ConverseFractions> converseFractions(ConverseFigure figure,
                                                   const std::array<QString, 4>& boxes);

inline const QString kParallel = QStringLiteral(
    "AM/AB = AN/AC Donc d'après la réciproque du théorème de thalès les droites (MN) et (BC) "
    "sont parallèles");
inline const QString kNotParallel = QStringLiteral(
    "AM/AB ≠ AN/AC Donc d'après la réciproque du théorème de thalès les droites (MN) et (BC) "
    "ne sont pas parallèles");
inline const QString kZeroLength = QStringLiteral("Une longueur ne peut pas être égale à 0");
