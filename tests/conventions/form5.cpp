/*
 * Builds and registers the expectations for the window Form5, which applies the theorem of Thales.
 * Loops over control numbers fill in the labels and the twelve boxes.
 */
#include "tests/support/conventions.h"

namespace {

WindowConventions form5() {
    WindowConventions row{
        .className = QStringLiteral("Form5"),
        .title = QStringLiteral("Le Théorème de Thalès"),
        .defaultButton = QStringLiteral("Button1"),
    };
    const QString longestLine = QStringLiteral("NC = AB x AN / AM - AN = -1,23456789012346E+20");
    for (int n : {12, 13, 14})
        row.longestTexts.push_back({QStringLiteral("Label%1").arg(n), {longestLine}});
    for (int n = 1; n <= 6; ++n)
        row.longestTexts.push_back(
            {QStringLiteral("Label%1").arg(n), {QStringLiteral("Non Numérique")}});
    // The boxes are numbered 1 to 6 and 11 to 16, hence the explicit list. "-123456789" has
    // exactly the ten characters that the limit allows.
    for (int n : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16}) {
        row.typingLimits.push_back({QStringLiteral("TextBox%1").arg(n), 10});
        row.longestTexts.push_back(
            {QStringLiteral("TextBox%1").arg(n), {QStringLiteral("-123456789")}});
    }
    // TextBox2 is left empty as the unknown. The proportion gives 3 x 6 / 2 = 9, just as 2 x 7 / 3
    // gives the 4,667 of the help example.
    row.computation = {.typed = {{QStringLiteral("TextBox3"), QStringLiteral("2")},
                                 {QStringLiteral("TextBox4"), QStringLiteral("6")},
                                 {QStringLiteral("TextBox1"), QStringLiteral("3")}},
                       .button = QStringLiteral("Button1")};
    row.resultLine = QStringLiteral("Label14");
    return row;
}

const RegisterConventions registered(form5());

} // namespace
