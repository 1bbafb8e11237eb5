/*
 * Runs tables of typed answers through check and compares the verdict with the one each row
 * demands. A test builds an Expected from exact values, a rounding, a unit or a decimal mark, and
 * expectRows first checks the text that Expected writes for itself, then takes the rows one by
 * one. The tables separate four outcomes: a right answer, one whose value is right but whose form
 * is not, a wrong one, and one that can't be read. The last tests feed expected texts back as
 * answers and pin the names of the verdicts.
 */
#include "exercises/answercheck.h"

#include "common/decimal.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Answers;

namespace {

constexpr VerdictKind R = VerdictKind::Right, C = VerdictKind::Close, W = VerdictKind::Wrong,
                      U = VerdictKind::Unreadable;

// One answer typed, the verdict and its word ("" where none is given; the message of an
// unreadable answer is the reader's, tested with the reader).
struct Row {
    const char* typed;
    VerdictKind kind;
    // Left null, it demands an empty word, so a remark that turns up where none is listed fails
    // the row. The pointer owns nothing: a row made with c_str() on a joined string works because
    // that temporary lives until the whole expectRows call ends.
    const char* word = nullptr;
};

// Uses EXPECT throughout, so one failing row doesn't hide the rows after it; the trace names the
// typed text of the row that failed.
void expectRows(const Expected& expected, const char* expectedText, const std::vector<Row>& rows) {
    EXPECT_EQ(expected.text(), QString::fromUtf8(expectedText));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const Verdict verdict = check(expected, QString::fromUtf8(row.typed));
        // Compared by name, so a mismatch reads as French words instead of enum numbers.
        EXPECT_EQ(verdictName(verdict.kind), verdictName(row.kind));
        if (row.kind == U) {
            EXPECT_FALSE(verdict.word.isEmpty());
            EXPECT_EQ(verdict.expectedText, QString()) << "nothing of the answer before a try";
        } else {
            EXPECT_EQ(verdict.word, QString::fromUtf8(row.word ? row.word : ""));
            EXPECT_EQ(verdict.expectedText, QString::fromUtf8(expectedText));
        }
    }
}

Decimal dec(const char* text) {
    return ToDecimal(QString::fromUtf8(text));
}

const char* const kMorePreciseTenth =
    "Ta valeur est juste, mais elle n'est pas arrondie au dixième comme demandé.";
const char* const kComma =
    "Dans cette fenêtre, on écrit une virgule dans les nombres décimaux, pas un point.";

// The value decides, not the writing: a plus sign, a leading zero and a zero decimal part all give
// 21. 21,5 can be read and is wrong, while "2 1" is unreadable because the space doesn't separate
// thousands. A unit where none is expected costs the full verdict but not the value.
TEST(WholeNumberAnswers, ValueWhateverItsWriting) {
    // The GCD window reads its boxes with a decimal point.
    expectRows(Expected::wholeNumber(21, Unit::None, DecimalMark::Point), "21",
               {{"21", R},
                {" +21 ", R},
                {"021", R},
                {"21,0", R},
                {"21.0", R},
                {"22", W},
                {"21,5", W},
                {"-21", W},
                {"21 cm", C, "Le nombre est juste, mais la réponse n'a pas d'unité."},
                {"2 1", U},
                {"vingt et un", U},
                {"", U}});
}

// A space is accepted where three digits follow it, as in 1 071, be it plain, no-break or narrow
// no-break. 10 71 and 1 0710 are refused as unreadable instead of being joined into a number.
TEST(WholeNumberAnswers, SpacesOnlyBetweenThousands) {
    expectRows(Expected::wholeNumber(1071), "1071",
               {{"1 071", R},
                {"1\u00A0071", R},
                {"1\u202F071", R},
                {"1071", R},
                {"10 71", U},
                {"1 0710", U},
                // A point where the window writes commas is a decimal point, not a thousands
                // mark.
                {"1.071", W}});
}

// At two decimals the value rounds to 5,83, at three to 5,831, and at four it may be cut to 5,8309
// or rounded to 5,8310: all are close. 5,84 and 5,832 match neither way and are wrong. 6 is a
// correct rounding, but coarser than asked, so it is wrong with a remark. Two faults at once, as
// in 5.83, give both remarks joined by a space.
TEST(DecimalAnswers, RoundedAsAskedOrMorePrecisely) {
    // "arrondie au dixième": 5,8309518948453 cm.
    expectRows(Expected::decimal(dec("5,8309518948453"), Rounding::ToTenth, Unit::Centimetre),
               "5,8",
               {{"5,8", R},
                {"5,8 cm", R},
                {"5,8cm", R},
                {"5,80", R},
                {"5,83", C, kMorePreciseTenth},
                {"5,831", C, kMorePreciseTenth},
                // cut rather than rounded, the digits are still those of the value
                {"5,8309", C, kMorePreciseTenth},
                {"5,8310", C, kMorePreciseTenth},
                {"5,84", W},
                {"5,832", W},
                {"5,9", W},
                {"6", W, "Ta valeur est arrondie à l'unité, mais elle est demandée au dixième."},
                {"-5,8", W},
                {"5.8", C, kComma},
                {"5.83", C, (std::string(kMorePreciseTenth) + " " + kComma).c_str()}});
}

// The value is compared after conversion: 58 mm and 0,058 m both make 5,8 cm. With 5,8 m the
// number alone matches, which is still close, whereas 58 m matches neither way and is wrong. A
// unit the reader doesn't know makes the answer unreadable.
TEST(DecimalAnswers, TheUnitOfTheQuestion) {
    expectRows(Expected::decimal(dec("5,8309518948453"), Rounding::ToTenth, Unit::Centimetre),
               "5,8",
               {{"58 mm", C, "Ta valeur est juste, mais elle est demandée en centimètres (cm)."},
                {"0,058 m", C, "Ta valeur est juste, mais elle est demandée en centimètres (cm)."},
                {"5,8 m", C,
                 "Le nombre est juste, mais pas l'unité : la réponse est en centimètres (cm)."},
                {"5,8 cm²", C,
                 "Le nombre est juste, mais pas l'unité : la réponse est en centimètres (cm)."},
                {"58 m", W},
                {"5,8 kg", U}});
    // Areas convert by the square of the length factor: 1257 mm² divided by 100 is 12,57 cm².
    expectRows(
        Expected::decimal(dec("12,566370614359"), Rounding::ToHundredth, Unit::SquareCentimetre),
        "12,57",
        {{"12,57 cm²", R},
         {"12,57 cm2", R},
         {"12,57 CM^2", R},
         {"1257 mm²", C,
          "Ta valeur est juste, mais elle est demandée en centimètres carrés (cm²)."},
         {"12,6", W, "Ta valeur est arrondie au dixième, mais elle est demandée au centième."}});
}

// 36 is wrong although it is the value cut short: cutting is forgiven beyond the precision asked,
// not at that precision.
TEST(DecimalAnswers, AnglesToTheDegree) {
    expectRows(
        Expected::decimal(dec("36,869897645844"), Rounding::ToUnit, Unit::Degree), "37",
        {{"37", R},
         {"37°", R},
         {"37 °", R},
         {"37 degrés", R},
         {"37 Degres", R},
         {"36,87°", C,
          "Ta valeur est juste, mais elle n'est pas arrondie au degré près comme "
          "demandé."},
         {"36", W},
         {"37 cm", C, "Le nombre est juste, mais pas l'unité : la réponse est en degrés (°)."}});
    // The same angle asked to the tenth turns 37° from right into a coarser rounding, and the
    // remarks now speak of tenths of a degree.
    expectRows(Expected::decimal(dec("36,869897645844"), Rounding::ToTenth, Unit::Degree), "36,9",
               {{"36,9°", R},
                {"36,87", C,
                 "Ta valeur est juste, mais elle n'est pas arrondie au dixième de degré comme "
                 "demandé."},
                {"37°", W,
                 "Ta valeur est arrondie au degré près, mais elle est demandée au dixième de "
                 "degré."}});
}

TEST(DecimalAnswers, HalvesGoAwayFromZero) {
    // 2,45 lies midway between 2,4 and 2,5 and must go up. Typed in full it counts as more
    // precise, but 2,451 isn't a writing of the value.
    expectRows(Expected::decimal(dec("2,45"), Rounding::ToTenth), "2,5",
               {{"2,5", R}, {"2,4", W}, {"2,45", C, kMorePreciseTenth}, {"2,451", W}});
    // Away from zero means down for a negative value, so -2,4 is wrong here.
    expectRows(Expected::decimal(dec("-2,45"), Rounding::ToTenth), "-2,5",
               {{"-2,5", R}, {"\u22122,5", R}, {"-2,4", W}, {"2,5", W}});
}

// -0,04 rounds to zero, which is written without a sign but accepted with one. The sign still
// counts before rounding: -0,04 is the more precise value, 0,04 its opposite.
TEST(DecimalAnswers, ZeroHasNoSign) {
    expectRows(Expected::decimal(dec("-0,04"), Rounding::ToTenth), "0",
               {{"0", R},
                {"-0", R},
                {"0,0", R},
                {"-0,0", R},
                {"-0,04", C, kMorePreciseTenth},
                {"0,04", W},
                {"-0,1", W}});
}

// Where the window reads points, both marks pass without a remark, yet the expected text is still
// written with a comma.
TEST(DecimalAnswers, WindowsThatReadPoints) {
    expectRows(Expected::decimal(dec("5,8309518948453"), Rounding::ToTenth, Unit::None,
                                 DecimalMark::Point),
               "5,8", {{"5.8", R}, {"5,8", R}, {"5.83", C, kMorePreciseTenth}});
}

// With an exact answer there is no coarser rounding to point out, so 12 is wrong without a remark.
// Trailing zeros don't count: 12,50 is written 12,5.
TEST(DecimalAnswers, ExactValues) {
    expectRows(Expected::decimal(dec("12,50"), Rounding::Exact), "12,5",
               {{"12,5", R}, {"12,50", R}, {"12,4", W}, {"12,51", W}, {"12", W}});
}

// 38/24 and -19/-12 equal 19/12 and are close. 1,58 is merely near 1,58333…, so it is wrong, and a
// zero denominator or a decimal inside the fraction is unreadable.
TEST(FractionAnswers, IrreducibleOrClose) {
    expectRows(
        Expected::fraction(19, 12), "19/12",
        {{"19/12", R},
         {" 19 / 12 ", R},
         {"38/24", C, "Ta fraction est égale à la réponse, mais elle n'est pas irréductible."},
         {"-19/-12", C,
          "Ta fraction est égale à la réponse, mais les deux signes - se simplifient."},
         {"19/-12", W},
         {"12/19", W},
         {"1,58", W},
         {"19/0", U},
         {"19/12/2", U},
         {"1,5/2", U},
         {"19:12", U}});
}

// 6/-4 reduces to -3/2, with the sign moved to the front. -1,5 is exactly equal and so close,
// unlike an approximate decimal. When several things are off, their remarks are combined in one
// word, as for 6/-4 and -1.5.
TEST(FractionAnswers, SignInFront) {
    expectRows(
        Expected::fraction(6, -4), "-3/2",
        {{"-3/2", R},
         {"\u22123/2", R},
         {"3/-2", C,
          "Ta fraction est égale à la réponse, mais le signe - s'écrit devant la fraction."},
         {"-6/4", C, "Ta fraction est égale à la réponse, mais elle n'est pas irréductible."},
         {"6/-4", C,
          "Ta fraction est égale à la réponse, mais elle n'est pas irréductible et le signe - "
          "s'écrit devant la fraction."},
         {"-1,5", C,
          "Ta valeur est juste, mais la réponse attendue est une fraction irréductible."},
         {"-1.5", C,
          "Ta valeur est juste, mais la réponse attendue est une fraction irréductible. Dans "
          "cette fenêtre, on écrit une virgule dans les nombres décimaux, pas un point."},
         {"3/2", W}});
}

TEST(FractionAnswers, WholeNumbers) {
    const char* const whole =
        "Ta fraction est égale à la réponse, mais elle s'écrit comme un nombre entier.";
    // A tab stands between numerator and denominator: "3\t" with nothing after it reads as 3, and
    // "6\t2" as 6/2.
    expectRows(Expected::fraction(6, 2), "3",
               {{"3", R},
                {"3\t", R},
                {"6\t2", C, whole},
                {"3,0", R},
                {"3/1", C, whole},
                {"6/2", C, whole},
                {"-3", W}});
    expectRows(Expected::fraction(0, -5), "0",
               {{"0", R}, {"-0", R}, {"0/7", C, whole}, {"-0/7", C, whole}});
}

TEST(SquareRootAnswers, SimplifiedAsAsked) {
    const char* const notSimplified =
        "Ta racine est égale à la réponse, mais elle n'est pas simplifiée.";
    // 72 is 36 × 2, hence 6√2. √72, 2√18 and 3V8 have the same value, so they are close, while
    // 8,49 is an approximation and wrong. In a tabbed answer the first part is the coefficient,
    // and an empty one stands for 1, so "\t72" reads as √72.
    expectRows(Expected::squareRoot(1, 72), "6√2",
               {{"6√2", R},
                {"6V2", R},
                {"6v2", R},
                {"6 √ 2", R},
                {"6√(2)", R},
                {"6 x √2", R},
                {"6*V2", R},
                {"6×√2", R},
                {"6 racine de 2", R},
                {"6 Racine carrée de 2", R},
                {"6racine2", R},
                {"6\t2", R},
                {" 6 \t 2 ", R},
                {"\t72", C, notSimplified},
                {"√72", C, notSimplified},
                {"2√18", C, notSimplified},
                {"3V8", C, notSimplified},
                {"-6√2", W},
                {"6√3", W},
                {"8,49", W},
                {"6√", U},
                {"6√-2", U},
                {"6,5√2", U},
                {"six racine de deux", U}});
}

TEST(SquareRootAnswers, SignsAndWholeRoots) {
    expectRows(Expected::squareRoot(1, 2), "√2",
               {{"√2", R}, {"1√2", R}, {"V2", R}, {"racine de 2", R}, {"-√2", W}});
    // -3√8 becomes -6√2 because 8 is 4 × 2 and the 2 leaves the root.
    expectRows(Expected::squareRoot(-3, 8), "-6√2",
               {{"-6√2", R},
                {"\u22126V2", R},
                {"-√72", C, "Ta racine est égale à la réponse, mais elle n'est pas simplifiée."},
                {"6√2", W}});
    // A perfect square leaves no root: √36 and 6√1 are equal to 6 but must be written as the whole
    // number.
    expectRows(
        Expected::squareRoot(1, 36), "6",
        {{"6", R},
         {"√36", C, "Ta racine est égale à la réponse, mais elle s'écrit comme un nombre entier."},
         {"6√1", C, "Ta racine est égale à la réponse, mais elle s'écrit comme un nombre entier."},
         {"-6", W}});
    expectRows(
        Expected::squareRoot(5, 0), "0",
        {{"0", R},
         {"√0", C, "Ta racine est égale à la réponse, mais elle s'écrit comme un nombre entier."}});
}

TEST(YesNoAnswers, InWords) {
    // Case, outer spaces and a closing mark are ignored, and vrai and faux count as oui and non.
    // Further words make the answer unreadable, even "non, 13", which has a meaning for prime
    // questions alone.
    expectRows(Expected::yesNo(true), "oui",
               {{"oui", R},
                {"Oui", R},
                {"OUI.", R},
                {"oui !", R},
                {" oui\u00A0", R},
                {"Vrai.", R},
                {"non", W},
                {"Faux", W},
                {"ouais", U},
                {"oui, elles sont parallèles", U},
                {"non, 13", U},
                {"o", U}});
    expectRows(Expected::yesNo(false), "non", {{"Non.", R}, {"faux", R}, {"oui", W}});
}

TEST(PrimeAnswers, NoNeedsADivisor) {
    // 221 is 13 × 17, so either divisor is right though the text names the smaller. 1 and 221 do
    // divide it but prove nothing, and get a remark of their own. A divisor after oui is
    // unreadable.
    expectRows(Expected::primality(221), "non, divisible par 13",
               {{"non, 13", R},
                {"non 17", R},
                {"Non : 17", R},
                {"non\t13", R},
                {"non, divisible par 13", R},
                {"Non car il est divisible par 17.", R},
                {"non 13.", R},
                {"non", C, "C'est bien non, mais il manque un diviseur de 221."},
                {"non, 7", W, "7 ne divise pas 221."},
                {"non, 0", W, "0 ne divise pas 221."},
                {"non, 1", W, "1 et 221 divisent 221 : il faut un autre diviseur."},
                {"non, 221", W, "1 et 221 divisent 221 : il faut un autre diviseur."},
                {"oui", W},
                {"oui, 13", U},
                {"non, -13", U},
                {"non, treize", U},
                {"13", U}});
    // 97 is prime, so non is wrong whatever divisor follows, and no remark is made about the 7.
    expectRows(Expected::primality(97), "oui", {{"oui", R}, {"non", W}, {"non, 7", W}});
    expectRows(Expected::primality(4), "non, divisible par 2",
               {{"non, 2", R}, {"non", C, "C'est bien non, mais il manque un diviseur de 4."}});
}

TEST(PointAnswers, TwoCoordinates) {
    // The semicolon separates the coordinates because the comma is the decimal mark. Parentheses
    // may be left out together, but a single one is unreadable. Swapped coordinates are wrong with
    // a hint.
    expectRows(
        Expected::point(dec("2,5"), dec("4")), "(2,5 ; 4)",
        {{"(2,5 ; 4)", R},
         {"(2,5;4)", R},
         {"2,5 ; 4", R},
         {"( 2,50 ; 4,0 )", R},
         {"(2.5 ; 4)", C, kComma},
         {"(4 ; 2,5)", W, "Les coordonnées sont inversées : d'abord l'abscisse, puis l'ordonnée."},
         {"(2,5 ; -4)", W},
         {"(2,5 , 4)", U},
         {"(2,5 ; 4", U},
         {"(2,5 ; 4 ; 1)", U},
         {"(2,,5 ; 4)", U}});
    expectRows(Expected::point(dec("-0,0"), dec("-1,5")), "(0 ; -1,5)",
               {{"(-0 ; -1,5)", R}, {"(0 ; 1,5)", W}});
}

// What the window writes as the expected answer is itself a right answer.
TEST(ExpectedAnswers, ReadBackAsRight) {
    // Values whose text differs from what was given: -38/24 is written -19/12, 2√50 is 10√2 and
    // 89,99° is 90°. 999962000357 is 999979 × 999983, so the divisor in its text has six digits.
    const std::vector<Expected> expected = {
        Expected::wholeNumber(1071),
        Expected::decimal(dec("-7,0711"), Rounding::ToHundredth, Unit::Metre),
        Expected::decimal(dec("89,99"), Rounding::ToUnit, Unit::Degree),
        Expected::fraction(-38, 24),
        Expected::squareRoot(2, 50),
        Expected::primality(999962000357),
        Expected::primality(999999999989),
        Expected::point(dec("-3,25"), dec("0,5")),
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text().toStdString());
        EXPECT_EQ(check(e, e.text()).kind, VerdictKind::Right);
    }
}

// expectRows compares verdicts through these names, so two kinds sharing a name would let a wrong
// verdict pass there.
TEST(ExpectedAnswers, VerdictNames) {
    EXPECT_EQ(verdictName(R), "juste");
    EXPECT_EQ(verdictName(C), "presque");
    EXPECT_EQ(verdictName(W), "faux");
    EXPECT_EQ(verdictName(U), "illisible");
}

} // namespace
