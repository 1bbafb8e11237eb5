/*
 * Builds the row that states what Form10 must respect: title, default button, typing limits,
 * longest texts and one sample computation. form10() fills the numbered controls by loops, and the
 * static object at the end hands the row over during program start-up, so no test here has to call
 * it.
 */
#include "tests/support/conventions.h"

namespace {

WindowConventions form10() {
    WindowConventions row{
        .className = QStringLiteral("Form10"),
        .title = QStringLiteral("La réciproque du théorème de thalès"),
        .defaultButton = QStringLiteral("Button1"),
    };
    for (int n = 1; n <= 8; ++n)
        row.typingLimits.push_back({QStringLiteral("TextBox%1").arg(n), 10});
    // Twelve characters, two more than a box accepts.
    for (int n = 1; n <= 6; ++n)
        row.longestTexts.push_back(
            {QStringLiteral("Label%1").arg(n), {QStringLiteral("-19999999998")}});
    row.longestTexts.push_back(
        {QStringLiteral("Label7"),
         {QStringLiteral("AM/AB = AN/AC Donc d'après la réciproque du théorème de thalès les "
                         "droites (MN) et (BC) sont parallèles"),
          QStringLiteral("AM/AB ≠ AN/AC Donc d'après la réciproque du théorème de thalès les "
                         "droites (MN) et (BC) ne sont pas parallèles"),
          QStringLiteral("Une longueur ne peut pas être égale à 0")}});
    // 3/6 and 4/8 are both 0,5, so the sample is a case of equal ratios.
    row.computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("3")},
                                 {QStringLiteral("TextBox2"), QStringLiteral("6")},
                                 {QStringLiteral("TextBox3"), QStringLiteral("4")},
                                 {QStringLiteral("TextBox4"), QStringLiteral("8")}},
                       .button = QStringLiteral("Button1")};
    row.resultLine = QStringLiteral("Label7");
    return row;
}

const RegisterConventions registered(form10());

} // namespace
