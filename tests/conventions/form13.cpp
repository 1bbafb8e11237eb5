/*
 * Declares the expected texts, limits and sample computation of the right-angled triangle window;
 * the static object at the end registers them at start-up. The longest numbers rest on exponents,
 * which put a huge value into few typed characters.
 */
#include "tests/support/conventions.h"

namespace {

// The widest line each label can show: values of ten typed characters (three for an angle) at
// the edge of what they can hold.
WindowConventions form13() {
    // Three characters such as 8E9 are enough for an angle of 8000000000. That is 80 degrees past
    // a whole number of turns, so Label3 divides by Cos 80°, about 0,17365, and -8,888E+300
    // becomes -5,118E+301. Label7 does the same with 9E9: 90 - 9000000000 = -8999999910.
    WindowConventions row{
        .className = QStringLiteral("Form13"),
        .title = QStringLiteral("La trigonométrie dans un triangle rectangle"),
        .defaultButton = QStringLiteral("Button1"),
        .typingLimits = {{QStringLiteral("TextBox1"), 10},
                         {QStringLiteral("TextBox2"), 10},
                         {QStringLiteral("TextBox3"), 10},
                         {QStringLiteral("TextBox4"), 3},
                         {QStringLiteral("TextBox5"), 3}},
        .longestTexts =
            {
                {QStringLiteral("Label1"), {QStringLiteral("Cos ACB = BC / AC")}},
                {QStringLiteral("Label2"), {QStringLiteral("Cos ACB = -8888880000 / -8888880000")}},
                {QStringLiteral("Label3"),
                 {QStringLiteral("AC = -8,888E+300 / Cos 8000000000° = -5,11839547017432E+301")}},
                {QStringLiteral("Label4"), {QStringLiteral("Cos BAC = AB / AC")}},
                {QStringLiteral("Label5"), {QStringLiteral("Cos BAC = -8888880000 / -8888880000")}},
                {QStringLiteral("Label6"),
                 {QStringLiteral("AB = -8,888E+300 x Tan 8000000000° = -5,04063555011677E+301")}},
                {QStringLiteral("Label7"),
                 {QStringLiteral("ACB = 180 - 90 - 9000000000 = -8999999910°")}},
                {QStringLiteral("Button3"), {QStringLiteral("Effacer toutes les cases")}},
            },
    };
    // One length and one angle; the other three boxes stay empty.
    row.computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("3")},
                                 {QStringLiteral("TextBox4"), QStringLiteral("30")}},
                       .button = QStringLiteral("Button1")};
    row.resultLine = QStringLiteral("Label6");
    return row;
}

const RegisterConventions registered(form13());

} // namespace
