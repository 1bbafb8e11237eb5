#include "tests/support/conventions.h"

namespace {

// The boxes hold at most ten characters; the widest values are ten digits, the widest number
// written is a full ToText of fifteen digits with an exponent, the widest divisor a 64-bit
// whole number.
const QString kPair = QStringLiteral("9999999999;9999999999");

const RegisterConventions registered(WindowConventions{
    .className = QStringLiteral("Form7"),
    .title = QStringLiteral("Le PPCM Grace au PGCD"),
    .defaultButton = QStringLiteral("Button1"),
    .typingLimits = {{QStringLiteral("TextBox1"), 10}, {QStringLiteral("TextBox2"), 10}},
    .longestTexts =
        {
            {QStringLiteral("Button1"),
             {QStringLiteral("Calculer le PPCM de 9999999999 et de 9999999999"),
              QStringLiteral("Remplissez les deux cases")}},
            {QStringLiteral("Label1"), {QStringLiteral("PPCM (") + kPair + QStringLiteral(") = ")}},
            {QStringLiteral("Label2"), {QStringLiteral("9999999999 x 9999999999")}},
            {QStringLiteral("Label3"), {QStringLiteral("PGCD (") + kPair + u')'}},
            {QStringLiteral("Label4"), {QStringLiteral("PPCM (") + kPair + QStringLiteral(") = ")}},
            {QStringLiteral("Label5"), {QStringLiteral("-1,23456789012345E+308")}},
            {QStringLiteral("Label6"),
             {QStringLiteral("-9223372036854775808"), QStringLiteral("9999999999")}},
            {QStringLiteral("Label7"), {QStringLiteral("= -1,23456789012345E+308")}},
        },
    .computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("12")},
                              {QStringLiteral("TextBox2"), QStringLiteral("18")}},
                    .button = QStringLiteral("Button1")},
    .resultLine = QStringLiteral("Label7"),
});

} // namespace
