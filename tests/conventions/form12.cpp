/*
 * Declares the expected texts, limits and sample computation of the triangle window, and registers
 * them when the program starts through the static object at the end. Many of the long strings are
 * worked results and not mere filler: they follow from values that fit the ten-character side
 * boxes and the three-character angle boxes, put into the formula that the label shows. A change
 * to a typing limit, to a rounding or to the wording of a formula therefore means working the
 * affected lines out again.
 */
#include "tests/support/conventions.h"

namespace {

// The widest line each label can show: values of ten typed characters at the edge of what they
// can hold, worked through the case that writes the most into that label.
WindowConventions form12() {
    // 1234567890 squared is 1,52415787501905E+18 at fifteen digits, the number in Label2 and
    // Label3. For an angle of 179 the sine rounds to 0,017452, whose square is 0,000304572304, and
    // the cosine to -0,999848. A minus sign takes one of the ten characters, so Label32 uses
    // -123456789, whose half is -61728394,5. In Label33 the sides -1,2345678, -123456789 and
    // -123456789 add up to -246913579,2345678, and half of that is -123456789,617284.
    WindowConventions row{
        .className = QStringLiteral("Form12"),
        .title = QStringLiteral("La résolution dans un triangle quelconque"),
        .defaultButton = QStringLiteral("Button1"),
        .typingLimits = {{QStringLiteral("TextBox1"), 10},
                         {QStringLiteral("TextBox2"), 10},
                         {QStringLiteral("TextBox3"), 10},
                         {QStringLiteral("TextBox4"), 3},
                         {QStringLiteral("TextBox5"), 3},
                         {QStringLiteral("TextBox6"), 3}},
        .longestTexts =
            {
                {QStringLiteral("Label1"),
                 {QStringLiteral("AC = Sqrt(BC² - AB² x Sin(BAC)²) + AB x Cos(BAC)")}},
                {QStringLiteral("Label2"),
                 {QStringLiteral("Cos BAC = (1,52415787501905E+18 + 1,52415787501905E+18 - "
                                 "1,52415787501905E+18) / (2 x 1234567890 x 1234567890)")}},
                {QStringLiteral("Label3"),
                 {QStringLiteral("AC = Sqrt(1,52415787501905E+18 - 1,52415787501905E+18 x "
                                 "0,000304572304) + 1234567890 x -0,999848")}},
                {QStringLiteral("Label4"), {QStringLiteral("L'angle BAC = 4,67631085055434E-06°")}},
                {QStringLiteral("Label11"),
                 {QStringLiteral(
                     "ABC = 90 - BAC / 2 + ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))")}},
                {QStringLiteral("Label12"),
                 {QStringLiteral("Cos ABC = (1,52415787501905E+18 + 1,52415787501905E+18 - "
                                 "1,52415787501905E+18) / (2 x 1234567890 x 1234567890)")}},
                {QStringLiteral("Label13"),
                 {QStringLiteral("ACB = ArcSin(-1234380235,68072 / 1234567890)")}},
                {QStringLiteral("Label14"),
                 {QStringLiteral("L'angle ABC = 4,67631085055434E-06°")}},
                {QStringLiteral("Label21"),
                 {QStringLiteral(
                     "ACB = 90 - BAC / 2 - ArcTan((AC - AB)/(AC + AB) x 1 / Tan (BAC / 2))")}},
                {QStringLiteral("Label22"),
                 {QStringLiteral("Cos ACB = (1,52415787501905E+18 + 1,52415787501905E+18 - "
                                 "1,52415787501905E+18) / (2 x 1234567890 x 1234567890)")}},
                {QStringLiteral("Label23"),
                 {QStringLiteral("L'angle ACB = cos-1 (-3,59964003275672E+141)")}},
                {QStringLiteral("Label24"),
                 {QStringLiteral("L'angle ACB = 4,67631085055434E-06°")}},
                {QStringLiteral("Label31"),
                 {QStringLiteral(
                     "S = 1 / 2 x AB x (Sqrt(BC² - AB² x Sin(BAC)²) + AB x Cos(BAC)) x Sin(BAC)")}},
                {QStringLiteral("Label32"),
                 {QStringLiteral(
                     "S = -61728394,5 x Sqrt(1,52415787501905E+18 - 1,52415787501905E+16 x "
                     "0,000304572304) + -123456789 x -0,999848 x Sin(179)")}},
                {QStringLiteral("Label33"),
                 {QStringLiteral("S = Sqrt(-123456789,617284 x (-123456789,617284 - "
                                 "-1,2345678)(-123456789,617284 - -123456789)(-123456789,617284 - "
                                 "-123456789)")}},
                {QStringLiteral("Label34"),
                 {QStringLiteral("La surface est de : -1,13144403673114E+303")}},
                // Every value at its widest, the angles as E numbers (a side facing its angle
                // a hair shorter than the other), the side from sides typed as powers of ten.
                {QStringLiteral("Label41"),
                 {QStringLiteral("Un second triangle convient : AC = -1,23456789012345E-300 ; BAC "
                                 "= -1,23456789012345E-05° ; ABC = -1,23456789012345E-05°")}},
                {QStringLiteral("Button3"), {QStringLiteral("Effacer toutes les cases")}},
            },
    };
    // Three sides and no angle. The half-perimeter is (5 + 6 + 7) / 2 = 9, so the area is the
    // square root of 9 x 4 x 3 x 2 = 216, about 14,7.
    row.computation = {.typed = {{QStringLiteral("TextBox1"), QStringLiteral("5")},
                                 {QStringLiteral("TextBox2"), QStringLiteral("6")},
                                 {QStringLiteral("TextBox3"), QStringLiteral("7")}},
                       .button = QStringLiteral("Button1")};
    // Label34 is the line that states the area, so the sample has to be a triangle that exists: 5
    // + 6 is more than 7.
    row.resultLine = QStringLiteral("Label34");
    return row;
}

const RegisterConventions registered(form12());

} // namespace
