/*
 * Builds and registers the expectations for the window Form6, which runs Euclid's algorithm.
 * Label1 to Label32 share one widest number and are added in a loop, while the labels with
 * sentences and the button are listed in the initializer.
 */
#include "tests/support/conventions.h"

namespace {

WindowConventions form6() {
    WindowConventions row{
        .className = QStringLiteral("Form6"),
        .title = QStringLiteral("Le PGCD avec l'algorithme d'euclide"),
        .defaultButton = QStringLiteral("Button1"),
        .typingLimits = {{QStringLiteral("TextBox1"), 10}, {QStringLiteral("TextBox2"), 10}},
        .longestTexts =
            {
                {QStringLiteral("Label33"),
                 {QStringLiteral("PGCD (-2147483648;-2147483648) = -2147483648")}},
                {QStringLiteral("Label34"),
                 {QStringLiteral("Le bon résultat est le dernier reste non nul")}},
                {QStringLiteral("Button1"),
                 {QStringLiteral("Calculer le PGCD de -214748364 et de -214748364")}},
            },
    };
    // Every bracket text: at most an eleven-character whole number.
    for (int n = 1; n <= 32; ++n)
        row.longestTexts.push_back(
            {QStringLiteral("Label%1").arg(n), {QStringLiteral("-2147483648")}});
    // The remainders are 1071 - 2 x 462 = 147, then 462 - 3 x 147 = 21, then 147 - 7 x 21 = 0, so
    // the last one that is not zero, 21, is the result.
    row.computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("1071")},
                                 {QStringLiteral("TextBox2"), QStringLiteral("462")}},
                       .button = QStringLiteral("Button1")};
    // Label33 holds the final sentence, such as "PGCD (1071;462) = 21".
    row.resultLine = QStringLiteral("Label33");
    return row;
}

const RegisterConventions registered(form6());

} // namespace
