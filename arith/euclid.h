#pragma once

#include <QString>

// One division of Euclid's algorithm on the texts the window shows: the remainder (sign of the
// dividend) and the quotient rounded down, both as displayed texts. A zero divisor gives the
// texts of not-a-number and of the infinities, which read back.
struct DivisionTexts {
    QString remainder;
    QString quotient;
};
DivisionTexts divideTexts(const QString& dividend, const QString& divisor);

// Carries the algorithm on from a pair of displayed values to the last non-zero remainder,
// through the same texts; gives up (empty text) after a very long run.
QString lastNonZeroRemainder(QString dividend, QString divisor);
