/*
 * Works out missing lengths of a proportion from the three or four that are typed, using a table
 * of formulas. countedBoxes decides which figure's texts can be used, and applyThalesRules runs
 * every table rule whose lengths are all present in them. Each formula is both the text shown and
 * the calculation itself: spelledValue parses it and looks up its names through lengthValue. The
 * table's wording, the names list and the Length enum therefore have to stay in step.
 */
#include "triangles/thalesrules.h"

#include "common/conversions.h"
#include "common/errors.h"

#include <QStringList>
#include <algorithm>

namespace {

using L = Length;

struct Output {
    // Several rules write the same line number, so one run can hand over the same line more than
    // once.
    int line;
    // The text must end with "=" and keep a single operator between names, with blanks around
    // each, because spelledValue computes from it.
    const char* first;  // text in the first figure
    const char* second; // in the second figure, when it differs
};

// A rule applies when all of its given lengths are typed; other typed lengths do not prevent it.
// Its formulas may name only lengths listed in given, as any other could be an empty text when it
// is read.
struct Rule {
    std::vector<Length> given;
    std::optional<Length> box;
    std::vector<Output> outputs;
};

// Three lengths (1 to 14), then four (15 to 26). Rules 1 to 12 also write the computed length
// into its box; 13 and 14 give NC and MB, which differ between the two figures.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> table = {
        {{L::AB, L::AM, L::AN}, L::AC, {{1, "AC = AB x AN / AM = ", nullptr}}},
        {{L::BC, L::AN, L::MN}, L::AC, {{1, "AC = BC x AN / MN = ", nullptr}}},
        {{L::AC, L::AM, L::AN}, L::AB, {{1, "AB = AC x AM / AN = ", nullptr}}},
        {{L::BC, L::AM, L::MN}, L::AB, {{1, "AB = BC x AM / MN = ", nullptr}}},
        {{L::AM, L::AC, L::AB}, L::AN, {{1, "AN = AM x AC / AB = ", nullptr}}},
        {{L::AC, L::MN, L::BC}, L::AN, {{1, "AN = AC x MN / BC = ", nullptr}}},
        {{L::AB, L::AN, L::AC}, L::AM, {{1, "AM = AB x AN / AC = ", nullptr}}},
        {{L::AB, L::MN, L::BC}, L::AM, {{1, "AM = AB x MN / BC = ", nullptr}}},
        {{L::BC, L::AM, L::AB}, L::MN, {{1, "MN = BC x AM / AB = ", nullptr}}},
        {{L::BC, L::AN, L::AC}, L::MN, {{1, "MN = BC x AN / AC = ", nullptr}}},
        {{L::AB, L::MN, L::AM}, L::BC, {{1, "BC = AB x MN / AM = ", nullptr}}},
        {{L::AC, L::MN, L::AN}, L::BC, {{1, "BC = AC x MN / AN = ", nullptr}}},
        {{L::AM, L::AB, L::AN},
         std::nullopt,
         {{3, "NC = AB x AN / AM - AN = ", "NC = AB x AN / AM + AN = "}}},
        {{L::AN, L::AC, L::AM},
         std::nullopt,
         {{3, "MB = AC x AM / AN - AM = ", "MB = AC x AM / AN + AM = "}}},
        {{L::AM, L::AB, L::MN, L::AN},
         std::nullopt,
         {{1, "AC = AB x AN / AM = ", nullptr}, {2, "BC = AB x MN / AM = ", nullptr}}},
        {{L::AM, L::AB, L::BC, L::AN},
         std::nullopt,
         {{1, "AC = AB x AN / AM = ", nullptr}, {2, "MN = BC x AM / AB = ", nullptr}}},
        {{L::AM, L::AB, L::BC, L::AC},
         std::nullopt,
         {{1, "MN = BC x AM / AB = ", nullptr}, {2, "AN = AC x AM / AB = ", nullptr}}},
        {{L::AM, L::AB, L::MN, L::AC},
         std::nullopt,
         {{1, "BC = AB x MN / AM = ", nullptr}, {2, "AN = AC x AM / AB = ", nullptr}}},
        {{L::AN, L::AC, L::MN, L::AM},
         std::nullopt,
         {{1, "AB = AC x AM / AN = ", nullptr}, {2, "BC = AC x MN / AN = ", nullptr}}},
        {{L::AN, L::AC, L::MN, L::AB},
         std::nullopt,
         {{1, "AM = AB x AN / AC = ", nullptr}, {2, "BC = AC x MN / AN = ", nullptr}}},
        {{L::AN, L::AC, L::BC, L::AM},
         std::nullopt,
         {{1, "AB = AC x AM / AN = ", nullptr}, {2, "MN = BC x AN / AC = ", nullptr}}},
        {{L::AN, L::AC, L::BC, L::AB},
         std::nullopt,
         {{1, "AM = AB x AN / AC = ", nullptr}, {2, "MN = BC x AN / AC = ", nullptr}}},
        {{L::MN, L::BC, L::AM, L::AN},
         std::nullopt,
         {{1, "AC = BC x AN / MN = ", nullptr}, {2, "AB = BC x AM / MN = ", nullptr}}},
        {{L::MN, L::BC, L::AM, L::AC},
         std::nullopt,
         {{1, "AB = BC x AM / MN = ", nullptr}, {2, "AN = AC x MN / BC = ", nullptr}}},
        {{L::MN, L::BC, L::AB, L::AN},
         std::nullopt,
         {{1, "AC = BC x AN / MN = ", nullptr}, {2, "AM = AB x MN / BC = ", nullptr}}},
        {{L::MN, L::BC, L::AB, L::AC},
         std::nullopt,
         {{1, "AM = AB x MN / BC = ", nullptr}, {2, "AN = AC x MN / BC = ", nullptr}}},
    };
    return table;
}

// Same order as the Length enum: lengthName indexes this list with the enum value, and lengthValue
// uses a position in it to index the typed texts.
const QStringList& names() {
    static const QStringList list = {"AM", "AB", "AN", "AC", "MN", "BC"};
    return list;
}

double lengthValue(const QString& name, const LengthTexts& given) {
    const qsizetype index = names().indexOf(name);
    // Reached by a misspelt name in a formula, or by an empty one when the formula has nothing
    // between its "=" signs.
    if (index < 0)
        throw OtherError(QStringLiteral("Longueur inconnue : ") + name);
    return ToNumber(given[size_t(index)]);
}

} // namespace

QString lengthName(Length length) {
    return names()[int(length)];
}

QString spelledValue(const QString& formula, const LengthTexts& given) {
    // The first "=" follows the computed length and the last one ends the formula, so "NC = AB x
    // AN / AM - AN = " leaves the tokens AB x AN / AM - AN. The formula has to be passed without
    // its value.
    const qsizetype first = formula.indexOf(u'='), last = formula.lastIndexOf(u'=');
    const QStringList tokens =
        formula.mid(first + 1, last - first - 1).split(u' ', Qt::SkipEmptyParts);
    double value = lengthValue(tokens.value(0), given);
    // Tokens alternate between name and operator. There is no precedence: with AB 6, AN 2 and AM
    // 4, the value goes 6, 12, 3, then 1 after "- AN". This matches ordinary algebra only while
    // products and quotients come before the sum or difference.
    for (qsizetype i = 1; i + 1 < tokens.size(); i += 2) {
        // Whatever is not "x", "/" or "+" is taken as a minus, so a new operator needs its own
        // branch.
        const QString& op = tokens[i];
        const double operand = lengthValue(tokens[i + 1], given);
        if (op == u"x")
            value *= operand;
        else if (op == u"/")
            value /= operand;
        else if (op == u"+")
            value += operand;
        else
            value -= operand;
    }
    return ToText(Round(value, 3));
}

CountedBoxes countedBoxes(const LengthTexts& first, const LengthTexts& second) {
    const auto filled = [](const LengthTexts& lengths) {
        return int(std::count_if(lengths.begin(), lengths.end(),
                                 [](const QString& text) { return !text.isEmpty(); }));
    };
    const int inFirst = filled(first), inSecond = filled(second);
    using Verdict = CountedBoxes::Verdict;
    CountedBoxes counted;
    // Tested before the count, so one box in each figure gives BothFigures rather than WrongCount.
    // The figure and texts keep their defaults.
    if (inFirst > 0 && inSecond > 0) {
        counted.verdict = Verdict::BothFigures;
        return counted;
    }
    // At most one of the two counts is above zero here, so the sum is the count of the figure in
    // use.
    const int count = inFirst + inSecond;
    if (count == 0)
        return counted;
    counted.figure = inFirst > 0 ? ThalesFigure::First : ThalesFigure::Second;
    if (count != 3 && count != 4) {
        counted.verdict = Verdict::WrongCount;
        return counted;
    }
    counted.verdict = Verdict::Lengths;
    counted.given = counted.figure == ThalesFigure::First ? first : second;
    return counted;
}

void applyThalesRules(const LengthTexts& given, ThalesFigure figure,
                      const std::function<void(const ThalesWrite&)>& write) {
    for (const Rule& rule : rules()) {
        bool applies = true;
        // Only the typed texts are consulted; a length computed by one rule is not fed into given
        // for the next.
        for (Length l : rule.given)
            applies = applies && !given[size_t(l)].isEmpty();
        if (!applies)
            continue;
        for (const Output& o : rule.outputs) {
            // The second text exists only where the figures differ: with M beyond A, MB is AB + AM
            // instead of AB - AM.
            const QString text =
                QString::fromUtf8(figure == ThalesFigure::Second && o.second ? o.second : o.first);
            // Evaluated before write is called, so a text that cannot be read leaves no partial
            // line for this rule.
            const QString value = spelledValue(text, given);
            write({o.line, text + value, value, rule.box});
        }
    }
}
