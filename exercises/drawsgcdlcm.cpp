#include "arith/gcdsteps.h"
#include "arith/lcmsteps.h"
#include "common/conversions.h"
#include "exercises/drawsupport.h"

#include <numeric>

// The GCD and LCM windows: two whole numbers, a common factor times two cofactors prime to
// each other, so that the level sets the size of the answer as well as of the data.
namespace Exercises::Drawing {

namespace {

struct Ranges {
    int64_t factorLow, factorHigh; // the common factor
    int64_t partLow, partHigh;     // each cofactor
};

struct Pair {
    int64_t smaller, larger;
};

// Two different cofactors prime to each other, and the common factor: uniform over these.
std::optional<Pair> drawPair(const Ranges& r, RandomGenerator& generator) {
    const int64_t factor = generator.between(r.factorLow, r.factorHigh);
    int64_t p = generator.between(r.partLow, r.partHigh);
    int64_t q = generator.between(r.partLow, r.partHigh);
    if (p == q || std::gcd(p, q) != 1)
        return std::nullopt;
    if (p > q)
        std::swap(p, q);
    return Pair{factor * p, factor * q};
}

bool isWholeNumberText(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

} // namespace

// Facile: two numbers up to 90; Moyen: up to 900; Difficile: up to 14 850, the GCD 1 too.
constexpr Ranges kGcdRanges[] = {{2, 9, 1, 10}, {2, 30, 1, 30}, {1, 99, 2, 150}};

Drawn drawGcd(Level level, RandomGenerator& generator) {
    const Ranges& r = atLevel(kGcdRanges, level);
    return firstValid([&]() -> std::optional<Drawn> {
        const std::optional<Pair> pair = drawPair(r, generator);
        if (!pair)
            return std::nullopt;
        // The larger first, as the window puts them before dividing.
        const QString first = ToText(pair->larger), second = ToText(pair->smaller);
        const GcdSteps::Working w = GcdSteps::workOut(GcdSteps::normalised(first, second));
        // The whole working within the window's eight divisions, its answer highlighted.
        if (!w.laidOut || w.highlighted < 0 || !isWholeNumberText(w.gcd))
            return std::nullopt;
        Drawn d;
        d.boxes = {{QStringLiteral("TextBox1"), first}, {QStringLiteral("TextBox2"), second}};
        d.question = QStringLiteral("Calcule le PGCD de %1 et %2.").arg(first, second);
        d.expected.kind = AnswerKind::WholeNumber;
        d.expected.text = w.gcd;
        return d;
    });
}

// Facile: numbers up to 48, the LCM up to 336; Moyen: up to 225 and 3 150; Difficile: up to
// 1 600 and 62 400.
constexpr Ranges kLcmRanges[] = {{2, 6, 1, 8}, {2, 15, 1, 15}, {1, 40, 2, 40}};

Drawn drawLcm(Level level, RandomGenerator& generator) {
    const Ranges& r = atLevel(kLcmRanges, level);
    return firstValid([&]() -> std::optional<Drawn> {
        const std::optional<Pair> pair = drawPair(r, generator);
        if (!pair)
            return std::nullopt;
        // The smaller first, as the window puts them.
        const QString first = ToText(pair->smaller), second = ToText(pair->larger);
        QString result;
        bool exchanged = false;
        const LcmSteps::Writer writer{
            [&result](LcmSteps::Text text, const QString& value) {
                if (text == LcmSteps::Text::Result)
                    result = value;
            },
            [&exchanged](const QString&, const QString&) { exchanged = true; }};
        LcmSteps::workOut(first, second, writer);
        const QString prefix = QStringLiteral("= ");
        if (exchanged || !result.startsWith(prefix) ||
            !isWholeNumberText(result.sliced(prefix.size())))
            return std::nullopt;
        Drawn d;
        d.boxes = {{QStringLiteral("TextBox1"), first}, {QStringLiteral("TextBox2"), second}};
        d.question = QStringLiteral("Calcule le PPCM de %1 et %2.").arg(first, second);
        d.expected.kind = AnswerKind::WholeNumber;
        d.expected.text = result.sliced(prefix.size());
        return d;
    });
}

} // namespace Exercises::Drawing
