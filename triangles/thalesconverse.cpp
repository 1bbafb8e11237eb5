/*
 * Decides from four typed lengths whether two lines are parallel. countedLengths picks the one
 * figure whose boxes hold text and packs its four texts in the order converseFractions expects.
 * converseFractions turns them into two rounded ratios, with the texts to display, and sets the
 * verdict by comparing those ratios. Only when a ratio is not finite does it hand the typed texts
 * to exactlyProportional.
 */
#include "triangles/thalesconverse.h"

#include "common/conversions.h"
#include "triangles/exactdecimal.h"

#include <algorithm>
#include <cmath>

namespace {

// AM/AB = AN/AC on the typed numbers: AM x AC = AN x AB, with neither AB nor AC zero. The first
// figure gives AB = AM + MB and AC = AN + NC, where it reduces to AM x NC = AN x MB.
bool exactlyProportional(ConverseFigure figure, const std::array<QString, 4>& boxes) {
    std::array<ExactDecimal, 4> v;
    for (size_t i = 0; i < v.size(); ++i) {
        const std::optional<ExactDecimal> x = exactDecimal(boxes[i]);
        if (!x)
            return false;
        v[i] = *x;
    }
    if (figure == ConverseFigure::First) {
        // AM x (AN + NC) = AN x (AM + MB) has AM x AN on both sides, so it cancels: 2, 3, 4, 6
        // gives 2 x 6 = 4 x 3, proportional.
        const ExactDecimal &am = v[0], &mb = v[1], &an = v[2], &nc = v[3];
        // A sum of zero is a denominator of zero.
        if (mb == exactNegation(am) || nc == exactNegation(an))
            return false;
        return exactProduct(am, nc) == exactProduct(an, mb);
    }
    // converseFractions has already turned zero lengths away, so neither denominator is tested
    // again.
    const ExactDecimal &an = v[0], &ab = v[1], &am = v[2], &ac = v[3];
    return exactProduct(am, ac) == exactProduct(an, ab);
}

} // namespace

std::optional<ConverseLengths> countedLengths(const std::array<QString, 8>& boxes) {
    const auto filled = [&boxes](size_t from) {
        return std::any_of(boxes.begin() + from, boxes.begin() + from + 4,
                           [](const QString& text) { return !text.isEmpty(); });
    };
    if (filled(0) && filled(4))
        return std::nullopt;
    // With all eight boxes empty this falls to the second figure, with four empty texts.
    const size_t from = filled(0) ? 0 : 4;
    return ConverseLengths{from == 0 ? ConverseFigure::First : ConverseFigure::Second,
                           {boxes[from], boxes[from + 1], boxes[from + 2], boxes[from + 3]}};
}

std::optional<ConverseFractions> converseFractions(ConverseFigure figure,
                                                   const std::array<QString, 4>& boxes) {
    std::array<double, 4> v{};
    // All four texts are read before the zero test, so a text that is no number fails even when
    // another length is 0.
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = ToNumber(boxes[i]);
    for (double x : v)
        if (x == 0)
            return std::nullopt;

    double amRatio = 0, anRatio = 0;
    ConverseFractions f;
    if (figure == ConverseFigure::First) {
        // The zero test saw the pieces, not their sums: 2 and -2 pass it and then divide by zero
        // here, which leaves the verdict to exactlyProportional.
        const double am = v[0], mb = v[1], an = v[2], nc = v[3];
        amRatio = Round(am / (am + mb), 3);
        anRatio = Round(an / (an + nc), 3);
        f = {boxes[0], ToText(am + mb), ToText(amRatio),
             boxes[2], ToText(an + nc), ToText(anRatio)};
    } else {
        const double an = v[0], ab = v[1], am = v[2], ac = v[3];
        amRatio = Round(am / ab, 3);
        anRatio = Round(an / ac, 3);
        f = {boxes[2], boxes[1], ToText(amRatio), boxes[0], boxes[3], ToText(anRatio)};
    }
    // Comparing the rounded texts makes 1/3 and 333/1000 count as equal, since both show three 3s
    // after the decimal mark.
    f.parallel = std::isfinite(amRatio) && std::isfinite(anRatio)
                     ? f.amValue == f.anValue
                     : exactlyProportional(figure, boxes);
    return f;
}
