#include "tests/exercises/drawchecks.h"

#include "triangles/pythagoras.h"
#include "triangles/pythagorasconverse.h"
#include "triangles/thalesconverse.h"
#include "triangles/thalesrules.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

// The draws of the triangle windows against their rules, an exact computation of the answer on
// whole numbers of the level's unit (1 cm, or 0,1 cm), and the window's engine on the boxes.
namespace DrawChecks {

namespace {

using Exercises::AnswerKind;

// A length as the pupil types it, in whole units of 10^-decimals cm: "12", "2,5", no trailing
// zero after the comma and no more decimals than the unit.
std::optional<int64_t> unitsOf(const QString& text, int decimals) {
    const QStringList parts = text.split(u',');
    if (parts.size() > 2 || parts[0].isEmpty())
        return std::nullopt;
    QString digits = parts[0];
    if (parts.size() == 2) {
        const QString& tail = parts[1];
        if (tail.isEmpty() || tail.size() > decimals || tail.endsWith(u'0'))
            return std::nullopt;
        digits += tail;
    }
    digits += QString(decimals - (parts.size() == 2 ? parts[1].size() : 0), u'0');
    for (QChar c : digits)
        if (!c.isDigit())
            return std::nullopt;
    return digits.toLongLong();
}

int64_t wholeRootOf(int64_t n) {
    auto r = int64_t(std::llround(std::sqrt(double(n))));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

int64_t power10(int n) {
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The rounding the question ends with: "arrondie au dixième." is 1 decimal.
std::optional<int> decimalsAsked(const QString& question) {
    const std::pair<const char*, int> phrases[] = {{", arrondie au dixième.", 1},
                                                   {", arrondie au centième.", 2},
                                                   {", arrondie au millième.", 3}};
    for (const auto& [phrase, decimals] : phrases)
        if (question.endsWith(QString::fromUtf8(phrase)))
            return decimals;
    return std::nullopt;
}

// A length's answer: the window's value, in centimetres, read with the comma, to the rounding
// asked; `rounded` is the exact length rounded at school, in units of 10^-decimals.
std::string checkLengthAnswer(const Exercise& e, int decimals, int64_t rounded) {
    const Exercises::Expected& x = e.expected;
    REQUIRE(x.kind == AnswerKind::Decimal);
    REQUIRE(x.unit == Answers::Unit::Centimetre && x.mark == Answers::DecimalMark::Comma);
    REQUIRE(Answers::decimalsOf(x.rounding) == decimals);
    const std::optional<int64_t> answer = unitsOf(x.text, decimals);
    REQUIRE(answer && *answer == rounded && rounded > 0);
    return {};
}

std::string checkVerdictAnswer(const Exercise& e, bool yes) {
    REQUIRE(e.expected.kind == AnswerKind::Verdict);
    REQUIRE(e.expected.yes == yes);
    REQUIRE(e.expected.text == (yes ? QStringLiteral("oui") : QStringLiteral("non")));
    return {};
}

QString stated(const QString& name, const QString& text) {
    return name + QStringLiteral(" = ") + text + QStringLiteral(" cm");
}

QString joined(const QStringList& parts) {
    return parts.first(parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") +
           parts.last();
}

struct Range {
    int64_t low, high;
    int decimals;
};

} // namespace

std::string checkPythagoras(const Exercise& e) {
    const Range r = byLevel<Range>(e.level, {2, 15, 0}, {5, 150, 1}, {10, 1000, 1});
    const auto boxes = boxesOf(e);
    REQUIRE(e.compute == QStringLiteral("Button1"));
    REQUIRE(boxes.size() == 2);
    const QString names[] = {"AB", "BC", "AC"};
    const QString boxNames[] = {"TextBox1", "TextBox2", "TextBox3"};
    std::array<int64_t, 3> side{};
    SideTexts typed;
    QStringList given;
    int asked = -1;
    for (int s = 0; s < 3; ++s) {
        if (!boxes.contains(boxNames[s])) {
            asked = s;
            continue;
        }
        typed[size_t(s)] = boxes[boxNames[s]];
        const std::optional<int64_t> units = unitsOf(typed[size_t(s)], r.decimals);
        REQUIRE(units && *units >= r.low && *units <= r.high);
        side[size_t(s)] = *units;
        given << stated(names[s], typed[size_t(s)]);
    }
    // Facile asks the hypotenuse only.
    REQUIRE(asked == 2 || e.level != Level::Easy);
    // The hypotenuse longer than the leg given.
    REQUIRE(asked == 2 || side[2] > side[size_t(1 - asked)]);
    const int64_t square =
        asked == 2 ? side[0] * side[0] + side[1] * side[1]
                   : side[2] * side[2] - side[size_t(1 - asked)] * side[size_t(1 - asked)];
    const std::optional<int> decimals = decimalsAsked(e.question);
    REQUIRE(decimals && *decimals <= byLevel(e.level, 1, 2, 3));
    REQUIRE(e.question == QStringLiteral("ABC est rectangle en B, avec %1. Calcule %2, arrondie ")
                                  .arg(joined(given), names[asked]) +
                              e.question.sliced(e.question.lastIndexOf(QStringLiteral("au "))));
    // The length is √square units; in units of the rounding, √(square x 100^k), the nearest
    // whole number to it (never a half: a half squared is no whole number).
    const int64_t scaled = square * power10(2 * (*decimals - r.decimals));
    int64_t rounded = wholeRootOf(scaled);
    if (4 * scaled > (2 * rounded + 1) * (2 * rounded + 1))
        ++rounded;
    const std::string answer = checkLengthAnswer(e, *decimals, rounded);
    if (!answer.empty())
        return answer;
    // The window finds that value with no message, its working showing the squares' sum or
    // difference as it is (no tail of binary error): square units of 10^-2d cm.
    QString found, line3;
    bool message = false;
    workOutTheorem(typed, {.zero = [](Side, const QString&) {},
                           .line =
                               [&](int line, const QString& text) {
                                   if (line == 3)
                                       line3 = text;
                               },
                           .found =
                               [&](Side s, const QString& v) {
                                   if (int(s) == asked)
                                       found = v;
                               },
                           .result = [](const QString&) {},
                           .message = [&](const QString&) { message = true; }});
    REQUIRE(!message && found == e.expected.exact);
    const QString head = names[asked] + QStringLiteral("  = "), tail = QStringLiteral(" ^ 0.5");
    REQUIRE(line3.startsWith(head) && line3.endsWith(tail));
    REQUIRE(unitsOf(line3.sliced(head.size()).chopped(tail.size()), 2 * r.decimals) == square);
    return {};
}

std::string checkPythagorasConverse(const Exercise& e) {
    const Range r = byLevel<Range>(e.level, {1, 30, 0}, {5, 200, 1}, {10, 1000, 1});
    const auto boxes = boxesOf(e);
    REQUIRE(e.compute == QStringLiteral("Button1"));
    REQUIRE(boxes.keys() == QStringList({"TextBox1", "TextBox2", "TextBox3"}));
    const QString names[] = {"AB", "AC", "BC"};
    std::array<int64_t, 3> side{};
    QStringList statements;
    for (int s = 0; s < 3; ++s) {
        const QString& text = boxes[QStringLiteral("TextBox%1").arg(s + 1)];
        const std::optional<int64_t> units = unitsOf(text, r.decimals);
        REQUIRE(units && *units >= r.low && *units <= r.high);
        side[size_t(s)] = *units;
        statements << stated(names[s], text);
    }
    const auto [ab, ac, bc] = side;
    // BC the longest side of a triangle that exists: the window's right angle at A is then the
    // only one the triangle can have.
    REQUIRE(bc > std::max(ab, ac) && bc < ab + ac);
    const int64_t sum = ab * ab + ac * ac;
    const bool right = bc * bc == sum;
    // A triangle that is not right is within one unit of the right one: no answer at a glance.
    REQUIRE(right || ((bc - 1) * (bc - 1) < sum && sum < (bc + 1) * (bc + 1)));
    // Facile and Moyen name AB, AC, BC in this order; Difficile in any.
    bool named = false;
    std::array<int, 3> order = {0, 1, 2};
    do {
        named = named || e.question == QStringLiteral("ABC est un triangle tel que %1. Le "
                                                      "triangle ABC est-il rectangle ?")
                                           .arg(joined({statements[order[0]], statements[order[1]],
                                                        statements[order[2]]}));
    } while (e.level == Level::Hard && std::next_permutation(order.begin(), order.end()));
    REQUIRE(named);
    const std::string answer = checkVerdictAnswer(e, right);
    if (!answer.empty())
        return answer;
    REQUIRE(rightAngledAtA(boxes["TextBox1"], boxes["TextBox2"], boxes["TextBox3"]) == right);
    // The working shows the squares and their sum as they are, in square units of 10^-2d cm.
    std::map<ConverseLine, QString> lines;
    bool message = false;
    workOutConverse(boxes["TextBox1"], boxes["TextBox2"], boxes["TextBox3"],
                    {.line = [&](ConverseLine line, const QString& text) { lines[line] = text; },
                     .message = [&](const QString&) { message = true; }});
    REQUIRE(!message);
    const std::pair<ConverseLine, int64_t> shown[] = {{ConverseLine::ABSquared, ab * ab},
                                                      {ConverseLine::ACSquared, ac * ac},
                                                      {ConverseLine::BCSquared, bc * bc},
                                                      {ConverseLine::Sum, sum}};
    for (const auto& [line, value] : shown)
        REQUIRE(unitsOf(lines[line].sliced(lines[line].lastIndexOf(u' ') + 1), 2 * r.decimals) ==
                value);
    REQUIRE(lines[ConverseLine::Comparison] ==
            (right ? QStringLiteral("BC² = AC² + AB²") : QStringLiteral("BC² ≠ AC² + AB²")));
    return {};
}

std::string checkThales(const Exercise& e) {
    const Range r = byLevel<Range>(e.level, {1, 20, 0}, {5, 200, 1}, {10, 1000, 1});
    REQUIRE(e.compute == QStringLiteral("Button1"));
    const auto boxes = boxesOf(e);
    REQUIRE(boxes.size() == 3);
    // The boxes of AM, AB, AN, AC, MN, BC in the first figure; the second's are 10 further.
    const int firstBoxes[kLengthCount] = {3, 4, 1, 2, 5, 6};
    const bool second = boxes.firstKey().size() > QStringLiteral("TextBox1").size();
    REQUIRE(!second || e.level == Level::Hard);
    LengthTexts typed;
    std::array<std::optional<int64_t>, kLengthCount> length;
    QStringList given;
    for (int k = 0; k < kLengthCount; ++k) {
        const QString box = QStringLiteral("TextBox%1").arg(firstBoxes[k] + (second ? 10 : 0));
        if (!boxes.contains(box))
            continue;
        typed[size_t(k)] = boxes[box];
        length[size_t(k)] = unitsOf(typed[size_t(k)], r.decimals);
        REQUIRE(length[size_t(k)] && *length[size_t(k)] >= r.low && *length[size_t(k)] <= r.high);
        given << stated(lengthName(Length(k)), typed[size_t(k)]);
    }
    REQUIRE(given.size() == 3);
    // One full pair (lengths 2p and 2p + 1 of the proportion) and one more length.
    int pair = -1, other = -1;
    for (int p = 0; p < 3; ++p)
        if (length[size_t(2 * p)] && length[size_t(2 * p + 1)])
            pair = p;
    REQUIRE(pair >= 0);
    for (int k = 0; k < kLengthCount; ++k)
        if (length[size_t(k)] && k / 2 != pair)
            other = k;
    const int asked = other ^ 1;
    const int64_t small = *length[size_t(2 * pair)], large = *length[size_t(2 * pair + 1)];
    // M on [AB] and N on [AC]: triangle AMN inside ABC. Beyond A, any other size.
    REQUIRE(second ? small != large : small < large);
    // Facile: a side of ABC from AM and AB or from AN and AC.
    REQUIRE(e.level != Level::Easy || (pair < 2 && asked % 2 == 1));
    // The asked length, numerator / denominator units, within the level's lengths.
    const bool onAMN = other % 2 == 0;
    const int64_t numerator = *length[size_t(other)] * (onAMN ? large : small);
    const int64_t denominator = onAMN ? small : large;
    REQUIRE(numerator >= r.low * denominator && numerator <= r.high * denominator);
    const std::optional<int> decimals = decimalsAsked(e.question);
    REQUIRE(decimals && *decimals <= byLevel(e.level, 1, 2, 2));
    const QString alignment =
        second ? QStringLiteral("Les points M, A, B et N, A, C sont alignés dans cet ordre")
               : QStringLiteral("Les points A, M, B et A, N, C sont alignés dans cet ordre");
    REQUIRE(e.question ==
            alignment +
                QStringLiteral(" et les droites (MN) et (BC) sont parallèles ; %1. Calcule %2, "
                               "arrondie ")
                    .arg(joined(given), lengthName(Length(asked))) +
                e.question.sliced(e.question.lastIndexOf(QStringLiteral("au "))));
    // Rounded at school: halves up.
    const int64_t scaled = numerator * power10(*decimals - r.decimals);
    const int64_t rounded = (2 * scaled + denominator) / (2 * denominator);
    const std::string answer = checkLengthAnswer(e, *decimals, rounded);
    if (!answer.empty())
        return answer;
    // The window writes that value into the asked length's box.
    QString written;
    applyThalesRules(typed, second ? ThalesFigure::Second : ThalesFigure::First,
                     [&](const ThalesWrite& w) {
                         if (w.box && int(*w.box) == asked)
                             written = w.value;
                     });
    REQUIRE(written == e.expected.exact);
    return {};
}

std::string checkThalesConverse(const Exercise& e) {
    const Range r = byLevel<Range>(e.level, {1, 15, 0}, {5, 150, 1}, {10, 1000, 1});
    REQUIRE(e.compute == QStringLiteral("Button1"));
    const auto boxes = boxesOf(e);
    const bool second = boxes.contains(QStringLiteral("TextBox5"));
    REQUIRE(boxes.keys() == (second
                                 ? QStringList({"TextBox5", "TextBox6", "TextBox7", "TextBox8"})
                                 : QStringList({"TextBox1", "TextBox2", "TextBox3", "TextBox4"})));
    REQUIRE(!second || e.level == Level::Hard);
    std::array<QString, 4> typed;
    std::array<int64_t, 4> v{};
    for (int i = 0; i < 4; ++i) {
        typed[size_t(i)] = boxes.values()[i];
        const std::optional<int64_t> units = unitsOf(typed[size_t(i)], r.decimals);
        REQUIRE(units && *units >= r.low && *units <= r.high);
        v[size_t(i)] = *units;
    }
    // First figure: AM, MB, AN, NC; AM/AB = AN/AC is AM x NC = AN x MB. Crossed figure: AN,
    // AB, AM, AC; AM x AC = AN x AB.
    const int64_t am = second ? v[2] : v[0], an = second ? v[0] : v[2];
    const int64_t onAB = v[1], onAC = v[3];
    const int64_t difference = am * onAC - an * onAB;
    const bool parallel = difference == 0;
    // Not parallel: one unit from a proportional figure, AN or the length on (AC) moved.
    REQUIRE(parallel || std::abs(difference) == am || std::abs(difference) == onAB);
    const QString alignment =
        second ? QStringLiteral("Les points M, A, B et N, A, C sont alignés dans cet ordre")
               : QStringLiteral("Les points A, M, B et A, N, C sont alignés dans cet ordre");
    const QString text[4] = {second ? typed[2] : typed[0], typed[1], second ? typed[0] : typed[2],
                             typed[3]};
    REQUIRE(e.question ==
            alignment +
                QStringLiteral(", avec %1. (MN) et (BC) sont-elles parallèles ?")
                    .arg(joined({stated("AM", text[0]), stated(second ? "AB" : "MB", text[1]),
                                 stated("AN", text[2]), stated(second ? "AC" : "NC", text[3])})));
    const std::string answer = checkVerdictAnswer(e, parallel);
    if (!answer.empty())
        return answer;
    const auto fractions =
        converseFractions(second ? ConverseFigure::Second : ConverseFigure::First, typed);
    REQUIRE(fractions && fractions->parallel == parallel);
    // The first figure's fractions show AB = AM + MB and AC = AN + NC as they are.
    REQUIRE(second || (unitsOf(fractions->abDenominator, r.decimals) == am + onAB &&
                       unitsOf(fractions->acDenominator, r.decimals) == an + onAC));
    return {};
}

} // namespace DrawChecks
