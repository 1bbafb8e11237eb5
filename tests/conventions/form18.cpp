/*
 * Registers the expectations for the window Form18, which simplifies a square root. The row is one
 * designated initializer, so its fields must keep the order in which WindowConventions declares
 * them.
 */
#include "tests/support/conventions.h"

namespace {

// The widest roots follow from the nine characters TextBox1 accepts: 999999999 is the largest
// whole number that fits, 999999996 = 4 x 249999999 comes out as 2√249999999, and 669278610 has
// nine distinct primes to write out.
const RegisterConventions registered({
    .className = QStringLiteral("Form18"),
    .title = QStringLiteral("Simplifier une racine carrée"),
    .defaultButton = QStringLiteral("Button1"),
    .typingLimits = {{QStringLiteral("TextBox1"), 9}},
    .longestTexts =
        {
            {QStringLiteral("Label4"), {QStringLiteral("√")}},
            {QStringLiteral("Label6"),
             {QStringLiteral("√669278610 = √(2 x 3^2 x 5 x 7 x 11 x 13 x 17 x 19 x 23)")}},
            {QStringLiteral("Label1"),
             {QStringLiteral("Cette racine n'est pas simplifiable"),
              QStringLiteral("√999999996 = 2√249999999")}},
            {QStringLiteral("Label2"), {QStringLiteral("√999999999 = ")}},
            {QStringLiteral("Label3"),
             {QStringLiteral("31622,7765858724"), QStringLiteral("Non Numérique")}},
            {QStringLiteral("Button1"), {QStringLiteral("Simplifier cette racine")}},
        },
    .computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("12")}},
                    .button = QStringLiteral("Button1")},
    .resultLine = QStringLiteral("Label1"),
});

} // namespace
