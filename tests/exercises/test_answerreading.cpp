/*
 * Checks the step before any judging: readAnswer turns typed text into a Reading according to an
 * AnswerForm. The first tests compare the fields of readings that succeed, for numbers, fractions,
 * roots, words and points; the last compares the messages of readings that fail. What the reader
 * returns stays as typed, unreduced and unconverted, since no expected value is given to it.
 */
#include "exercises/answerreading.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Answers;

namespace {

Reading read(AnswerForm form, const char* typed) {
    return readAnswer(form, QString::fromUtf8(typed));
}

// The form most rows use; its rounding and unit also give the example "5,8 cm" that ends the
// messages.
const AnswerForm kLength{AnswerKind::Decimal, Rounding::ToTenth, Unit::Centimetre};

// A number as typed: its value with the decimals typed, its unit, the point typed for a comma.
struct NumberRow {
    const char* typed;
    const char* value;
    Unit unit = Unit::None;
    bool pointForComma = false;
};

// The typed decimals are kept, so 5,80 stays 5,80 and its precision can still be seen. A unit
// other than the one asked, such as cm² for a length in cm, is read without complaint.
TEST(AnswerReading, NumbersAsPupilsWriteThem) {
    const std::vector<NumberRow> rows = {
        {"5,8", "5,8"},
        {"  5,80 ", "5,80"},
        {"-5,8", "-5,8"},
        {"\u22125,8", "-5,8"},
        {"- 5,8", "-5,8"},
        {"+5", "5"},
        {"5.8", "5,8", Unit::None, true},
        {"1 071,5", "1071,5"},
        {"12 000 000", "12000000"},
        {"1\u202F071", "1071"},
        {"5,8 cm", "5,8", Unit::Centimetre},
        {"5,8cm", "5,8", Unit::Centimetre},
        {"5,8 CM", "5,8", Unit::Centimetre},
        {"5,8 cm2", "5,8", Unit::SquareCentimetre},
        {"5,8 cm³", "5,8", Unit::CubicCentimetre},
        {"5.8 km", "5,8", Unit::Kilometre, true},
        {"30°", "30", Unit::Degree},
        {"30 degrés", "30", Unit::Degree},
    };
    for (const NumberRow& row : rows) {
        SCOPED_TRACE(row.typed);
        const Reading r = read(kLength, row.typed);
        // Stops the test here, because the number fields mean nothing in a reading of another
        // shape.
        ASSERT_EQ(r.shape, Reading::Shape::Number) << r.message;
        EXPECT_EQ(r.number.toText(), QString::fromUtf8(row.value));
        EXPECT_EQ(int(r.unit), int(row.unit));
        EXPECT_EQ(r.pointForComma, row.pointForComma);
    }
    AnswerForm readsPoints = kLength;
    readsPoints.mark = DecimalMark::Point;
    // With the point as the window's mark, 5.8 is no longer flagged and 5,8 is still read.
    EXPECT_FALSE(read(readsPoints, "5.8").pointForComma);
    EXPECT_EQ(read(readsPoints, "5,8").number.toText(), "5,8");
}

TEST(AnswerReading, FractionsRootsWordsAndPoints) {
    // The fraction isn't simplified: -38/24 keeps both its terms.
    const Reading fraction = read({AnswerKind::Fraction}, "\u221238 / 24");
    EXPECT_EQ(fraction.shape, Reading::Shape::Fraction);
    EXPECT_EQ(fraction.numerator, -38);
    EXPECT_EQ(fraction.denominator, 24);

    const Reading root = read({AnswerKind::SquareRoot}, "-2 racine carrée de 18");
    EXPECT_EQ(root.shape, Reading::Shape::SquareRoot);
    EXPECT_EQ(root.coefficient, -2);
    EXPECT_EQ(root.radicand, 18);
    // A root with no coefficient gets 1, or -1 after a lone minus sign.
    EXPECT_EQ(read({AnswerKind::SquareRoot}, "V72").coefficient, 1);
    EXPECT_EQ(read({AnswerKind::SquareRoot}, "-√72").coefficient, -1);

    // The divisor follows the same thousands rule as numbers, and the closing point is dropped.
    const Reading no = read({AnswerKind::PrimeOrDivisor}, "Non, divisible par 1 001.");
    EXPECT_EQ(no.shape, Reading::Shape::YesNo);
    EXPECT_FALSE(no.yes);
    EXPECT_EQ(no.divisor, 1001);
    // An absent divisor is nullopt, which keeps it apart from a typed 0.
    EXPECT_EQ(read({AnswerKind::PrimeOrDivisor}, "non").divisor, std::nullopt);

    // One point typed for a comma, in either coordinate, marks the whole reading.
    const Reading point = read({AnswerKind::Point}, "(-2.5 ; 1 000)");
    EXPECT_EQ(point.shape, Reading::Shape::Point);
    EXPECT_EQ(point.x.toText(), "-2,5");
    EXPECT_EQ(point.y.toText(), "1000");
    EXPECT_TRUE(point.pointForComma);
}

struct MessageRow {
    AnswerForm form;
    const char* typed;
    const char* message;
};

// Each message names what was not understood and shows how to write the answer.
TEST(AnswerReading, MessagesNameWhatWasNotUnderstood) {
    // A second decimal form, showing that the example in the message follows the unit: 30° here.
    const AnswerForm angle{AnswerKind::Decimal, Rounding::ToUnit, Unit::Degree};
    // The quote narrows to the part at fault where one can be singled out: the unit kg, the
    // coordinate 2,,5, the numerator that is too long. 1E3 isn't scientific notation but 1 with an
    // unknown unit E3. A very long text is cut and ends in an ellipsis. Typed %1 and %2 must
    // survive, which would fail if the quote went through QString::arg before other arguments.
    const std::vector<MessageRow> rows = {
        {kLength, "5,,2", "Je n'ai pas compris « 5,,2 » : écris un nombre, comme 5,8 cm."},
        {kLength, "5,8 kg", "Je n'ai pas compris l'unité « kg » : écris un nombre, comme 5,8 cm."},
        {kLength, "5,8 c m", "Je n'ai pas compris « 5,8 c m » : écris un nombre, comme 5,8 cm."},
        {kLength, "AC = 5,8", "Je n'ai pas compris « AC = 5,8 » : écris un nombre, comme 5,8 cm."},
        {kLength, "5,8 / 2", "Je n'ai pas compris « 5,8 / 2 » : écris un nombre, comme 5,8 cm."},
        {kLength, "5,", "Je n'ai pas compris « 5, » : écris un nombre, comme 5,8 cm."},
        {kLength, ",5", "Je n'ai pas compris « ,5 » : écris un nombre, comme 5,8 cm."},
        {kLength, "5-", "Je n'ai pas compris « 5- » : écris un nombre, comme 5,8 cm."},
        {kLength, "1E3", "Je n'ai pas compris l'unité « E3 » : écris un nombre, comme 5,8 cm."},
        {kLength, "Non Numérique",
         "Je n'ai pas compris « Non Numérique » : écris un nombre, comme 5,8 cm."},
        {kLength, " \t ", "Tu n'as rien écrit : écris un nombre, comme 5,8 cm."},
        // What the pupil typed is quoted as it is, never read as a place for a text.
        {kLength, "%2 %1", "Je n'ai pas compris « %2 %1 » : écris un nombre, comme 5,8 cm."},
        {kLength, "123456789012345678901234567890",
         "Je n'ai pas compris « 123456789012345678901234567890 » : ce nombre est trop long."},
        {kLength, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         "Je n'ai pas compris « aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa… » : écris un nombre, "
         "comme 5,8 cm."},
        {angle, "trente", "Je n'ai pas compris « trente » : écris un nombre, comme 30°."},
        {{AnswerKind::Decimal},
         "cinq",
         "Je n'ai pas compris « cinq » : écris un nombre, comme 5,8."},
        {{AnswerKind::WholeNumber},
         "2 1",
         "Je n'ai pas compris « 2 1 » : écris un nombre entier, comme 21."},
        {{AnswerKind::Fraction},
         "1,5/2",
         "Je n'ai pas compris « 1,5/2 » : écris une fraction comme 19/12, ou un nombre entier."},
        {{AnswerKind::Fraction},
         "19/0",
         "Je n'ai pas compris « 19/0 » : le dénominateur d'une fraction n'est jamais 0."},
        {{AnswerKind::Fraction},
         "99999999999999999999/2",
         "Je n'ai pas compris « 99999999999999999999 » : ce nombre est trop long."},
        {{AnswerKind::SquareRoot},
         "6√",
         "Je n'ai pas compris « 6√ » : écris une racine comme 6√2 (ou 6V2)."},
        {{AnswerKind::YesNo},
         "peut-être",
         "Je n'ai pas compris « peut-être » : réponds par oui ou par non."},
        {{AnswerKind::PrimeOrDivisor},
         "non, treize",
         "Je n'ai pas compris « non, treize » : réponds par oui, ou par non et un diviseur "
         "(non, 13)."},
        {{AnswerKind::Point},
         "(2,,5 ; 4)",
         "Je n'ai pas compris « 2,,5 » : écris les coordonnées comme (2,5 ; 4)."},
        {{AnswerKind::Point},
         "(2,5 , 4)",
         "Je n'ai pas compris « (2,5 , 4) » : écris les coordonnées comme (2,5 ; 4)."},
    };
    for (const MessageRow& row : rows) {
        SCOPED_TRACE(row.typed);
        const Reading r = read(row.form, row.typed);
        EXPECT_FALSE(r.understood());
        EXPECT_EQ(r.message, QString::fromUtf8(row.message));
    }
}

} // namespace
