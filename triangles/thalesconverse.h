#pragma once

#include <QString>
#include <array>
#include <optional>

// The converse of Thales' theorem on the four lengths of one figure. The first figure gives
// the pieces AM, MB, AN and NC; the second the lengths AN, AB, AM and AC from A.
enum class ConverseFigure { First, Second };

// The four lengths of the figure that counts, from the eight boxes as typed (the first figure's
// four, then the second's): the first figure when any of its boxes holds a text, the second
// otherwise; nothing when boxes of both figures hold one (kChooseOneFigure).
struct ConverseLengths {
    ConverseFigure figure;
    std::array<QString, 4> lengths;
};
std::optional<ConverseLengths> countedLengths(const std::array<QString, 8>& boxes);

struct ConverseFractions {
    QString amNumerator, abDenominator, amValue; // AM/AB
    QString anNumerator, acDenominator, anValue; // AN/AC
    bool parallel = false;
};

// The fractions of values, the ratios rounded to 3 decimals; nothing when a length is 0, as
// no ratio can then be formed. Texts that are not numbers are a type mismatch.
//
// The lines are parallel when the two ratios shown agree to three decimals. Where a ratio
// shown is no number ("Non Numérique", "+Infini": values beyond the double range), the ratios
// are compared exactly instead, by cross-multiplication on the numbers typed (AM x AC against
// AN x AB); a length typed as not-a-number or an infinity forms no ratio at all.
std::optional<ConverseFractions> converseFractions(ConverseFigure figure,
                                                   const std::array<QString, 4>& boxes);

inline const QString kParallel = QStringLiteral(
    "AM/AB = AN/AC Donc d'après la réciproque du théorème de thalès les droites (MN) et (BC) "
    "sont parallèles");
inline const QString kNotParallel = QStringLiteral(
    "AM/AB ≠ AN/AC Donc d'après la réciproque du théorème de thalès les droites (MN) et (BC) "
    "ne sont pas parallèles");
inline const QString kZeroLength = QStringLiteral("Une longueur ne peut pas être égale à 0");
