/*
 * Draws every exercise of ten windows at each level and puts it through the check of its window. A
 * check reads the boxes, recomputes the answer with plain integer arithmetic, compares question
 * and expected text word for word, then runs the window's own engine on the same boxes; REQUIRE
 * makes it return the text of the first condition that fails. The draws are made once by drawsOf
 * and shared with the tests that follow, which look at how evenly the cases come up and whether
 * codes lead back to the same exercise.
 */
#include "exercises/draws.h"
#include "tests/exercises/drawchecks.h"

#include "arith/fractionrows.h"
#include "arith/gcdsteps.h"
#include "arith/lcmsteps.h"
#include "arith/primes.h"
#include "arith/rootsimplification.h"
#include "statistics/seriesworking.h"

#include <QMap>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <stdexcept>

// Every draw the tests read is checked against the rules of its window and level, against an
// independent computation of its answer, and against what the window's engine computes from
// the boxes.
namespace {

using Exercises::AnswerKind;
using Exercises::Exercise;
using Exercises::Level;
using namespace DrawChecks;

// Every draw a code can name, 19 240 of each window and level.
constexpr uint32_t kDrawsChecked = Exercises::kDrawsPerLevel;

// The draws of a window and level, drawn once for all the tests.
const std::vector<Exercise>& drawsOf(const QString& window, Level level) {
    // Lives for the whole run. A std::map doesn't move its elements, so a reference returned
    // earlier stays valid when another window is added.
    static std::map<std::pair<QString, Level>, std::vector<Exercise>> drawn;
    std::vector<Exercise>& list = drawn[{window, level}];
    if (list.empty())
        for (uint32_t draw = 0; draw < kDrawsChecked; ++draw)
            list.push_back(Exercises::drawExercise(window, level, draw));
    return list;
}

// The larger number comes first, and at the two lower levels the pair must share a factor of at
// least 2; a hard pair may be coprime.
std::string checkGcd(const Exercise& e) {
    const auto boxes = boxesOf(e);
    // QMap sorts its keys, so this compares the exact set of boxes, whatever order the draw filled
    // them in.
    REQUIRE(boxes.keys() == QStringList({"TextBox1", "TextBox2"}));
    const int64_t a = whole(boxes["TextBox1"]), b = whole(boxes["TextBox2"]);
    REQUIRE(a > b && b >= 1);
    REQUIRE(a <= byLevel<int64_t>(e.level, 90, 900, 14850));
    REQUIRE(e.question == QStringLiteral("Calcule le PGCD de %1 et %2.").arg(a).arg(b));
    REQUIRE(e.expected.kind == AnswerKind::WholeNumber);
    REQUIRE(e.expected.text == QString::number(std::gcd(a, b)));
    REQUIRE(e.level == Level::Hard || std::gcd(a, b) >= 2);
    // The window keeps the boxes as they are, and shows the whole working.
    const GcdSteps::Boxes typed{boxes["TextBox1"], boxes["TextBox2"]};
    // If normalising changed a box, the window would show other numbers than the question does.
    const GcdSteps::Boxes normalised = GcdSteps::normalised(typed.first, typed.second);
    REQUIRE(normalised.first == typed.first && normalised.second == typed.second);
    const GcdSteps::Working w = GcdSteps::workOut(typed);
    REQUIRE(w.laidOut && w.highlighted >= 0 && w.gcd == e.expected.text);
    return {};
}

// Here the smaller number comes first and the two differ. For 45 and 126, which share 9, the
// answer is 45 × 14 = 630.
std::string checkLcm(const Exercise& e) {
    const auto boxes = boxesOf(e);
    REQUIRE(boxes.keys() == QStringList({"TextBox1", "TextBox2"}));
    const int64_t a = whole(boxes["TextBox1"]), b = whole(boxes["TextBox2"]);
    REQUIRE(1 <= a && a < b);
    REQUIRE(b <= byLevel<int64_t>(e.level, 48, 225, 1600));
    REQUIRE(e.question == QStringLiteral("Calcule le PPCM de %1 et %2.").arg(a).arg(b));
    REQUIRE(e.expected.kind == AnswerKind::WholeNumber);
    REQUIRE(e.expected.text == QString::number(std::lcm(a, b)));
    QString result;
    bool exchanged = false;
    // The engine reports through two callbacks: one for its lines of text, of which the result is
    // kept, and one called when it exchanges the numbers.
    LcmSteps::workOut(boxes["TextBox1"], boxes["TextBox2"],
                      {[&](LcmSteps::Text t, const QString& v) {
                           if (t == LcmSteps::Text::Result)
                               result = v;
                       },
                       [&](const QString&, const QString&) { exchanged = true; }});
    // The draw gives the numbers in ascending order, so the engine must have had no reason to
    // exchange them.
    REQUIRE(!exchanged && result == QStringLiteral("= ") + e.expected.text);
    return {};
}

struct Fraction {
    int64_t n, d;
};
// Irreducible, its denominator positive.
Fraction reduced(int64_t n, int64_t d) {
    // std::gcd is never negative, so the factor -1 carries the sign of the denominator to the
    // numerator: 6/-4 is divided by -2 and gives -3/2. Zero gives 0/1. The denominator must not be
    // 0.
    const int64_t g = std::gcd(n, d) * (d < 0 ? -1 : 1);
    return {n / g, d / g};
}

// The cells of the window's row that hold the answer, the later first.
std::vector<std::pair<Fractions::Cell, Fractions::Cell>> answerCells(const QString& sign) {
    using C = Fractions::Cell;
    // A sum or a difference has four fractions in its row, one per step, and the engine may hide
    // some of them. Listing the last first lets the caller stop at the first one shown.
    if (sign == QStringLiteral("+"))
        return {{C::S7, C::S8}, {C::S5, C::S6}, {C::S3, C::S4}, {C::S1, C::S2}};
    if (sign == QStringLiteral("-"))
        return {{C::D7, C::D8}, {C::D5, C::D6}, {C::D3, C::D4}, {C::D1, C::D2}};
    if (sign == QStringLiteral("×"))
        return {{C::P3, C::P4}};
    if (sign == QStringLiteral("÷"))
        return {{C::Q5, C::Q6}};
    // Any other sign, including the empty one that checkFractions leaves for a simplification,
    // means the row that reduces a fraction.
    return {{C::R5, C::R6}};
}

// The first and the last cell of the row.
std::pair<Fractions::Cell, Fractions::Cell> rowCells(const QString& sign) {
    using C = Fractions::Cell;
    // The caller loops over the numbers from first to last, so the cells of a row must stay
    // consecutive in the enum.
    if (sign == QStringLiteral("+"))
        return {C::S1, C::S8};
    if (sign == QStringLiteral("-"))
        return {C::D1, C::D8};
    if (sign == QStringLiteral("×"))
        return {C::P1, C::P4};
    if (sign == QStringLiteral("÷"))
        return {C::Q1, C::Q6};
    return {C::R1, C::R6};
}

// Ends both kinds of fraction question and is compared to the letter, so the sentence before it
// must supply the space.
const QString kAnswerForm =
    QStringLiteral("Donne le résultat sous forme de fraction irréductible ou de nombre entier.");

// Handles two kinds of exercise, told apart by the boxes filled: TextBox5 and TextBox6 for a
// fraction to simplify, TextBox1 to TextBox4 for an operation on two fractions. Both leave an
// exact answer and the engine's cells, which the last part checks together.
std::string checkFractions(const Exercise& e) {
    const auto boxes = boxesOf(e);
    REQUIRE(e.expected.kind == AnswerKind::Fraction);
    const Fraction answer{whole(e.expected.numerator), whole(e.expected.denominator)};
    // A whole answer is written without its denominator: 3, not 3/1.
    REQUIRE(e.expected.text == (answer.d == 1
                                    ? e.expected.numerator
                                    : e.expected.numerator + u'/' + e.expected.denominator));
    REQUIRE(answer.d >= 1 && answer.d <= byLevel<int64_t>(e.level, 72, 150, 600));
    REQUIRE(e.level == Level::Hard || answer.n >= 0);

    std::array<QString, Fractions::kCellCount> cells;
    std::array<bool, Fractions::kCellCount> shown;
    // A cell counts as shown until the writer hides it, so a cell the engine neither fills nor
    // hides is caught as blank below.
    shown.fill(true);
    const Fractions::Writer writer{
        [&](Fractions::Cell c, const QString& t) { cells[size_t(c)] = t; },
        [&](Fractions::Cell c, bool v) { shown[size_t(c)] = v; }};
    Fraction exact{};
    QString sign;
    if (boxes.contains(QStringLiteral("TextBox5"))) {
        REQUIRE(boxes.keys() == QStringList({"TextBox5", "TextBox6"}));
        const int64_t n = whole(boxes["TextBox5"]), m = whole(boxes["TextBox6"]);
        REQUIRE(e.question == QStringLiteral("Simplifie %1/%2. ").arg(n).arg(m) + kAnswerForm);
        // There must be something to simplify: a common factor of at least 2, and not a fraction
        // equal to 1 such as 6/6.
        REQUIRE(m >= 2 && std::gcd(n, m) >= 2 && n != m);
        REQUIRE(e.level == Level::Hard || n > 0);
        exact = reduced(n, m);
        Fractions::reduceFraction(boxes["TextBox5"], boxes["TextBox6"], writer);
    } else {
        REQUIRE(boxes.keys() == QStringList({"TextBox1", "TextBox2", "TextBox3", "TextBox4"}));
        const int64_t a = whole(boxes["TextBox1"]), b = whole(boxes["TextBox2"]),
                      c = whole(boxes["TextBox3"]), d = whole(boxes["TextBox4"]);
        const int64_t numeratorHigh = byLevel<int64_t>(e.level, 9, 15, 20);
        const int64_t denominatorHigh = byLevel<int64_t>(e.level, 9, 15, 30);
        // Negative numerators belong to the hard level; a zero numerator is refused at all levels,
        // which also keeps the division below from dividing by 0.
        for (int64_t n : {a, c})
            REQUIRE(n != 0 && std::abs(n) <= numeratorHigh && (e.level == Level::Hard || n > 0));
        for (int64_t n : {b, d})
            REQUIRE(n >= 2 && n <= denominatorHigh);
        // Both fractions start out irreducible, and they must differ.
        REQUIRE(std::gcd(a, b) == 1 && std::gcd(c, d) == 1 && !(a == c && b == d));
        const QString second = QStringLiteral("%1/%2").arg(c).arg(d);
        // Finds the operation by writing the question with each sign in turn and comparing it
        // whole. A negative second fraction goes in parentheses, as in -15/11 × (-17/19).
        for (const QString s : {"+", "-", "×", "÷"})
            if (e.question == QStringLiteral("Calcule %1/%2 %3 %4. ")
                                      .arg(a)
                                      .arg(b)
                                      .arg(s, c < 0 ? u'(' + second + u')' : second) +
                                  kAnswerForm)
                sign = s;
        // Without this, a question that matches no sign would go on with an empty one and be
        // checked against the row for simplifying.
        REQUIRE(!sign.isEmpty());
        REQUIRE(e.level != Level::Easy || sign != QStringLiteral("÷"));
        // Cross-multiplies and reduces: 5/8 + 2/3 is (5 × 3 + 2 × 8) / 24 = 31/24. In a division
        // by a negative fraction b × c is negative, and reduced moves that sign to the numerator.
        exact = sign == QStringLiteral("+")   ? reduced(a * d + c * b, b * d)
                : sign == QStringLiteral("-") ? reduced(a * d - c * b, b * d)
                : sign == QStringLiteral("×") ? reduced(a * c, b * d)
                                              : reduced(a * d, b * c);
        Fractions::workOutOperations(
            {boxes["TextBox1"], boxes["TextBox2"], boxes["TextBox3"], boxes["TextBox4"]}, writer);
    }
    REQUIRE(answer.n == exact.n && answer.d == exact.d);
    // The row's working shows whole, no cell it shows left blank.
    const auto [first, last] = rowCells(sign);
    // Hidden cells may be empty, but one that is shown must hold more than spaces.
    for (int k = int(first); k <= int(last); ++k)
        REQUIRE(!shown[size_t(k)] || !cells[size_t(k)].trimmed().isEmpty());
    // The window shows the answer: the row's last fraction shown.
    for (const auto& [numerator, denominator] : answerCells(sign))
        if (shown[size_t(numerator)] && shown[size_t(denominator)]) {
            // This first visible pair is the end of the working, so it must hold the answer and
            // the earlier steps are not compared.
            REQUIRE(cells[size_t(numerator)] == e.expected.numerator &&
                    cells[size_t(denominator)] == e.expected.denominator);
            return {};
        }
    return "no fraction of the row shows";
}

// The answer a√b is right when a² × b gives n back and no square is left in b: √528 is 4√33
// because 16 × 33 = 528. Requiring a and b to be at least 2 rules out numbers that don't simplify
// and perfect squares.
std::string checkRoots(const Exercise& e) {
    const auto boxes = boxesOf(e);
    REQUIRE(boxes.keys() == QStringList({"TextBox1"}));
    const int64_t n = whole(boxes["TextBox1"]);
    REQUIRE(n >= byLevel<int64_t>(e.level, 8, 101, 1001) &&
            n <= byLevel<int64_t>(e.level, 100, 1000, 9999));
    REQUIRE(e.question == QStringLiteral("Simplifie √%1.").arg(n));
    REQUIRE(e.expected.kind == AnswerKind::SquareRoot);
    const int64_t a = whole(e.expected.factor), b = whole(e.expected.radicand);
    REQUIRE(e.expected.text == e.expected.factor + QStringLiteral("√") + e.expected.radicand);
    REQUIRE(a >= 2 && b >= 2 && a * a * b == n);
    // A square that divides b can't exceed b, so k stops at its root.
    for (int64_t k = 2; k * k <= b; ++k)
        REQUIRE(b % (k * k) != 0);
    REQUIRE(RootSimplification::workOut(boxes["TextBox1"]).simplified ==
            QStringLiteral("√%1 = ").arg(n) + e.expected.text);
    return {};
}

// The answer is yes or no, with the smallest divisor kept beside it when the number is composite,
// as 7 is for 77.
std::string checkPrimes(const Exercise& e) {
    const auto boxes = boxesOf(e);
    REQUIRE(boxes.keys() == QStringList({"TextBox3"}));
    const int64_t n = whole(boxes["TextBox3"]);
    REQUIRE(n >= byLevel<int64_t>(e.level, 11, 101, 1001) &&
            n <= byLevel<int64_t>(e.level, 99, 999, 9999));
    // Numbers with a small divisor are refused, and the list of refused divisors grows with the
    // level. The explicit type is needed for the braced lists to become vectors.
    for (int64_t d : byLevel<std::vector<int64_t>>(e.level, {2, 5}, {2, 3, 5}, {2, 3, 5, 7, 11}))
        REQUIRE(n % d != 0);
    REQUIRE(e.question == QStringLiteral("%1 est-il un nombre premier ?").arg(n));
    REQUIRE(e.expected.kind == AnswerKind::YesNo);
    int64_t smallest = 0;
    // Trial division stops at the first divisor, which is the smallest. If none is found up to the
    // root, smallest stays 0 and the number is prime.
    for (int64_t d = 2; d * d <= n && smallest == 0; ++d)
        if (n % d == 0)
            smallest = d;
    REQUIRE(e.expected.yes == (smallest == 0));
    REQUIRE(e.expected.text == (e.expected.yes ? QStringLiteral("oui") : QStringLiteral("non")));
    // A prime must carry no divisor at all.
    REQUIRE(e.expected.yes ? e.expected.divisor.isEmpty()
                           : e.expected.divisor == QString::number(smallest));
    REQUIRE(Primes::primality(boxes["TextBox3"]) ==
            (e.expected.yes ? Primes::Verdict::Prime : Primes::Verdict::NotPrime));
    return {};
}

// The series as typed, in tenths: "12 ; 3,5" is {120, 35}.
std::vector<int64_t> tenthsOf(const QString& typed) {
    std::vector<int64_t> tenths;
    for (const QString& part : typed.split(QStringLiteral(" ; "))) {
        // Dropping the comma multiplies by ten when one decimal follows it, so 3,5 gives 35; a
        // whole number gets a 0 appended, so 12 gives 120.
        const qsizetype comma = part.indexOf(u',');
        const QString digits = comma < 0 ? part + u'0' : part.left(comma) + part.mid(comma + 1);
        // The comma and exactly one digit must end the part. Two decimals would be taken for a
        // number ten times too large, so they throw.
        if (comma >= 0 && part.size() - comma != 2)
            throw std::runtime_error("not in tenths: " + part.toStdString());
        tenths.push_back(whole(digits));
    }
    return tenths;
}

// numerator / denominator (positive) at school to the hundredth, halves away from zero, as
// the window writes it: "12,4", "-3", "20,67".
QString hundredthsText(int64_t numerator, int64_t denominator) {
    const bool negative = numerator < 0;
    const int64_t n = negative ? -numerator : numerator;
    // Adds half the denominator before dividing, all doubled to stay in whole numbers. For 62/3
    // that is (200 × 62 + 3) / 6 = 2067, so 20,67.
    const int64_t h = (2 * 100 * n + denominator) / (2 * denominator);
    QString text = QString::number(h / 100);
    const int64_t cents = h % 100;
    // Trailing zeros are dropped but a leading one is kept: 40 hundredths write ",4" and 5 write
    // ",05".
    if (cents != 0)
        text += u',' + (cents % 10 == 0 ? QString::number(cents / 10)
                                        : QString::number(cents).rightJustified(2, u'0'));
    // A negative value that rounds to zero loses its sign.
    return negative && h != 0 ? u'-' + text : text;
}

// The number a line of the window ends with, rounded to the hundredth as the question asks.
QString lastNumberOf(const QString& line) {
    // Takes what follows the last space, so the line must end with the number itself, without a
    // unit.
    const QString number = line.mid(line.lastIndexOf(u' ') + 1);
    const qsizetype comma = number.indexOf(u',');
    // With two decimals or fewer there is nothing to round.
    if (comma < 0 || number.size() - comma - 1 <= 2)
        return number;
    // More decimals than asked: exact, so at most the denominators of tenths over the count.
    const QString digits = number.left(comma) + number.mid(comma + 1);
    int64_t scale = 1;
    for (qsizetype i = comma + 1; i < number.size(); ++i)
        scale *= 10;
    // The decimals become a fraction over a power of ten: 10,125 is 10125/1000, which rounds to
    // 10,13.
    return hundredthsText(whole(digits), scale);
}

// A table of 4 to 6 different whole values up to 20 with counts from 1 to 9, in the window's
// table boxes, its mean asked to the hundredth.
std::string checkStatisticsTable(const Exercise& e) {
    const auto boxes = boxesOf(e);
    REQUIRE(e.level == Level::Hard);
    REQUIRE(e.selection == (Exercises::BoxText{QStringLiteral("RadioButton2"), QString()}));
    // Half the boxes hold values and half hold counts; the next condition also refuses an odd
    // number of boxes.
    const int columns = int(boxes.size()) / 2;
    REQUIRE(columns >= 4 && columns <= 6 && int(boxes.size()) == 2 * columns);
    QStringList values, counts;
    int64_t weighted = 0, total = 0;
    for (int i = 0; i < columns; ++i) {
        // Values start at TextBox2 and counts at TextBox22, in the same column order. A gap gives
        // an empty text, on which whole throws.
        const QString value = boxes.value(QStringLiteral("TextBox%1").arg(2 + i));
        const QString count = boxes.value(QStringLiteral("TextBox%1").arg(22 + i));
        REQUIRE(!values.contains(value));
        values << value;
        counts << count;
        const int64_t v = whole(value), c = whole(count);
        REQUIRE(v >= 0 && v <= 20 && c >= 1 && c <= 9);
        weighted += v * c;
        total += c;
    }
    REQUIRE(e.question == QStringLiteral("Calcule la moyenne de la série donnée par ce tableau : "
                                         "valeurs %1 et effectifs %2. Arrondis au centième si "
                                         "besoin.")
                              .arg(values.join(QStringLiteral(" ; ")), counts.join(QStringLiteral(" ; "))));
    REQUIRE(e.expected.kind == AnswerKind::Decimal);
    REQUIRE(e.expected.rounding == Answers::Rounding::ToHundredth);
    // The factor 10 cancels out. With 359 as weighted sum over 32 counts the mean is 11,21875,
    // written 11,22.
    REQUIRE(e.expected.text == hundredthsText(10 * weighted, 10 * total));
    QString meanLine;
    Statistics::WorkingOutput output;
    output.mean = [&](const Statistics::LongLine& l) { meanLine = l.whole; };
    Statistics::workOutTable(values, counts, output);
    // The line must show products of a value and its count, so a mean worked out without the
    // counts wouldn't pass.
    REQUIRE(meanLine.contains(QStringLiteral(" × ")));
    REQUIRE(lastNumberOf(meanLine) == e.expected.text);
    return {};
}

// One check for four questions, on the range, the median, the mean or a frequency, told apart by
// how the sentence starts. The engine runs once on the typed series and its lines are kept, then
// each branch compares the answer with its own computation and with the line that concerns it. The
// limits on size and values come last, as they depend on the question as well as the level.
std::string checkStatistics(const Exercise& e) {
    const auto boxes = boxesOf(e);
    // A table fills other boxes and selects another button, so it must leave before the conditions
    // on a typed series.
    if (e.question.contains(QStringLiteral("tableau")))
        return checkStatisticsTable(e);
    REQUIRE(boxes.keys() == QStringList({"TextBox1"}));
    REQUIRE(e.selection == (Exercises::BoxText{QStringLiteral("RadioButton1"), QString()}));
    const QString typed = boxes["TextBox1"];
    // Working in tenths keeps every sum below exact.
    const std::vector<int64_t> v = tenthsOf(typed);
    const int64_t n = int64_t(v.size());
    std::vector<int64_t> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    const int64_t sum = std::accumulate(v.begin(), v.end(), int64_t(0));
    const bool decimals = std::any_of(v.begin(), v.end(), [](int64_t t) { return t % 10; });
    const QString mean = QStringLiteral("Calcule la moyenne de la série : %1. Arrondis au "
                                        "centième si besoin.")
                             .arg(typed);
    const QString hint = QStringLiteral(" Arrondis au centième si besoin.");
    QString meanLine, medianLine, rangeLine;
    std::vector<Statistics::TableColumn> columns;
    Statistics::WorkingOutput output;
    output.mean = [&](const Statistics::LongLine& l) { meanLine = l.whole; };
    output.median = [&](const QString& l) { medianLine = l; };
    output.range = [&](const QString& l) { rangeLine = l; };
    output.table = [&](const std::vector<Statistics::TableColumn>& c,
                       const Statistics::TableColumn&) { columns = c; };
    QString message;
    output.message = [&](const QString& m) { message = m; };
    Statistics::workOutSeries(typed, output);
    // The engine reports a series it won't work on through message, so any text here means the
    // draw typed something the window refuses.
    REQUIRE(message.isEmpty());
    REQUIRE(e.expected.unit == Answers::Unit::None);

    if (e.question.startsWith(QStringLiteral("Calcule l'étendue"))) {
        REQUIRE(e.level == Level::Easy);
        REQUIRE(e.question == QStringLiteral("Calcule l'étendue de la série : %1.").arg(typed));
        REQUIRE(e.expected.kind == AnswerKind::WholeNumber);
        // Values are in tenths, so the difference is divided by ten: a series from 0 to 20 gives
        // (200 - 0) / 10 = 20.
        REQUIRE(e.expected.text == QString::number((sorted.back() - sorted.front()) / 10));
        REQUIRE(rangeLine.endsWith(QStringLiteral(" = ") + e.expected.text));
    } else if (e.question.startsWith(QStringLiteral("Calcule la médiane"))) {
        // The count is even, so the median lies halfway between two middle values.
        REQUIRE(e.level == Level::Medium && n % 2 == 0 && !decimals);
        REQUIRE(e.question == QStringLiteral("Calcule la médiane de la série : %1.").arg(typed));
        REQUIRE(e.expected.kind == AnswerKind::Decimal);
        REQUIRE(e.expected.rounding == Answers::Rounding::Exact);
        // The 20 is 2 for the half-sum times 10 for the tenths: middle values 3 and 4 give 70/20,
        // written 3,5.
        REQUIRE(e.expected.text == hundredthsText(sorted[size_t(n / 2 - 1)] + sorted[size_t(n / 2)], 20));
        REQUIRE(medianLine.endsWith(QStringLiteral(" = ") + e.expected.text));
    } else if (e.question.startsWith(QStringLiteral("Calcule la moyenne"))) {
        REQUIRE(e.question == mean);
        REQUIRE(e.expected.kind == AnswerKind::Decimal);
        REQUIRE(e.expected.rounding == Answers::Rounding::ToHundredth);
        // Dividing by 10 × n undoes the tenths: a sum of 810 over 8 values is 810/80 = 10,125,
        // written 10,13.
        REQUIRE(e.expected.text == hundredthsText(sum, 10 * n));
        // The engine's line may carry more decimals than the question asks, so its number is
        // rounded before the comparison.
        REQUIRE(lastNumberOf(meanLine) == e.expected.text);
        REQUIRE(e.level == Level::Easy ? !decimals : true);
    } else {
        // The one question left is the frequency, and it belongs to the hard level.
        REQUIRE(e.level == Level::Hard && !decimals);
        // The value asked about is the first of the series, so it occurs at least once.
        const int64_t asked = v.front();
        const QString value = QString::number(asked / 10);
        REQUIRE(e.question == QStringLiteral("Calcule la fréquence en pourcentage de la valeur %1 "
                                             "dans la série : %2. Écris le nombre sans le signe "
                                             "%, arrondi au centième si besoin.")
                                  .arg(value, typed));
        const int64_t times = std::count(v.begin(), v.end(), asked);
        REQUIRE(e.expected.kind == AnswerKind::Decimal);
        REQUIRE(e.expected.rounding == Answers::Rounding::ToHundredth);
        // Two occurrences among 14 values are 200/14, or 14,29 per cent.
        REQUIRE(e.expected.text == hundredthsText(100 * times, n));
        // The engine has no line for one frequency: the percentage is read in the column of its
        // table that holds the value.
        const auto column = std::find_if(columns.begin(), columns.end(),
                                         [&](const auto& c) { return c.value == value; });
        REQUIRE(column != columns.end() && column->percent == e.expected.text);
    }
    // The level's series: how many values, how large, in whole numbers or tenths.
    const bool median = e.question.startsWith(QStringLiteral("Calcule la médiane"));
    const bool percent = e.question.startsWith(QStringLiteral("Calcule la fréquence"));
    // A typed series at the hard level asks for a frequency; the hard mean goes through the table
    // check.
    REQUIRE(e.level != Level::Hard || percent);
    // A median at the medium level has its own limits on the number of values, and on their size
    // below.
    const int64_t fewest = byLevel<int64_t>(e.level, 5, median ? 6 : 5, 10);
    const int64_t most = byLevel<int64_t>(e.level, 7, median ? 10 : 8, 20);
    REQUIRE(n >= fewest && n <= most);
    // Also in tenths: 200 stands for 20, 500 for 50 and 100 for 10.
    const int64_t high = byLevel<int64_t>(e.level, 200, median ? 500 : 200, 100);
    REQUIRE(sorted.front() >= 0 && sorted.back() <= high);
    return {};
}

// Links a window to its check. A window listed in everyWindowAndLevel needs an entry here, or its
// tests stop before reading a draw.
const std::map<QString, Check> kChecks = {
    {QStringLiteral("Form6"), checkGcd},
    {QStringLiteral("Form7"), checkLcm},
    {QStringLiteral("Form11"), checkFractions},
    {QStringLiteral("Form14"), checkPrimes},
    {QStringLiteral("Form18"), checkRoots},
    {QStringLiteral("Form4"), checkPythagoras},
    {QStringLiteral("Form9"), checkPythagorasConverse},
    {QStringLiteral("Form5"), checkThales},
    {QStringLiteral("Form10"), checkThalesConverse},
    {QStringLiteral("Form20"), checkStatistics},
};

using DrawChecks::WindowLevel;

// Runs both tests below for one window at one level, with a parameter that everyWindowAndLevel
// supplies.
class EveryDraw : public ::testing::TestWithParam<WindowLevel> {};

TEST_P(EveryDraw, KeepsItsWindowsRulesAndIsWhatTheWindowComputes) {
    const QString window = QString::fromLatin1(GetParam().window);
    ASSERT_TRUE(kChecks.count(window));
    const Check& check = kChecks.at(window);
    const std::vector<Exercise>& draws = drawsOf(window, GetParam().level);
    for (const Exercise& e : draws) {
        ASSERT_EQ(e.window, window);
        ASSERT_EQ(e.level, GetParam().level);
        const std::string fault = check(e);
        // Stops at the first faulty draw, since one broken rule could fail thousands, and gives
        // the code and number that draw it again.
        ASSERT_EQ(fault, "") << e.code.toStdString() << " draw " << e.draw << ": "
                             << e.question.toStdString();
    }
}

// The same code gives the same exercise: drawn again, and opened from its code.
TEST_P(EveryDraw, AreTheSameFromTheirCode) {
    const QString window = QString::fromLatin1(GetParam().window);
    const std::vector<Exercise>& draws = drawsOf(window, GetParam().level);
    // Opening a code draws the exercise again, so a sample is enough: 19 240 is 37 × 520, which
    // makes 520 draws for each window and level.
    for (uint32_t draw = 0; draw < kDrawsChecked; draw += 37) {
        const Exercise& e = draws[draw];
        ASSERT_EQ(e.draw, draw);
        // Goes through the code alone, without the window, level or number, so all three must come
        // back out of it with the same content.
        const Exercises::Opening opened = Exercises::openCode(e.code);
        ASSERT_TRUE(opened.exercise) << opened.problem.toStdString();
        EXPECT_EQ(opened.exercise->window, window);
        EXPECT_EQ(opened.exercise->level, GetParam().level);
        EXPECT_EQ(opened.exercise->draw, draw);
        EXPECT_EQ(opened.exercise->code, e.code);
        EXPECT_EQ(opened.exercise->boxes, e.boxes);
        EXPECT_EQ(opened.exercise->question, e.question);
        EXPECT_EQ(opened.exercise->expected.text, e.expected.text);
    }
}

// Has to name the windows of kChecks one by one: a window added there and not here would go
// unchecked.
std::vector<WindowLevel> everyWindowAndLevel() {
    std::vector<WindowLevel> all;
    for (const char* w :
         {"Form6", "Form7", "Form11", "Form14", "Form18", "Form4", "Form9", "Form5", "Form10",
          "Form20"})
        for (Level level : Exercises::kLevels)
            all.push_back({w, level});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryDraw, ::testing::ValuesIn(everyWindowAndLevel()),
                         [](const auto& info) {
                             // Gives test names such as Form6_Facile. The window and level
                             // together keep them unique, as the framework requires.
                             return std::string(info.param.window) + "_" +
                                    Exercises::levelName(info.param.level).toStdString();
                         });

TEST(ExerciseWindows, AreTheWindowsWithDrawsInTheOrderOfTheirCodes) {
    // Compared as an ordered list, so moving a window fails here as much as removing one. Some of
    // these windows have draws but no entry in kChecks.
    EXPECT_EQ(Exercises::exerciseWindows(),
              QStringList({"Form6", "Form7", "Form11", "Form14", "Form18", "Form4", "Form9",
                           "Form5", "Form10", "Form13", "Form12", "Form8", "Form2", "Form20"}));
    for (const auto& [window, check] : kChecks)
        EXPECT_TRUE(Exercises::hasExercises(window));
    EXPECT_FALSE(Exercises::hasExercises(QStringLiteral("Form1")));
    EXPECT_THROW(Exercises::drawExercise(QStringLiteral("Form1"), Level::Easy, 0),
                 std::invalid_argument);
    // Draws are numbered from 0, so kDrawsPerLevel is the first number out of range.
    EXPECT_THROW(
        Exercises::drawExercise(QStringLiteral("Form6"), Level::Easy, Exercises::kDrawsPerLevel),
        std::invalid_argument);
}

// Uniform draws: each value of a range as often as the others, within what chance allows
// (a chi-square below its 0.1 % point), over the draws of a level.
double chiSquare(const std::map<QString, int>& counts, double expectedEach) {
    // Adds up the values that were seen. One that never came up adds nothing to the sum, so
    // callers first check how many different values there are.
    double sum = 0;
    for (const auto& [value, count] : counts)
        sum += (count - expectedEach) * (count - expectedEach) / expectedEach;
    return sum;
}

TEST(Uniformity, EachSimplifiableRootAsOftenAsAnother) {
    std::map<QString, int> counts;
    // These exercises have a single box, the number under the root, so each number should come up
    // about 641 times in 19 240.
    for (const Exercise& e : drawsOf(QStringLiteral("Form18"), Level::Easy))
        ++counts[e.boxes[0].text];
    // 8 to 100: 8, 12, 18, 20, 24, 27, 28, 32, 40, 44, 45, 48, 50, 52, 54, 56, 60, 63, 68, 72,
    // 75, 76, 80, 84, 88, 90, 92, 96, 98, 99.
    ASSERT_EQ(counts.size(), 30u);
    // 29 degrees of freedom.
    EXPECT_LT(chiSquare(counts, kDrawsChecked / 30.0), 58.3);
}

TEST(Uniformity, AsManyPrimesAsNotAtEveryLevel) {
    for (Level level : Exercises::kLevels) {
        // The margin of 350 is about five times the spread, so a fair draw stays inside it while a
        // lasting tilt doesn't.
        int primes = 0;
        for (const Exercise& e : drawsOf(QStringLiteral("Form14"), level))
            primes += e.expected.yes;
        // 9620 expected; the spread of a fair coin is 69.
        EXPECT_NEAR(primes, kDrawsChecked / 2, 350) << Exercises::levelName(level).toStdString();
    }
}

TEST(Uniformity, EachCaseOfTheFractionsAsOftenAsAnother) {
    for (Level level : Exercises::kLevels) {
        std::map<QString, int> counts;
        for (const Exercise& e : drawsOf(QStringLiteral("Form11"), level)) {
            const QString& q = e.question;
            // The signs are searched with their spaces, so the minus of a negative number such as
            // -15/11 isn't taken for a subtraction. What matches nothing is a division.
            ++counts[q.startsWith(QStringLiteral("Simplifie")) ? QStringLiteral("simplification")
                     : q.contains(QStringLiteral(" + "))       ? QStringLiteral("+")
                     : q.contains(QStringLiteral(" - "))       ? QStringLiteral("-")
                     : q.contains(QStringLiteral(" × "))       ? QStringLiteral("×")
                                                               : QStringLiteral("÷")];
        }
        // The easy level has no division, which leaves four cases.
        const size_t cases = level == Level::Easy ? 4 : 5;
        ASSERT_EQ(counts.size(), cases) << Exercises::levelName(level).toStdString();
        // 3 or 4 degrees of freedom: 16.3 and 18.5 at 0.1 %.
        EXPECT_LT(chiSquare(counts, double(kDrawsChecked) / double(cases)),
                  cases == 4 ? 16.3 : 18.5)
            << Exercises::levelName(level).toStdString();
    }
}

// The draws that a rule refuses are drawn again: a rule that refused too much would leave out
// a path of the window's rows (a sum to reduce after its common denominator, say), so each
// path comes up at every level.
TEST(Coverage, TheSumsAndDifferencesTakeEveryPathOfTheirRow) {
    for (Level level : Exercises::kLevels)
        for (const QString sign : {" + ", " - "}) {
            const std::string row =
                Exercises::levelName(level).toStdString() + " '" + sign.toStdString() + "'";
            std::map<std::string, int> paths;
            int rows = 0;
            for (const Exercise& e : drawsOf(QStringLiteral("Form11"), level)) {
                // Skips the products, quotients and simplifications, whose rows have no common
                // denominator step.
                if (!e.question.contains(sign))
                    continue;
                ++rows;
                const auto boxes = boxesOf(e);
                const int64_t b = whole(boxes["TextBox2"]), d = whole(boxes["TextBox4"]);
                const int64_t answer = whole(e.expected.denominator);
                // The denominator the sum has before any reduction: 24 for eighths and thirds.
                const int64_t common = b == d ? b : std::lcm(b, d);
                // If the answer still has that denominator nothing was reduced. 5/8 + 2/3 = 31/24
                // is irreducible, while 1/6 + 1/3 = 3/6 becomes 1/2 and counts as reduced.
                ++paths[std::string(b == d ? "same denominators, " : "common denominator, ") +
                        (answer == common ? "irreducible" : "reduced")];
                // Counted on top of its own path, not instead of it, which makes five entries: two
                // kinds of denominators, reduced or not, and whole numbers.
                if (answer == 1)
                    ++paths["a whole number"];
            }
            ASSERT_EQ(paths.size(), 5u) << row;
            // A path must come up in more than one row out of a thousand, so a few lucky draws
            // aren't enough.
            for (const auto& [path, count] : paths)
                EXPECT_GT(count, rows / 1000) << path << " " << row;
        }
}

TEST(Uniformity, EachCommonFactorOfTheGcdAsOftenAsAnother) {
    std::map<QString, int> counts;
    // The expected text is the common factor itself, so its eight values should come up about 2405
    // times each.
    for (const Exercise& e : drawsOf(QStringLiteral("Form6"), Level::Easy))
        ++counts[e.expected.text];
    ASSERT_EQ(counts.size(), 8u); // 2 to 9
    EXPECT_LT(chiSquare(counts, kDrawsChecked / 8.0), 24.3);
}

// The triangle windows and the statistics window draw their case first, each as often: the
// statistic asked; the side asked and the rounding,
// the verdict and the order the sides are named in, the lengths given and the figure.
QString caseOf(const Exercise& e) {
    // Builds a key that is the same for two draws of one case and differs between cases. It uses
    // what the exercise shows, such as the boxes filled, since the draw doesn't record its case.
    const QString rounding = QString::number(int(e.expected.rounding));
    const QString keys = boxesOf(e).keys().join(u' ');
    // The boxes filled say which lengths are given, and so which side is asked.
    if (e.window == QLatin1String("Form4") || e.window == QLatin1String("Form5"))
        return keys + u'/' + rounding;
    if (e.window == QLatin1String("Form9")) {
        QString order = e.expected.text + u'/';
        // The two letters of a side stand three characters before its equals sign, after which
        // comes the next side. "AB = 6 cm, AC = 8 cm et BC = 10 cm" with the answer oui gives
        // oui/ABACBC.
        for (qsizetype at = e.question.indexOf(u'='); at > 0; at = e.question.indexOf(u'=', at + 1))
            order += e.question.mid(at - 3, 2);
        return order;
    }
    // The first three words tell the statistics apart, as in "Calcule la moyenne".
    if (e.window == QLatin1String("Form20")) // what is asked
        return e.question.section(u' ', 0, 2);
    return e.expected.text + u'/' + keys;
}

TEST(Uniformity, EachCaseOfTheTriangleWindowsAsOftenAsAnother) {
    // The 0.1 % points of chi-square by degrees of freedom.
    const std::map<size_t, double> limit = {{1, 10.83},  {3, 16.27},  {5, 20.52}, {8, 26.12},
                                            {11, 31.26}, {23, 49.73}, {47, 82.72}};
    const struct {
        const char* window;
        Level level;
        size_t cases;
    } rows[] = {
        {"Form4", Level::Medium, 6}, // 3 sides asked, to the tenth or the hundredth
        {"Form4", Level::Hard, 9},   // and to the thousandth
        {"Form9", Level::Easy, 2},   // right or not
        {"Form9", Level::Medium, 2},
        {"Form9", Level::Hard, 12},   // and the order the three sides are named in
        {"Form5", Level::Easy, 4},    // a side of ABC from a pair on [AB] or [AC]
        {"Form5", Level::Medium, 24}, // every case of the twelve, two roundings
        {"Form5", Level::Hard, 48},   // and the crossed figure
        {"Form10", Level::Easy, 2},   // parallel or not
        {"Form10", Level::Medium, 2},
        {"Form10", Level::Hard, 4}, // and the crossed figure
        {"Form20", Level::Easy, 2},   // the mean or the range
        {"Form20", Level::Medium, 2}, // the median or the mean
        {"Form20", Level::Hard, 2},   // a percentage or the mean of a table
    };
    for (const auto& row : rows) {
        const std::string name =
            std::string(row.window) + " " + Exercises::levelName(row.level).toStdString();
        std::map<QString, int> counts;
        for (const Exercise& e : drawsOf(QString::fromLatin1(row.window), row.level))
            ++counts[caseOf(e)];
        // Must come before the chi-square, which can't notice a case that is missing.
        ASSERT_EQ(counts.size(), row.cases) << name;
        EXPECT_LT(chiSquare(counts, double(kDrawsChecked) / double(row.cases)),
                  limit.at(row.cases - 1))
            << name;
    }
}

// A code given out stays the same exercise in every version: these are the first draws.
TEST(Codes, GiveTheExercisesTheyAlwaysGave) {
    // Changing a range, a rule that refuses draws or the order in which random numbers are taken
    // can alter what a code opens, and shows up here. The list takes in first draws, some later
    // ones and 19239, the last of a level.
    const struct {
        const char* window;
        Level level;
        uint32_t draw;
        const char* code;
        const char* question;
        const char* expected;
    } pinned[] = {
        {"Form6", Level::Easy, 0, "WMHPE", "Calcule le PGCD de 18 et 9.", "9"},
        {"Form6", Level::Hard, 19239, "D32ZS", "Calcule le PGCD de 6032 et 2132.", "52"},
        {"Form7", Level::Medium, 0, "3ZHRK", "Calcule le PPCM de 45 et 126.", "630"},
        {"Form11", Level::Easy, 0, "N7HS6",
         "Calcule 5/8 + 2/3. Donne le résultat sous forme de fraction irréductible ou de nombre "
         "entier.",
         "31/24"},
        {"Form11", Level::Hard, 1, "7SH2M",
         "Calcule -15/11 × (-17/19). Donne le résultat sous forme de fraction irréductible ou de "
         "nombre entier.",
         "255/209"},
        {"Form11", Level::Hard, 2, "45G95",
         "Calcule -18/23 + 7/18. Donne le résultat sous forme de fraction irréductible ou de "
         "nombre entier.",
         "-163/414"},
        {"Form11", Level::Medium, 3, "6UXY7",
         "Calcule 6/5 ÷ 13/15. Donne le résultat sous forme de fraction irréductible ou de nombre "
         "entier.",
         "18/13"},
        {"Form14", Level::Easy, 0, "2Z2BM", "77 est-il un nombre premier ?", "non"},
        {"Form14", Level::Hard, 1, "JJZKW", "7213 est-il un nombre premier ?", "oui"},
        {"Form18", Level::Medium, 0, "8D2DY", "Simplifie √528.", "4√33"},
        {"Form4", Level::Easy, 0, "TK2EJ",
         "ABC est rectangle en B, avec AB = 12 cm et BC = 6 cm. Calcule AC, arrondie au dixième.",
         "13,4"},
        {"Form4", Level::Hard, 0, "DS2F5",
         "ABC est rectangle en B, avec BC = 1,2 cm et AC = 10,9 cm. Calcule AB, arrondie au "
         "millième.",
         "10,834"},
        {"Form9", Level::Easy, 0, "6CHYU",
         "ABC est un triangle tel que AB = 6 cm, AC = 8 cm et BC = 10 cm. Le triangle ABC est-il "
         "rectangle ?",
         "oui"},
        {"Form9", Level::Hard, 0, "SJHZM",
         "ABC est un triangle tel que AC = 48 cm, BC = 69,9 cm et AB = 50,7 cm. Le triangle ABC "
         "est-il rectangle ?",
         "non"},
        {"Form5", Level::Easy, 0, "K62HG",
         "Les points A, M, B et A, N, C sont alignés dans cet ordre et les droites (MN) et (BC) "
         "sont parallèles ; AM = 10 cm, AB = 11 cm et AN = 13 cm. Calcule AC, arrondie au dixième.",
         "14,3"},
        {"Form5", Level::Medium, 0, "DSJ2C",
         "Les points A, M, B et A, N, C sont alignés dans cet ordre et les droites (MN) et (BC) "
         "sont parallèles ; AN = 17 cm, AC = 18,9 cm et MN = 0,7 cm. Calcule BC, arrondie au "
         "centième.",
         "0,78"},
        {"Form10", Level::Easy, 0, "YYJ3X",
         "Les points A, M, B et A, N, C sont alignés dans cet ordre, avec AM = 3 cm, MB = 15 cm, "
         "AN = 3 cm et NC = 10 cm. (MN) et (BC) sont-elles parallèles ?",
         "non"},
        {"Form10", Level::Hard, 0, "J6J4H",
         "Les points M, A, B et N, A, C sont alignés dans cet ordre, avec AM = 58 cm, AB = 71,2 "
         "cm, "
         "AN = 14,5 cm et AC = 17,8 cm. (MN) et (BC) sont-elles parallèles ?",
         "oui"},
        {"Form20", Level::Easy, 0, "UW2TW",
         "Calcule l'étendue de la série : 5 ; 16 ; 0 ; 11 ; 20 ; 17.", "20"},
        {"Form20", Level::Medium, 0, "NHJBS",
         "Calcule la moyenne de la série : 3,4 ; 4,1 ; 7,9 ; 6,9 ; 16,8 ; 12 ; 16,5 ; 13,4. "
         "Arrondis au centième si besoin.",
         "10,13"},
        {"Form20", Level::Hard, 1, "CF23S",
         "Calcule la fréquence en pourcentage de la valeur 0 dans la série : 0 ; 8 ; 3 ; 3 ; 0 ; "
         "1 ; 4 ; 3 ; 7 ; 10 ; 3 ; 8 ; 7 ; 9. Écris le nombre sans le signe %, arrondi au "
         "centième si besoin.",
         "14,29"},
        {"Form20", Level::Hard, 19239, "BCK5U",
         "Calcule la moyenne de la série donnée par ce tableau : valeurs 17 ; 19 ; 3 ; 5 ; 6 ; 16 "
         "et effectifs 8 ; 5 ; 7 ; 5 ; 3 ; 4. Arrondis au centième si besoin.",
         "11,22"},
    };
    for (const auto& p : pinned) {
        // Drawn afresh by number, so the code, question and answer are all compared with fixed
        // text instead of another computation.
        const Exercise e = Exercises::drawExercise(QString::fromLatin1(p.window), p.level, p.draw);
        EXPECT_EQ(e.code, QString::fromLatin1(p.code)) << p.window;
        EXPECT_EQ(e.question, QString::fromUtf8(p.question)) << p.window;
        EXPECT_EQ(e.expected.text, QString::fromUtf8(p.expected)) << p.window;
    }
}

TEST(Codes, OfAWindowWithoutExercisesOpenNothing) {
    // A well-formed code for the last window number a code can hold, to which no exercises belong.
    // It must be refused with a message that quotes it, not with an exception.
    const QString code = Exercises::codeOf({Exercises::kCodeWindows - 1, Level::Medium, 7});
    const Exercises::Opening opened = Exercises::openCode(code);
    EXPECT_FALSE(opened.exercise);
    EXPECT_EQ(opened.problem, QStringLiteral("Le code %1 ne correspond à aucun exercice de cette "
                                             "version de Mathivo.")
                                  .arg(code));
    const Exercises::Opening mistyped = Exercises::openCode(QStringLiteral("7K0FQ"));
    EXPECT_FALSE(mistyped.exercise);
    // For a code that can't be read, openCode must pass on the problem readCode finds, not the
    // message above.
    EXPECT_EQ(mistyped.problem, Exercises::readCode(QStringLiteral("7K0FQ")).problem);
}

TEST(Levels, AreNamedAsInTheMenu) {
    EXPECT_EQ(Exercises::levelName(Level::Easy), QStringLiteral("Facile"));
    EXPECT_EQ(Exercises::levelName(Level::Medium), QStringLiteral("Moyen"));
    EXPECT_EQ(Exercises::levelName(Level::Hard), QStringLiteral("Difficile"));
    // The names must lead back to their levels, in the exact case: facile in small letters is no
    // level.
    for (Level level : Exercises::kLevels)
        EXPECT_EQ(Exercises::levelNamed(Exercises::levelName(level)), level);
    EXPECT_FALSE(Exercises::levelNamed(QStringLiteral("facile")));
}

} // namespace
