/*
 * Registers the expectations for the window Form19. The fixed fields are set in the initializer,
 * then a loop adds three labels that share one widest text, and the computation comes last.
 */
#include "tests/support/conventions.h"

namespace {

WindowConventions form19() {
    WindowConventions row{
        .className = QStringLiteral("Form19"),
        .title = QStringLiteral("Probabilité : Module d'expérience"),
        .defaultButton = QStringLiteral("Button1"),
        .typingLimits = {{QStringLiteral("TextBox1"), 6}, {QStringLiteral("TextBox2"), 6}},
        // The largest means: draws up to the largest 32-bit range, 15 significant digits.
        .longestTexts = {{QStringLiteral("Label4"), {QStringLiteral("6442450937,12346")}},
                         {QStringLiteral("Button1"), {QStringLiteral("Calculer")}}},
    };
    // Ten digits before the comma and five after it make the fifteen significant digits. Label4
    // gets a separate entry because its number is about three times as large: 3 x 2147483645 =
    // 6442450935.
    for (int n = 1; n <= 3; ++n)
        row.longestTexts.push_back(
            {QStringLiteral("Label%1").arg(n), {QStringLiteral("2147483645,12346")}});
    row.computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("100")},
                                 {QStringLiteral("TextBox2"), QStringLiteral("6")}},
                       .button = QStringLiteral("Button1")};
    return row;
}

const RegisterConventions registered(form19());

} // namespace
