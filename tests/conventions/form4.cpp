/*
 * Registers the expectations for the window Form4, which applies the theorem of Pythagoras. The
 * constant for the widest square is defined before the registration that reads it, because objects
 * in one source file are initialized in order of definition.
 */
#include "tests/support/conventions.h"

namespace {

// Squares and differences are at most 22 characters long ("-1,23456789012346E-100").
const QString kSquare = QStringLiteral("8,88888888888888E-188");

// The constant has 21 characters, and the minus sign written before it in Label3 brings it to the
// limit of 22. The sides 3 and 4 give 9 + 16 = 25, so Label3 reads "AC = 25 ^ 0.5", blanks aside.
const RegisterConventions registered({
    .className = QStringLiteral("Form4"),
    .title = QStringLiteral("Le théorème de pythagore"),
    .defaultButton = QStringLiteral("Button1"),
    .typingLimits = {{QStringLiteral("TextBox1"), 10},
                     {QStringLiteral("TextBox2"), 10},
                     {QStringLiteral("TextBox3"), 10}},
    .longestTexts =
        {
            {QStringLiteral("Label1"), {QStringLiteral("AC² = BC² + AB² ")}},
            {QStringLiteral("Label2"), {QStringLiteral("AC² = ") + kSquare + " + " + kSquare}},
            {QStringLiteral("Label3"), {QStringLiteral("BC  = -") + kSquare + " ^ 0.5"}},
            {QStringLiteral("Label4"), {QStringLiteral("AC  = ") + kSquare}},
            {QStringLiteral("Label9"),
             {QStringLiteral("AC  = ") + kSquare, QStringLiteral("BC  = Non Numérique")}},
        },
    .computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("3")},
                              {QStringLiteral("TextBox2"), QStringLiteral("4")}},
                    .button = QStringLiteral("Button1")},
    .resultLine = QStringLiteral("Label9"),
});

} // namespace
