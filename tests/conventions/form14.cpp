/*
 * Registers the expected limits, texts and sample computation of the prime numbers window at
 * start-up, with the whole row written in place as the argument.
 */
#include "tests/support/conventions.h"

namespace {

// 97 has no divisor among 2, 3, 5 and 7, and 11 x 11 is already 121, so the sample is a prime.
// This row names no resultLine.
const RegisterConventions registered({
    .className = QStringLiteral("Form14"),
    .title = QStringLiteral("Les nombres premiers"),
    .defaultButton = QStringLiteral("Button1"),
    .typingLimits = {{QStringLiteral("TextBox1"), 32767},
                     {QStringLiteral("TextBox2"), 32767},
                     {QStringLiteral("TextBox3"), 32767}},
    .longestTexts =
        {
            {QStringLiteral("Label1"),
             {QStringLiteral("C'est bien un nombre premier"),
              QStringLiteral("Ce nombre n'est pas un nombre premier")}},
            {QStringLiteral("Button1"), {QStringLiteral("Calculer les nombres premiers")}},
            {QStringLiteral("Button5"),
             {QStringLiteral("Enregistrer le contenu de la liste dans un fichier text")}},
            {QStringLiteral("Button2"), {QStringLiteral("Vérifier")}},
        },
    // The verdict on one number.
    .computation = {.typed = {{QStringLiteral("TextBox3"), QStringLiteral("97")}},
                    .button = QStringLiteral("Button2")},
});

} // namespace
