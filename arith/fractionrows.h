#pragma once

#include <QString>
#include <functional>

// The worked operations of the fractions window on two typed fractions a/b and c/d, and the
// reduction of one fraction n/m.
namespace Fractions {

// The result labels, in this order: the sum row S1 to S8, the difference row D1 to D8, the
// product row P1 to P4, the quotient row Q1 to Q6, the reduction R1 to R6.
// clang-format off
enum class Cell {
    S1, S2, S3, S4, S5, S6, S7, S8,
    D1, D2, D3, D4, D5, D6, D7, D8,
    P1, P2, P3, P4,
    Q1, Q2, Q3, Q4, Q5, Q6,
    R1, R2, R3, R4, R5, R6,
};
// clang-format on
inline constexpr int kCellCount = int(Cell::R6) + 1;

// Each write is handed over as soon as it is computed, so that a failure leaves the earlier
// ones on screen.
struct Writer {
    std::function<void(Cell, const QString&)> write;
    std::function<void(Cell, bool visible)> show;
};

struct TypedFractions {
    QString a, b, c, d;
};

// The four rows, in the order a pupil works them. Up to the first factor line a failure stops
// the run (it is thrown at once). From the second factor line on a failing step is skipped and
// the run goes on; the last failure of the quotient's factor line and reduced quotient is
// thrown after the last step.
void workOutOperations(const TypedFractions& typed, const Writer& writer);

// n/m divided by their greatest common divisor, in three fractions: R1/R2 name the divisor,
// R3/R4 give it, R5/R6 are the reduced fraction.
void reduceFraction(const QString& n, const QString& m, const Writer& writer);

} // namespace Fractions
