#pragma once

#include <QChar>
#include <QString>

// The regional texts the conversions read and write. Mathivo speaks French: decimal comma,
// no group separator written, both French group separators accepted when reading.
struct NumberFormat {
    QChar decimalSeparator = u',';
    QString groupSeparators = QStringLiteral("\u00A0\u202F");
    QString notANumber = QStringLiteral("Non Numérique");
    QString positiveInfinity = QStringLiteral("+Infini");
    QString negativeInfinity = QStringLiteral("-Infini");

    bool isGroupSeparator(QChar c) const { return groupSeparators.contains(c); }
};

// The format in force; another one can be plugged in for the whole program.
const NumberFormat& numberFormat();
void setNumberFormat(const NumberFormat& format);
