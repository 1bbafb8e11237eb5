#include "arith/fractionrows.h"
#include "common/conversions.h"
#include "exercises/drawsupport.h"

#include <array>
#include <numeric>
#include <vector>

// The fractions window: the sum, the difference, the product or the quotient of two
// irreducible fractions, or the simplification of one fraction; the answer is the row's last
// fraction the window shows, irreducible, or a whole number.
namespace Exercises::Drawing {

namespace {

using Fractions::Cell;

enum class Case { Sum, Difference, Product, Quotient, Simplification };

struct LevelRules {
    int64_t numeratorHigh;   // numerators from 1 to this, or from its opposite with negatives
    int64_t denominatorHigh; // denominators from 2 to this
    bool negatives;          // negative numerators, and so negative answers
    int64_t answerDenominatorHigh;
    std::vector<Case> cases;
    // The fraction to simplify: an irreducible one with terms up to termHigh, both times a
    // factor from 2 to factorHigh.
    int64_t termHigh, factorHigh;
};

const LevelRules kLevels[] = {
    {9, 9, false, 72, {Case::Sum, Case::Difference, Case::Product, Case::Simplification}, 9, 9},
    {15,
     15,
     false,
     150,
     {Case::Sum, Case::Difference, Case::Product, Case::Quotient, Case::Simplification},
     20,
     12},
    {20,
     30,
     true,
     600,
     {Case::Sum, Case::Difference, Case::Product, Case::Quotient, Case::Simplification},
     40,
     25},
};

const QString kAnswerForm =
    QStringLiteral("Donne le résultat sous forme de fraction irréductible ou de nombre entier.");

// What the window writes in its cells, and which of them show.
struct Cells {
    std::array<QString, Fractions::kCellCount> text;
    std::array<bool, Fractions::kCellCount> visible;

    Cells() { visible.fill(true); }
    Fractions::Writer writer() {
        return {[this](Cell c, const QString& t) { text[size_t(c)] = t; },
                [this](Cell c, bool shown) { visible[size_t(c)] = shown; }};
    }
    bool shows(Cell c) const { return visible[size_t(c)]; }
    const QString& operator[](Cell c) const { return text[size_t(c)]; }
};

// The fractions a row ends with, from its last one back: the answer is the last one shown.
struct Terms {
    Cell numerator, denominator;
};
const Terms kSumTerms[] = {
    {Cell::S7, Cell::S8}, {Cell::S5, Cell::S6}, {Cell::S3, Cell::S4}, {Cell::S1, Cell::S2}};
const Terms kDifferenceTerms[] = {
    {Cell::D7, Cell::D8}, {Cell::D5, Cell::D6}, {Cell::D3, Cell::D4}, {Cell::D1, Cell::D2}};
const Terms kProductTerms[] = {{Cell::P3, Cell::P4}};
const Terms kQuotientTerms[] = {{Cell::Q5, Cell::Q6}};
const Terms kReductionTerms[] = {{Cell::R5, Cell::R6}};

template <size_t N> std::optional<Terms> lastShown(const Terms (&row)[N], const Cells& cells) {
    for (const Terms& t : row)
        if (cells.shows(t.numerator) && cells.shows(t.denominator))
            return t;
    return std::nullopt;
}

std::optional<Terms> answerTerms(Case c, const Cells& cells) {
    switch (c) {
    case Case::Sum:
        return lastShown(kSumTerms, cells);
    case Case::Difference:
        return lastShown(kDifferenceTerms, cells);
    case Case::Product:
        return lastShown(kProductTerms, cells);
    case Case::Quotient:
        return lastShown(kQuotientTerms, cells);
    case Case::Simplification:
        break;
    }
    return lastShown(kReductionTerms, cells);
}

std::optional<int64_t> wholeNumber(const QString& text) {
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok ? std::optional<int64_t>(n) : std::nullopt;
}

// The cells of each case's row, first and last.
struct Row {
    Cell first, last;
};
Row rowOf(Case c) {
    switch (c) {
    case Case::Sum:
        return {Cell::S1, Cell::S8};
    case Case::Difference:
        return {Cell::D1, Cell::D8};
    case Case::Product:
        return {Cell::P1, Cell::P4};
    case Case::Quotient:
        return {Cell::Q1, Cell::Q6};
    case Case::Simplification:
        break;
    }
    return {Cell::R1, Cell::R6};
}

// The worked row shows whole: no cell it shows is left blank. The window writes no factor line
// for a product below 2, so a product or quotient whose terms multiply to a negative number (or
// to 1) is no exercise.
bool showsWhole(Case c, const Cells& cells) {
    const Row row = rowOf(c);
    for (int k = int(row.first); k <= int(row.last); ++k)
        if (cells.shows(Cell(k)) && cells[Cell(k)].trimmed().isEmpty())
            return false;
    return true;
}

// The answer the window shows, when it keeps the level's rules: the row shown whole, whole
// terms, a positive denominator within the level's, irreducible, negative only where the level
// has negatives.
std::optional<Expected> expectedOf(Case c, const Cells& cells, const LevelRules& rules) {
    const std::optional<Terms> terms = answerTerms(c, cells);
    if (!terms || !showsWhole(c, cells))
        return std::nullopt;
    const QString& numerator = cells[terms->numerator];
    const QString& denominator = cells[terms->denominator];
    const std::optional<int64_t> n = wholeNumber(numerator), d = wholeNumber(denominator);
    if (!n || !d || *d < 1 || *d > rules.answerDenominatorHigh || std::gcd(*n, *d) != 1 ||
        (*n < 0 && !rules.negatives))
        return std::nullopt;
    Expected e;
    e.kind = AnswerKind::Fraction;
    e.numerator = numerator;
    e.denominator = denominator;
    e.text = *d == 1 ? numerator : numerator + u'/' + denominator;
    return e;
}

int64_t drawNumerator(const LevelRules& rules, RandomGenerator& generator) {
    return generator.between(rules.negatives ? -rules.numeratorHigh : 1, rules.numeratorHigh);
}

QString fractionText(int64_t numerator, int64_t denominator) {
    return ToText(numerator) + u'/' + ToText(denominator);
}

// A negative fraction after a sign is written between brackets.
QString secondOperand(int64_t numerator, int64_t denominator) {
    const QString text = fractionText(numerator, denominator);
    return numerator < 0 ? u'(' + text + u')' : text;
}

QString signOf(Case c) {
    switch (c) {
    case Case::Sum:
        return QStringLiteral("+");
    case Case::Difference:
        return QStringLiteral("-");
    case Case::Product:
        return QStringLiteral("×");
    case Case::Quotient:
    case Case::Simplification:
        break;
    }
    return QStringLiteral("÷");
}

std::optional<Drawn> drawOperation(Case c, const LevelRules& rules, RandomGenerator& generator) {
    const int64_t a = drawNumerator(rules, generator),
                  b = generator.between(2, rules.denominatorHigh);
    const int64_t x = drawNumerator(rules, generator),
                  y = generator.between(2, rules.denominatorHigh);
    // Two different irreducible fractions, neither of them zero.
    if (a == 0 || x == 0 || std::gcd(a, b) != 1 || std::gcd(x, y) != 1 || (a == x && b == y))
        return std::nullopt;
    const Fractions::TypedFractions typed{ToText(a), ToText(b), ToText(x), ToText(y)};
    Cells cells;
    Fractions::workOutOperations(typed, cells.writer());
    std::optional<Expected> expected = expectedOf(c, cells, rules);
    if (!expected)
        return std::nullopt;
    Drawn d;
    d.boxes = {{QStringLiteral("TextBox1"), typed.a},
               {QStringLiteral("TextBox2"), typed.b},
               {QStringLiteral("TextBox3"), typed.c},
               {QStringLiteral("TextBox4"), typed.d}};
    d.question = QStringLiteral("Calcule %1 %2 %3. ")
                     .arg(fractionText(a, b), signOf(c), secondOperand(x, y)) +
                 kAnswerForm;
    d.expected = *std::move(expected);
    return d;
}

std::optional<Drawn> drawSimplification(const LevelRules& rules, RandomGenerator& generator) {
    const int64_t p = generator.between(rules.negatives ? -rules.termHigh : 1, rules.termHigh);
    const int64_t q = generator.between(1, rules.termHigh);
    const int64_t factor = generator.between(2, rules.factorHigh);
    // p/q irreducible, and not the fraction 1 (a number over itself).
    if (p == 0 || std::gcd(p, q) != 1 || (p == 1 && q == 1))
        return std::nullopt;
    const QString n = ToText(p * factor), m = ToText(q * factor);
    Cells cells;
    Fractions::reduceFraction(n, m, cells.writer());
    std::optional<Expected> expected = expectedOf(Case::Simplification, cells, rules);
    if (!expected)
        return std::nullopt;
    Drawn d;
    d.boxes = {{QStringLiteral("TextBox5"), n}, {QStringLiteral("TextBox6"), m}};
    d.compute = QStringLiteral("Button2"); // "Simplifier cette fraction"
    d.question = QStringLiteral("Simplifie %1/%2. ").arg(n, m) + kAnswerForm;
    d.expected = *std::move(expected);
    return d;
}

} // namespace

Drawn drawFractions(Level level, RandomGenerator& generator) {
    const LevelRules& rules = atLevel(kLevels, level);
    // The case first, then the data of the case.
    const Case c = rules.cases[size_t(generator.below(rules.cases.size()))];
    return firstValid([&] {
        return c == Case::Simplification ? drawSimplification(rules, generator)
                                         : drawOperation(c, rules, generator);
    });
}

} // namespace Exercises::Drawing
