#pragma once

#include <QString>
#include <optional>

// The operations of the big-number window from the texts typed to the texts shown. Texts are
// read with TextToBigNumber (a text that is no whole number counts as 0) and written with
// BigNumberToText; the remainder takes the texts themselves, blanks and line breaks around them
// aside, and the logic operations the texts exactly as typed (a line break is then outside their
// alphabet). Failures are the libraries' errors.
namespace BigNumberTexts {

struct WithRemainder {
    QString value;
    QString remainder;
};

QString sum(const QString& a, const QString& b);
QString difference(const QString& a, const QString& b);
QString product(const QString& a, const QString& b);
WithRemainder quotient(const QString& a, const QString& b);
// Nothing when the exponent's magnitude is above 32767 (the result is left as it was); "0"
// when the exponent is no whole number.
std::optional<QString> power(const QString& a, const QString& exponent);
// Nothing when the magnitude of a is above 32767; "0" when a is no whole number.
std::optional<QString> factorial(const QString& a);
WithRemainder squareRoot(const QString& a);
QString remainder(const QString& a, const QString& b);
// Operator: "XOR", "AND", "OR" or "NOT".
QString logic(const QString& a, const QString& b, const QString& Operator);

} // namespace BigNumberTexts
