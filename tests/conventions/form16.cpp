/*
 * Registers the expected texts, limits and sample computation of the calculator window at
 * start-up, with one longest text for each key of the keypad.
 */
#include "calc/keypad.h"
#include "tests/support/conventions.h"

namespace {

WindowConventions form16() {
    WindowConventions row{
        .className = QStringLiteral("Form16"),
        .title = QStringLiteral("La calculatrice de Mathivo"),
        .frame = WindowConventions::Frame::Frameless,
        .defaultButton = QStringLiteral("Button51"),
        .typingLimits = {{QStringLiteral("TextBox1"), 100000}},
        .longestTexts = {{QStringLiteral("Button51"), {QStringLiteral("Calculer")}}},
    };
    row.computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("2+3*4")}},
                       .button = QStringLiteral("Button51")};
    // Runs while static objects are being built, so calculatorKeys() cannot count on those of
    // another source file.
    for (const CalculatorKey& key : calculatorKeys())
        row.longestTexts.push_back({key.name, {key.caption}});
    return row;
}

const RegisterConventions registered(form16());

} // namespace
