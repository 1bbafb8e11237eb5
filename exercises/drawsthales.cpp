#include "common/decimal.h"
#include "exercises/drawslengths.h"
#include "triangles/thalesconverse.h"
#include "triangles/thalesrules.h"

#include <algorithm>

// The two Thales windows. The theorem: (MN) parallel to (BC), one full pair of the proportion
// AM/AB = AN/AC = MN/BC and one more length given, the fourth of the proportion asked to the
// rounding stated. The converse: the four lengths of a figure, as many parallel as not, the
// others a unit of the level away from a proportional figure.
namespace Exercises::Drawing {

namespace {

using Answers::Rounding;

// The order in which the figures are told: "A, M, B" for M on [AB], "M, A, B" for M beyond A.
QString alignment(bool crossed) {
    return crossed ? QStringLiteral("Les points M, A, B et N, A, C sont alignés dans cet ordre")
                   : QStringLiteral("Les points A, M, B et A, N, C sont alignés dans cet ordre");
}

// The box of a length in the Thales window, by figure.
QString thalesBox(Length length, ThalesFigure figure) {
    constexpr int kFirstFigure[kLengthCount] = {3, 4, 1, 2, 5, 6}; // AM, AB, AN, AC, MN, BC
    const int number = kFirstFigure[int(length)] + (figure == ThalesFigure::Second ? 10 : 0);
    return QStringLiteral("TextBox%1").arg(number);
}

// A case: the full pair of the proportion given (AM and AB, AN and AC, or MN and BC: the
// lengths 2p and 2p + 1) and one more length; the asked length is that one's partner.
struct ThalesCase {
    int pair;
    Length other;
};

struct ThalesLevel {
    LengthRange lengths;
    std::vector<ThalesCase> cases;
    std::vector<ThalesFigure> figures;
    std::vector<Rounding> roundings;
};

std::vector<ThalesCase> everyCase() {
    std::vector<ThalesCase> cases;
    for (int pair = 0; pair < 3; ++pair)
        for (int other = 0; other < kLengthCount; ++other)
            if (other / 2 != pair)
                cases.push_back({pair, Length(other)});
    return cases;
}

// Facile: the first figure, whole lengths of 1 to 20 cm, a side of ABC asked from a full pair
// on [AB] or [AC], to the tenth; Moyen: 0,5 to 20 cm with one decimal, every case, to the tenth
// or the hundredth; Difficile: 1 to 100 cm with one decimal, the crossed figure too. The
// window gives three decimals, so no finer rounding is asked.
const ThalesLevel kThalesLevels[] = {
    {{1, 20, 0},
     {{0, Length::AN}, {0, Length::MN}, {1, Length::AM}, {1, Length::MN}},
     {ThalesFigure::First},
     {Rounding::ToTenth}},
    {{5, 200, 1}, everyCase(), {ThalesFigure::First}, {Rounding::ToTenth, Rounding::ToHundredth}},
    {{10, 1000, 1},
     everyCase(),
     {ThalesFigure::First, ThalesFigure::Second},
     {Rounding::ToTenth, Rounding::ToHundredth}},
};

// The length the window writes into the asked length's box, from the lengths given.
std::optional<QString> computedByTheWindow(const LengthTexts& typed, ThalesFigure figure,
                                           Length asked) {
    const LengthTexts none;
    const CountedBoxes counted =
        figure == ThalesFigure::First ? countedBoxes(typed, none) : countedBoxes(none, typed);
    if (counted.verdict != CountedBoxes::Verdict::Lengths || counted.figure != figure)
        return std::nullopt;
    std::optional<QString> value;
    applyThalesRules(counted.given, counted.figure, [&](const ThalesWrite& w) {
        if (w.box == asked)
            value = w.value;
    });
    return value;
}

} // namespace

Drawn drawThales(Level level, RandomGenerator& generator) {
    const ThalesLevel& rules = atLevel(kThalesLevels, level);
    const LengthRange& range = rules.lengths;
    const ThalesCase c = rules.cases[size_t(generator.below(rules.cases.size()))];
    const ThalesFigure figure = rules.figures[size_t(generator.below(rules.figures.size()))];
    const Rounding rounding = drawRounding(rules.roundings, generator);
    const Length asked = Length(int(c.other) ^ 1);
    return firstValid([&]() -> std::optional<Drawn> {
        // The pair: the length of triangle AMN, then its partner of ABC. M on [AB] is nearer A
        // than B; beyond A it is at any other distance.
        const int64_t small = drawUnits(range, generator), large = drawUnits(range, generator);
        const int64_t other = drawUnits(range, generator);
        if (figure == ThalesFigure::First ? small >= large : small == large)
            return std::nullopt;
        // The asked length, numerator over denominator, within the level's lengths too.
        const bool onAMN = int(c.other) % 2 == 0;
        const int64_t numerator = other * (onAMN ? large : small);
        const int64_t denominator = onAMN ? small : large;
        if (numerator < range.low * denominator || numerator > range.high * denominator)
            return std::nullopt;
        LengthTexts typed;
        typed[size_t(2 * c.pair)] = lengthText(small, range.decimals);
        typed[size_t(2 * c.pair + 1)] = lengthText(large, range.decimals);
        typed[size_t(c.other)] = lengthText(other, range.decimals);
        const std::optional<QString> value = computedByTheWindow(typed, figure, asked);
        if (!value || onAHalf(ToDecimal(*value), rounding))
            return std::nullopt;
        Drawn d;
        QStringList given;
        for (int k = 0; k < kLengthCount; ++k)
            if (!typed[size_t(k)].isEmpty()) {
                d.boxes.push_back({thalesBox(Length(k), figure), typed[size_t(k)]});
                given << lengthStatement(lengthName(Length(k)), typed[size_t(k)]);
            }
        d.question = alignment(figure == ThalesFigure::Second) +
                     QStringLiteral(" et les droites (MN) et (BC) sont parallèles ; %1. Calcule "
                                    "%2, arrondie %3.")
                         .arg(listed(given), lengthName(asked),
                              Answers::roundingPhrase(rounding, Answers::Unit::Centimetre));
        d.expected = lengthAnswer(*value, rounding);
        return d;
    });
}

namespace {

struct ConverseLevel {
    LengthRange lengths;
    std::vector<ConverseFigure> figures;
};

// Facile: the first figure, whole lengths of 1 to 15 cm; Moyen: 0,5 to 15 cm with one decimal;
// Difficile: 1 to 100 cm with one decimal, the crossed figure too.
const ConverseLevel kConverseLevels[] = {
    {{1, 15, 0}, {ConverseFigure::First}},
    {{5, 150, 1}, {ConverseFigure::First}},
    {{10, 1000, 1}, {ConverseFigure::First, ConverseFigure::Second}},
};

// The scale from AM to AN: n/m for m and n from 1 to this, not equal.
constexpr int64_t kScaleHigh = 4;

// The window's verdict on its eight boxes, or nothing when it says something else.
std::optional<bool> parallelForTheWindow(const std::array<QString, 8>& boxes) {
    const std::optional<ConverseLengths> counted = countedLengths(boxes);
    if (!counted)
        return std::nullopt;
    const std::optional<ConverseFractions> fractions =
        converseFractions(counted->figure, counted->lengths);
    if (!fractions)
        return std::nullopt;
    return fractions->parallel;
}

} // namespace

Drawn drawThalesConverse(Level level, RandomGenerator& generator) {
    const ConverseLevel& rules = atLevel(kConverseLevels, level);
    const LengthRange& range = rules.lengths;
    const ConverseFigure figure = rules.figures[size_t(generator.below(rules.figures.size()))];
    // The case first, then the lengths among those of the case.
    const bool parallel = generator.below(2) == 0;
    const bool first = figure == ConverseFigure::First;
    return firstValid([&]() -> std::optional<Drawn> {
        // AM and, on the same line, MB (first figure) or AB (crossed figure); AN and NC or AC
        // the same times n/m, then one of these a unit off when the lines are not parallel.
        const int64_t am = drawUnits(range, generator), onAB = drawUnits(range, generator);
        const int64_t m = generator.between(1, kScaleHigh), n = generator.between(1, kScaleHigh);
        if (m == n || am * n % m != 0 || onAB * n % m != 0)
            return std::nullopt;
        int64_t an = am * n / m, onAC = onAB * n / m;
        if (!parallel) {
            int64_t& moved = generator.below(2) == 0 ? an : onAC;
            moved += generator.below(2) == 0 ? -1 : 1;
        }
        for (int64_t length : {an, onAC})
            if (length < range.low || length > range.high)
                return std::nullopt;
        const QString amText = lengthText(am, range.decimals),
                      onABText = lengthText(onAB, range.decimals),
                      anText = lengthText(an, range.decimals),
                      onACText = lengthText(onAC, range.decimals);
        // TextBox1 to TextBox4: AM, MB, AN, NC; TextBox5 to TextBox8: AN, AB, AM, AC.
        std::array<QString, 8> boxes;
        const std::array<QString, 4> lengths =
            first ? std::array<QString, 4>{amText, onABText, anText, onACText}
                  : std::array<QString, 4>{anText, onABText, amText, onACText};
        std::copy(lengths.begin(), lengths.end(), boxes.begin() + (first ? 0 : 4));
        // The window decides on ratios rounded to three decimals: a figure a unit off that it
        // would call parallel is no exercise.
        if (parallelForTheWindow(boxes) != parallel)
            return std::nullopt;
        Drawn d;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (!boxes[i].isEmpty())
                d.boxes.push_back({QStringLiteral("TextBox%1").arg(i + 1), boxes[i]});
        const QString ab = first ? QStringLiteral("MB") : QStringLiteral("AB");
        const QString ac = first ? QStringLiteral("NC") : QStringLiteral("AC");
        d.question =
            alignment(!first) + QStringLiteral(", avec %1. (MN) et (BC) sont-elles parallèles ?")
                                    .arg(listed({lengthStatement(QStringLiteral("AM"), amText),
                                                 lengthStatement(ab, onABText),
                                                 lengthStatement(QStringLiteral("AN"), anText),
                                                 lengthStatement(ac, onACText)}));
        d.expected = verdictAnswer(parallel);
        return d;
    });
}

} // namespace Exercises::Drawing
