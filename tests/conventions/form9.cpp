/*
 * Registers the expectations for the window Form9, which tests whether a triangle is right-angled
 * from its three sides. The labels that state a verdict list both outcomes, because either
 * sentence may have to fit.
 */
#include "tests/support/conventions.h"

namespace {

// Shared by the four lines that show a square or a sum of squares. It must stay above the
// registration, which reads it during static initialization.
const QString kSquare = QStringLiteral("8,88888888888888E+188");

// The frame is stated explicitly instead of being left to the default of the row type. The sides
// 3, 4 and 5 satisfy 9 + 16 = 25, so the computation leads to the sentence that declares the
// triangle right-angled in A.
const RegisterConventions registered({
    .className = QStringLiteral("Form9"),
    .title = QStringLiteral("La réciproque du théorème de Pythagore"),
    .frame = WindowConventions::Frame::FixedWithMinMax,
    .defaultButton = QStringLiteral("Button1"),
    .typingLimits = {{QStringLiteral("TextBox1"), 10},
                     {QStringLiteral("TextBox2"), 10},
                     {QStringLiteral("TextBox3"), 10}},
    .longestTexts =
        {
            {QStringLiteral("Label1"), {QStringLiteral("AB² = ") + kSquare}},
            {QStringLiteral("Label2"), {QStringLiteral("AC² = ") + kSquare}},
            {QStringLiteral("Label9"), {QStringLiteral("AB² + AC² = ") + kSquare}},
            {QStringLiteral("Label3"), {QStringLiteral("BC² = ") + kSquare}},
            {QStringLiteral("Label4"),
             {QStringLiteral("BC² ≠ AC² + AB²"), QStringLiteral("BC² = AC² + AB²")}},
            {QStringLiteral("Label5"),
             {QStringLiteral("Donc d'après la réciproque du théoreme de pythagore, Le triangle "
                             "ABC est rectangle en A"),
              QStringLiteral("Donc d'après la réciproque du théorème pythagore, Le triangle ABC "
                             "n'est pas rectangle en A")}},
        },
    .computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("3")},
                              {QStringLiteral("TextBox2"), QStringLiteral("4")},
                              {QStringLiteral("TextBox3"), QStringLiteral("5")}},
                    .button = QStringLiteral("Button1")},
    .resultLine = QStringLiteral("Label5"),
});

} // namespace
