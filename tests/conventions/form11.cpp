/*
 * Declares what the fractions window must respect and registers it at start-up through the static
 * object at the end. form11() first builds a few worst-case strings, then a row with the controls
 * that differ from one another, and then adds the numbered controls in loops. A control is named
 * either in the initializer or in a loop, and a width that changes has to be changed in the string
 * it is built from.
 */
#include "tests/support/conventions.h"

namespace {

// The widest texts of the fractions window: a typed value of ten digits (fifteen in the
// reduction), a full ToText with an exponent, the longest factor line of a 64-bit product
// (2 to the 62nd, from two ten-character boxes).
WindowConventions form11() {
    // Ten and fifteen digits match the limits of TextBox1 to TextBox4 and of TextBox5 and TextBox6
    // below; change them together.
    const QString typed = QStringLiteral("9999999999");
    const QString typedLong = QStringLiteral("999999999999999");
    const QString number = QStringLiteral("-1,23456789012345E+308");
    QStringList twos;
    // 2 to the 62nd is 4611686018427387904, which still fits in a signed 64-bit integer. Its 62
    // factors and 61 separators make 123 characters before the carriage returns are added.
    for (int i = 0; i < 62; ++i)
        twos << QStringLiteral("2");
    const QString factorLine = u'\r' + twos.join(u'x') + QStringLiteral("\r\r");
    const QString named =
        typedLong + QStringLiteral(" /  PGCD (") + typedLong + u';' + typedLong + u')';
    // The divisor is a typed text or a whole number no longer than the values typed.
    const QString divided = typedLong + QStringLiteral(" / ") + typedLong;

    WindowConventions row{
        .className = QStringLiteral("Form11"),
        .title = QStringLiteral("Les opérations sur les fractions"),
        .defaultButton = QStringLiteral("Button1"),
        .typingLimits =
            {
                {QStringLiteral("TextBox1"), 10},
                {QStringLiteral("TextBox2"), 10},
                {QStringLiteral("TextBox3"), 10},
                {QStringLiteral("TextBox4"), 10},
                {QStringLiteral("TextBox5"), 15},
                {QStringLiteral("TextBox6"), 15},
            },
        .longestTexts =
            {
                {QStringLiteral("Button1"), {QStringLiteral("Calculer")}},
                {QStringLiteral("Button2"), {QStringLiteral("Simplifier cette fraction")}},
                {QStringLiteral("Q1"), {typed + QStringLiteral(" x ") + typed}},
                {QStringLiteral("Q2"), {typed + QStringLiteral(" x ") + typed}},
                {QStringLiteral("R1"), {named}},
                {QStringLiteral("R2"), {named}},
                {QStringLiteral("R3"), {divided}},
                {QStringLiteral("R4"), {divided}},
            },
    };
    for (int n = 1; n <= 16; ++n)
        row.longestTexts.push_back({QStringLiteral("Label%1").arg(n), {typed}});
    // Both texts are listed for these sixteen names: number has 22 characters, typed has 10.
    for (const char* prefix : {"S", "D"})
        for (int k = 1; k <= 8; ++k)
            row.longestTexts.push_back(
                {QLatin1String(prefix) + QString::number(k), {number, typed}});
    for (const char* name : {"P1", "P2", "Q3", "Q4"})
        row.longestTexts.push_back({QLatin1String(name), {factorLine}});
    for (const char* name : {"P3", "P4", "Q5", "Q6", "R5", "R6"})
        row.longestTexts.push_back({QLatin1String(name), {number}});
    // Only the four ten-character boxes are filled; the two of the reduction stay empty.
    row.computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("2")},
                                 {QStringLiteral("TextBox2"), QStringLiteral("3")},
                                 {QStringLiteral("TextBox3"), QStringLiteral("5")},
                                 {QStringLiteral("TextBox4"), QStringLiteral("6")}},
                       .button = QStringLiteral("Button1")};
    row.resultLine = QStringLiteral("Q6");
    return row;
}

const RegisterConventions registered(form11());

} // namespace
