#pragma once

#include <QString>
#include <cstdint>

// The square root of a whole number taken apart: its prime factors under the radical, its
// simplified form k√m, and its decimal value.
namespace RootSimplification {

inline const QString kNotSimplifiable = QStringLiteral("Cette racine n'est pas simplifiable");

struct Lines {
    QString simplified;    // "√12 = 2√3"
    QString factorisation; // "√12 = √(2^2 x 3)"
    QString unsimplified;  // "√12 = "
    QString decimalValue;  // "3,46410161513775"
};

// From the box text, shown as typed in every line. The simplified form and the factors are
// those of the value rounded to a whole number; the decimal value is the root of the exact
// value. Fails before any line is made on an empty or non-numeric text (type mismatch) and on
// a negative number (overflow: its root is not a number).
Lines workOut(const QString& typed);

// The prime factors in increasing order, "2^3 x 3^2 x 5"; 1 and below as their digits.
QString factorisation(int64_t n);

} // namespace RootSimplification
