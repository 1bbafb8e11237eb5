/*
 * Writes the worked sum, difference, product and quotient of two typed fractions, and the
 * reduction of a single one, cell by cell through a Writer. The sum and the difference share
 * commonDenominatorRow(), whose Row remembers the texts it has written so that later steps
 * calculate from them. The product and the quotient run through TolerantSteps, which lets the
 * remaining cells be filled after a failure. Reductions divide both parts by their pgcd.
 */
#include "arith/fractionrows.h"

#include "arith/factorline.h"
#include "common/conversions.h"
#include "common/errors.h"
#include "common/module1.h"

#include <array>
#include <cmath>
#include <exception>

namespace Fractions {

using Module1::pgcd;
using Module1::ppcm;

namespace {

struct Values {
    double a, b, c, d;
};

// Plain arithmetic on the order of the enum, with no check at the end of a row: S1 + 7 is S8, and
// S1 + 8 is already D1.
Cell operator+(Cell first, int offset) {
    return Cell(int(first) + offset);
}

// The texts a row has shown so far, read back by its later steps as the pupil reads them.
class Row {
public:
    // The writer is kept by reference and must outlive the row.
    Row(Cell first, const Writer& writer) : first_(first), writer_(writer) {}

    void put(int k, const QString& text) {
        shown_[size_t(k)] = text;
        writer_.write(first_ + (k - 1), text);
    }
    // Only the visibility changes. The text stays in shown_, so later steps can still read a
    // hidden cell.
    void hide(int from, int to) {
        for (int k = from; k <= to; ++k)
            writer_.show(first_ + (k - 1), false);
    }
    const QString& operator[](int k) const { return shown_[size_t(k)]; }
    double number(int k) const { return ToNumber(shown_[size_t(k)]); }

private:
    Cell first_;
    const Writer& writer_;
    std::array<QString, 9> shown_; // 1 to 8
};

QString quotientText(const Mixed& dividend, const Mixed& divisor) {
    return (dividend / divisor).toText();
}

// The sum or difference row: both fractions over the common denominator, the result, the
// result reduced. Denominators typed identically are combined directly and reduced once.
template <typename Combine>
void commonDenominatorRow(Cell first, Combine combine, const Values& v, const TypedFractions& t,
                          const Writer& writer) {
    // Each numerator is multiplied by the other denominator over the gcd, which brings it to the
    // common multiple. For 1/6 + 1/4 the gcd is 2, so the cells read 2/12 and 3/12, then 5/12.
    Row row(first, writer);
    const Mixed denominatorsGcd = pgcd(t.b, t.d);
    row.put(1, quotientText(v.d * v.a, denominatorsGcd));
    row.put(2, ToText(ppcm(v.b, v.d)));
    row.put(3, quotientText(v.c * v.b, denominatorsGcd));
    row.put(4, ToText(ppcm(v.b, v.d)));
    row.put(5, ToText(combine(row.number(1), row.number(3))));
    row.put(6, row[4]);

    // The texts are compared, not the values, so 4 and 04 take the general path. Cells 1 to 4 are
    // overwritten with the direct result and its reduction: 1/4 + 1/4 gives 2/4, then 1/2, while
    // 1/5 + 2/5 stops at 3/5.
    if (t.b == t.d) {
        row.put(1, ToText(combine(v.a, v.c)));
        row.put(2, t.b);
        if (row.number(1) == 0) {
            // Zero over any denominator is 0 over 1: no gcd can be taken with a zero.
            row.put(3, QStringLiteral("0"));
            row.put(4, QStringLiteral("1"));
            row.hide(5, 8);
        } else {
            const Mixed divisor = pgcd(row[2], row[1]);
            row.put(3, quotientText(row[1], divisor));
            row.put(4, quotientText(row[2], divisor));
            row.hide(5, 8);
            if (divisor.toNumber() == 1) // already irreducible
                row.hide(3, 4);
        }
    }

    // This runs for identical denominators as well, on cells 5 and 6 that were filled before the
    // branch. Those cells stay hidden, since put() does not call show.
    const Mixed resultGcd = pgcd(row[5], row[6]);
    row.put(7, quotientText(row[5], resultGcd));
    row.put(8, quotientText(row[6], resultGcd));
    // The signs are dropped for this test because a difference can be negative: -1/12 counts as
    // irreducible and hides its reduced form.
    if (pgcd(std::abs(row.number(5)), std::abs(row.number(6))).toNumber() == 1)
        row.hide(7, 8);
}

// Runs the steps that may fail without stopping the routine, and keeps the failure of those
// that must be reported at the end.
class TolerantSteps {
public:
    template <typename Step> void skipOnFailure(Step step) { run(step, false); }
    template <typename Step> void reportAtEnd(Step step) { run(step, true); }
    void throwReported() const {
        if (reported_)
            std::rethrow_exception(reported_);
    }

private:
    // Only a MathError is absorbed; any other exception leaves at once and ends the run. A later
    // reported failure replaces an earlier one.
    template <typename Step> void run(Step step, bool reported) {
        try {
            step();
        } catch (const MathError&) {
            if (reported)
                reported_ = std::current_exception();
        }
    }
    std::exception_ptr reported_;
};

} // namespace

void workOutOperations(const TypedFractions& t, const Writer& writer) {
    // Cells 3 to 8 are the ones a row may have hidden in an earlier run; the first two are never
    // hidden.
    for (Cell c = Cell::S3; c <= Cell::S8; c = c + 1)
        writer.show(c, true);
    for (Cell c = Cell::D3; c <= Cell::D8; c = c + 1)
        writer.show(c, true);

    // All four texts are converted before a cell is written, so an unreadable one stops the run
    // with the old texts still in place.
    const Values v{ToNumber(t.a), ToNumber(t.b), ToNumber(t.c), ToNumber(t.d)};
    commonDenominatorRow(
        Cell::S1, [](double x, double y) { return x + y; }, v, t, writer);
    commonDenominatorRow(
        Cell::D1, [](double x, double y) { return x - y; }, v, t, writer);
    writer.write(Cell::P1, factorLine(v.a, v.c));

    TolerantSteps steps;
    // A factor line beyond 64 bits is left empty rather than showing another product's.
    auto factorStep = [&writer](Cell cell, double x, double y) {
        return [&writer, cell, x, y] {
            QString line;
            try {
                line = factorLine(x, y);
            } catch (const MathError&) {
                writer.write(cell, QString());
                throw;
            }
            writer.write(cell, line);
        };
    };
    // For 2/3 times 3/4 the product is 6 over 12 with a gcd of 6, so P3 and P4 receive 1 and 2.
    auto reducedStep = [&writer](Cell cell, double part, double numerator, double denominator) {
        return [&writer, cell, part, numerator, denominator] {
            writer.write(cell, quotientText(part, pgcd(numerator, denominator)));
        };
    };
    const double product = v.a * v.c, productDenominator = v.b * v.d;
    steps.skipOnFailure(factorStep(Cell::P2, v.b, v.d));
    steps.skipOnFailure(reducedStep(Cell::P3, product, product, productDenominator));
    steps.skipOnFailure(reducedStep(Cell::P4, productDenominator, product, productDenominator));

    // Dividing by c/d is multiplying by d/c, hence a × d over b × c.
    const double quotient = v.a * v.d, quotientDenominator = v.b * v.c;
    writer.write(Cell::Q1, t.a + QStringLiteral(" x ") + t.d);
    writer.write(Cell::Q2, t.b + QStringLiteral(" x ") + t.c);
    steps.skipOnFailure(factorStep(Cell::Q3, v.a, v.d));
    steps.reportAtEnd(factorStep(Cell::Q4, v.b, v.c));
    steps.reportAtEnd(reducedStep(Cell::Q5, quotient, quotient, quotientDenominator));
    steps.reportAtEnd(reducedStep(Cell::Q6, quotientDenominator, quotient, quotientDenominator));
    // Thrown only now, so that a failure in Q4 does not keep Q5 and Q6 from being tried.
    steps.throwReported();
}

// R1 and R2 need no arithmetic and are written before the gcd is taken, so they remain if it
// fails. For 12 and 18 the gcd is 6: R3 and R4 show the divisions by 6, R5 and R6 give 2 and 3.
void reduceFraction(const QString& n, const QString& m, const Writer& writer) {
    const QString named = QStringLiteral(" /  PGCD (") + n + u';' + m + u')';
    writer.write(Cell::R1, n + named);
    writer.write(Cell::R2, m + named);
    const Mixed divisor = pgcd(n, m);
    writer.write(Cell::R3, join(n + QStringLiteral(" / "), divisor).toText());
    writer.write(Cell::R4, join(m + QStringLiteral(" / "), divisor).toText());
    writer.write(Cell::R5, quotientText(n, divisor));
    writer.write(Cell::R6, quotientText(m, divisor));
}

} // namespace Fractions
