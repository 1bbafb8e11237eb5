#include "common/decimal.h"
#include "exercises/drawslengths.h"
#include "triangles/pythagoras.h"
#include "triangles/pythagorasconverse.h"

#include <array>
#include <cmath>
#include <vector>

// The two Pythagoras windows. The theorem: ABC right-angled at B, two sides given, the third
// asked to the rounding stated. The converse: three sides, BC always the longest (the window
// tests the right angle at A only, so that "rectangle" and "rectangle en A" agree), as many
// right triangles as not, the others within a centimetre (or a tenth) of being right.
namespace Exercises::Drawing {

namespace {

using Answers::Rounding;

// The whole square root of n, rounded down.
int64_t wholeRoot(int64_t n) {
    auto r = int64_t(std::sqrt(double(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

enum class Asked { Hypotenuse, BC, AB };

struct TheoremLevel {
    LengthRange lengths;
    std::vector<Asked> cases;
    std::vector<Rounding> roundings;
};

// Facile: whole legs of 2 to 15 cm, the hypotenuse to the tenth; Moyen: 0,5 to 15 cm with one
// decimal, a leg asked too, to the tenth or the hundredth; Difficile: 1 to 100 cm with one
// decimal, to the thousandth as well.
const TheoremLevel kTheoremLevels[] = {
    {{2, 15, 0}, {Asked::Hypotenuse}, {Rounding::ToTenth}},
    {{5, 150, 1},
     {Asked::Hypotenuse, Asked::BC, Asked::AB},
     {Rounding::ToTenth, Rounding::ToHundredth}},
    {{10, 1000, 1},
     {Asked::Hypotenuse, Asked::BC, Asked::AB},
     {Rounding::ToTenth, Rounding::ToHundredth, Rounding::ToThousandth}},
};

const QString kBoxes[kSideCount] = {QStringLiteral("TextBox1"), QStringLiteral("TextBox2"),
                                    QStringLiteral("TextBox3")};
const QString kNames[kSideCount] = {QStringLiteral("AB"), QStringLiteral("BC"),
                                    QStringLiteral("AC")};

Side foundSide(Asked asked) {
    switch (asked) {
    case Asked::Hypotenuse:
        return Side::AC;
    case Asked::BC:
        return Side::BC;
    case Asked::AB:
        break;
    }
    return Side::AB;
}

// What the window shows of a computation: the side found and the working lines.
struct Working {
    QString found;
    std::array<QString, kWorkingLineCount + 1> lines; // by number, 1 to 4
};

// The window's working from the box texts, or nothing when it finds no side or says something.
std::optional<Working> workedByTheWindow(const SideTexts& typed, Side asked) {
    Working w;
    bool message = false;
    workOutTheorem(typed,
                   {.zero = [](Side, const QString&) {},
                    .line = [&w](int line, const QString& text) { w.lines[size_t(line)] = text; },
                    .found =
                        [&](Side side, const QString& value) {
                            if (side == asked)
                                w.found = value;
                        },
                    .result = [](const QString&) {},
                    .message = [&message](const QString&) { message = true; }});
    if (message || w.found.isEmpty())
        return std::nullopt;
    return w;
}

// Whether lines 2 and 3 show the two squares and their sum or difference as they are. Lengths
// with decimals are squared in doubles, and a difference of two squares can keep a tail of
// binary error ("AB  = 484,400000000001 ^ 0.5" for 87,9 and 85,1): no line for a pupil's
// solution.
bool showsExactSquares(const Working& w, const SideTexts& typed, bool sum) {
    const QString& squares = w.lines[2];
    const QString& found = w.lines[3];
    const qsizetype afterIs = squares.indexOf(QStringLiteral("= "));
    const qsizetype from = found.indexOf(QStringLiteral("= ")), to = found.indexOf(u' ', from + 2);
    if (afterIs < 0 || from < 0 || to < 0)
        return false;
    const QString sign = sum ? QStringLiteral(" + ") : QStringLiteral(" - ");
    const QStringList terms = squares.sliced(afterIs + 2).split(sign);
    if (terms.size() != 2)
        return false;
    std::vector<Decimal> given;
    for (const QString& text : typed)
        if (!text.isEmpty())
            given.push_back(ToDecimal(text) * ToDecimal(text));
    const Decimal first = ToDecimal(terms[0]), second = ToDecimal(terms[1]);
    const bool bothSquares =
        (first == given[0] && second == given[1]) || (first == given[1] && second == given[0]);
    return bothSquares && ToDecimal(found.sliced(from + 2, to - from - 2)) ==
                              (sum ? first + second : first - second);
}

} // namespace

Drawn drawPythagoras(Level level, RandomGenerator& generator) {
    const TheoremLevel& rules = atLevel(kTheoremLevels, level);
    const LengthRange& range = rules.lengths;
    const Asked asked = rules.cases[size_t(generator.below(rules.cases.size()))];
    const Rounding rounding = drawRounding(rules.roundings, generator);
    const Side found = foundSide(asked);
    return firstValid([&]() -> std::optional<Drawn> {
        // Two legs, or the hypotenuse and a leg shorter than it.
        const int64_t first = drawUnits(range, generator), second = drawUnits(range, generator);
        SideTexts typed;
        if (asked == Asked::Hypotenuse) {
            typed[size_t(Side::AB)] = lengthText(first, range.decimals);
            typed[size_t(Side::BC)] = lengthText(second, range.decimals);
        } else {
            if (first >= second)
                return std::nullopt;
            const Side leg = asked == Asked::BC ? Side::AB : Side::BC;
            typed[size_t(leg)] = lengthText(first, range.decimals);
            typed[size_t(Side::AC)] = lengthText(second, range.decimals);
        }
        const std::optional<Working> working = workedByTheWindow(typed, found);
        if (!working || !showsExactSquares(*working, typed, asked == Asked::Hypotenuse) ||
            onAHalf(ToDecimal(working->found), rounding))
            return std::nullopt;
        Drawn d;
        QStringList given;
        for (int s = 0; s < kSideCount; ++s)
            if (!typed[size_t(s)].isEmpty()) {
                d.boxes.push_back({kBoxes[s], typed[size_t(s)]});
                given << lengthStatement(kNames[s], typed[size_t(s)]);
            }
        d.question = QStringLiteral("ABC est rectangle en B, avec %1. Calcule %2, arrondie %3.")
                         .arg(listed(given), kNames[int(found)],
                              Answers::roundingPhrase(rounding, Answers::Unit::Centimetre));
        d.expected = lengthAnswer(working->found, rounding);
        return d;
    });
}

namespace {

struct ConverseLevel {
    LengthRange lengths;
    bool shuffled; // the sides named in any order in the question
};

// Facile: whole sides up to 30 cm; Moyen: 0,5 to 20 cm with one decimal; Difficile: 1 to
// 100 cm with one decimal, named in any order.
const ConverseLevel kConverseLevels[] = {
    {{1, 30, 0}, false}, {{5, 200, 1}, false}, {{10, 1000, 1}, true}};

// The window's verdict on the box texts: right-angled at A, or not; nothing when it says
// something else.
std::optional<bool> rightForTheWindow(const QString& ab, const QString& ac, const QString& bc) {
    std::optional<bool> right;
    bool message = false;
    workOutConverse(ab, ac, bc,
                    {.line =
                         [&right](ConverseLine line, const QString& text) {
                             if (line != ConverseLine::Comparison)
                                 return;
                             if (text == QStringLiteral("BC² = AC² + AB²"))
                                 right = true;
                             else if (text == QStringLiteral("BC² ≠ AC² + AB²"))
                                 right = false;
                         },
                     .message = [&message](const QString&) { message = true; }});
    if (message)
        return std::nullopt;
    return right;
}

// The order in which the question names the three sides.
constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

} // namespace

Drawn drawPythagorasConverse(Level level, RandomGenerator& generator) {
    const ConverseLevel& rules = atLevel(kConverseLevels, level);
    const LengthRange& range = rules.lengths;
    // The case first, then the sides among those of the case.
    const bool right = generator.below(2) == 0;
    const int* order = kOrders[rules.shuffled ? generator.below(6) : 0];
    return firstValid([&]() -> std::optional<Drawn> {
        const int64_t ab = drawUnits(range, generator), ac = drawUnits(range, generator);
        const int64_t sum = ab * ab + ac * ac;
        const int64_t root = wholeRoot(sum);
        int64_t bc = root;
        if (right) {
            if (root * root != sum)
                return std::nullopt;
        } else {
            // One of the two whole lengths strictly within a unit of the hypotenuse of the
            // right triangle; there is none when that one is whole.
            if (root * root == sum)
                return std::nullopt;
            bc += int64_t(generator.below(2));
        }
        // BC the longest side, strictly, of a triangle that exists.
        if (bc > range.high || bc <= std::max(ab, ac) || bc >= ab + ac)
            return std::nullopt;
        const QString sides[3] = {lengthText(ab, range.decimals), lengthText(ac, range.decimals),
                                  lengthText(bc, range.decimals)};
        const std::optional<bool> verdict = rightForTheWindow(sides[0], sides[1], sides[2]);
        if (verdict != right)
            return std::nullopt;
        const QString names[3] = {QStringLiteral("AB"), QStringLiteral("AC"), QStringLiteral("BC")};
        QStringList given;
        for (int k = 0; k < 3; ++k)
            given << lengthStatement(names[order[k]], sides[order[k]]);
        Drawn d;
        d.boxes = {{QStringLiteral("TextBox1"), sides[0]},
                   {QStringLiteral("TextBox2"), sides[1]},
                   {QStringLiteral("TextBox3"), sides[2]}};
        d.question =
            QStringLiteral("ABC est un triangle tel que %1. Le triangle ABC est-il rectangle ?")
                .arg(listed(given));
        d.expected = verdictAnswer(*verdict);
        return d;
    });
}

} // namespace Exercises::Drawing
