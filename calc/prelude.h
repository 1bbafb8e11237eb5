#pragma once

#include <QString>
#include <QStringList>

// The definitions added after factoriel.txt before every evaluation, one line at a time.
const QStringList& calculatorPrelude();

inline const QString kFactorialFile = QStringLiteral("factoriel.txt");

// One press of "Calculer": a fresh engine, factoriel.txt from the program's data folder, the
// prelude, the expression, rounded to 12 decimals and written with ToText. Failures are thrown.
QString evaluateCalculatorExpression(const QString& expression);
