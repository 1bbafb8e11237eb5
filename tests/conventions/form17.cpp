/*
 * Builds the expectations for the window Form17 and registers them while static objects are
 * initialized. A function assembles the row because the button captions come from a loop, which an
 * initializer cannot hold.
 */
#include "tests/support/conventions.h"

namespace {

WindowConventions form17() {
    WindowConventions row{
        .className = QStringLiteral("Form17"),
        .title = QStringLiteral("Opérations sur les grands nombres"),
    };
    const char16_t* captions[] = {
        u"A Vers B", u"B Vers A", u"Inverser A et B", u"Effacer A", u"Effacer B", u"Effacer A et B",
        u"A + B",    u"A - B",    u"A X B",           u"A / B",     u"A ^ B",     u"√A",
        u"A!",       u"A Mod B",  u"A Xor B",         u"A And B",   u"A Or B",    u"A Not B"};
    // n numbers the buttons and n - 1 indexes the captions, so the bound must equal the array's
    // eighteen entries: Button7 takes captions[6], "A + B", the button that the computation below
    // presses.
    for (int n = 1; n <= 18; ++n)
        row.longestTexts.push_back(
            {QStringLiteral("Button%1").arg(n), {QString::fromUtf16(captions[n - 1])}});
    // A + B.
    row.computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("123456789")},
                                 {QStringLiteral("TextBox2"), QStringLiteral("987654321")}},
                       .button = QStringLiteral("Button7")};
    return row;
}

const RegisterConventions registered(form17());

} // namespace
