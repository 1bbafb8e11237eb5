/*
 * Checks how typed text, or a pair of columns of values and counts, turns into a series or into a
 * French message that says why it was refused. Rows of examples go through readSeries or
 * readTable, and the problem text is compared in full, so any change of wording must be made here
 * too. Accepted input is also checked as grouped data: distinct values in increasing order, held
 * in millionths, each with its count. The examples share no state.
 */
#include "statistics/seriesreading.h"

#include <gtest/gtest.h>

using namespace Statistics;

namespace {

// Joins exactly the given number of copies with no separator at the end, so 10000 and 10001 fall
// on either side of the limit.
QString repeated(const QString& value, int times) {
    QStringList values;
    for (int i = 0; i < times; ++i)
        values << value;
    return values.join(QStringLiteral(" ; "));
}

struct SeriesRow {
    const char* name;
    QString text;
    QString problem; // empty: read
};

// Values and counts are paired by position. The lists may differ in length, in which case the
// missing cell is treated as an absent value or count; an empty problem means the table is read.
struct TableRow {
    const char* name;
    QStringList values, counts;
    QString problem;
};

} // namespace

// Numbering counts only the pieces that hold text: in ";; 3 ;\n; y" the 3 is n°1 and y is n°2. A
// quoted text is cut after 40 characters. The digit limits apply to the number and not to its
// spelling: 1E11 has twelve whole digits and passes, 1E12 has thirteen and fails, and the two last
// zeros of 0,12345600 do not count.
TEST(SeriesReading, MessagesNameTheFirstValueNotRead) {
    const SeriesRow rows[] = {
        {"letter O for a zero", QStringLiteral("12 ; 15 ; 9 ; 1O ; 11"),
         QStringLiteral("La valeur n°4, « 1O », n'est pas un nombre.")},
        {"the first of two faults", QStringLiteral("12 ; x ; 1O"),
         QStringLiteral("La valeur n°2, « x », n'est pas un nombre.")},
        {"empty pieces not counted", QStringLiteral(";; 3 ;\n; y"),
         QStringLiteral("La valeur n°2, « y », n'est pas un nombre.")},
        {"not-a-number text", QStringLiteral("3\n+Infini"),
         QStringLiteral("La valeur n°2, « +Infini », n'est pas un nombre.")},
        {"a long text quoted short", QStringLiteral("3 ") + QString(60, u'a'),
         QStringLiteral("La valeur n°2, « %1… », n'est pas un nombre.").arg(QString(40, u'a'))},
        {"nothing", QString(), Messages::kEmptySeries},
        {"separators only", QStringLiteral(" ;\n\t; "), Messages::kEmptySeries},
        {"thirteen whole digits", QStringLiteral("1 ; 1234567890123"),
         QStringLiteral("La valeur n°2, « 1234567890123 », est trop longue : 12 chiffres au plus "
                        "avant la virgule et 6 après.")},
        {"seven decimals", QStringLiteral("0,1234567"),
         QStringLiteral("La valeur n°1, « 0,1234567 », est trop longue : 12 chiffres au plus "
                        "avant la virgule et 6 après.")},
        {"an exponent too large", QStringLiteral("1E12"),
         QStringLiteral("La valeur n°1, « 1E12 », est trop longue : 12 chiffres au plus avant la "
                        "virgule et 6 après.")},
        {"10 001 values", repeated(QStringLiteral("4"), 10001), Messages::kTooManyValues},
        {"twelve whole digits", QStringLiteral("-999999999999 ; 999999999999"), {}},
        {"six decimals and trailing zeros", QStringLiteral("0,12345600 ; 1E11"), {}},
        {"10 000 values", repeated(QStringLiteral("4"), 10000), {}},
    };
    for (const SeriesRow& row : rows) {
        SCOPED_TRACE(row.name);
        const SeriesReading reading = readSeries(row.text);
        EXPECT_EQ(reading.problem, row.problem);
        // A reading has either a problem or values: a refused text must not hand back the values
        // read before the fault.
        EXPECT_EQ(reading.ok(), reading.series.values.size() > 0);
    }
}

TEST(SeriesReading, SeparatorsDecimalMarksAndRepeatedValues) {
    // Semicolons, blanks and a pasted column in one text; a point as the comma; the French
    // group separator inside a number.
    const SeriesReading reading =
        readSeries(QStringLiteral("12,5 ;15\t-3\r\n12.5\n1\u00A0000;;-0,25 15"));
    ASSERT_TRUE(reading.ok()) << reading.problem.toStdString();
    // Seven numbers are typed but five are distinct: 12,5 and 12.5 merge, as do the two 15. The
    // no-break space makes one number, 1000, where an ordinary blank would separate two.
    // Millionths keep decimals whole, so -0,25 is -250000.
    const std::vector<ValueCount> expected{
        {-3000000, 1}, {-250000, 1}, {12500000, 2}, {15000000, 2}, {1000000000, 1}};
    ASSERT_EQ(reading.series.values.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reading.series.values[i].millionths, expected[i].millionths) << i;
        EXPECT_EQ(reading.series.values[i].count, expected[i].count) << i;
    }
    EXPECT_FALSE(reading.series.fromTable);
    EXPECT_EQ(reading.series.totalCount(), 7);
}

// Here the number in a message is the position of the column, and an empty column still counts,
// unlike the empty pieces of typed text. Within a column the value is examined before its count,
// so "1O" over "2,5" reports the value. A count is judged by what it is worth: 3,0 passes as 3,
// and 1E40 is refused for the total it makes, not for its form.
TEST(TableReading, MessagesNameTheColumn) {
    const TableRow rows[] = {
        {"a count with decimals", {"9", "15", "12"}, {"1", "2", "2,5"},
         QStringLiteral("L'effectif n°3, « 2,5 », n'est pas un nombre entier positif.")},
        {"a zero count", {"9", "15"}, {"0", "2"},
         QStringLiteral("L'effectif n°1, « 0 », n'est pas un nombre entier positif.")},
        {"a negative count", {"9", "15"}, {"1", "-2"},
         QStringLiteral("L'effectif n°2, « -2 », n'est pas un nombre entier positif.")},
        {"a count that is no number", {"9"}, {"deux"},
         QStringLiteral("L'effectif n°1, « deux », n'est pas un nombre entier positif.")},
        {"a value without its count", {"9", "15"}, {"1"},
         QStringLiteral("La valeur n°2, « 15 », n'a pas d'effectif.")},
        {"a count without its value", {"9", " "}, {"1", "4"},
         QStringLiteral("L'effectif n°2, « 4 », n'a pas de valeur.")},
        {"an empty column keeps the numbering", {"9", "", "x"}, {"1", "", "1"},
         QStringLiteral("La valeur n°3, « x », n'est pas un nombre.")},
        {"the value read before its count", {"1O"}, {"2,5"},
         QStringLiteral("La valeur n°1, « 1O », n'est pas un nombre.")},
        {"a value too long", {"0,0000001"}, {"1"},
         QStringLiteral("La valeur n°1, « 0,0000001 », est trop longue : 12 chiffres au plus "
                        "avant la virgule et 6 après.")},
        {"nothing", {}, {}, Messages::kEmptyTable},
        {"blank columns", {"", " "}, {"", ""}, Messages::kEmptyTable},
        {"a total above 10 000", {"1", "2"}, {"5000", "5001"}, Messages::kTooManyValues},
        {"a huge count", {"1"}, {"1E40"}, Messages::kTooManyValues},
        {"a total of 10 000", {"1", "2"}, {"5000", "5000"}, {}},
        {"a count written with decimals that are zeros", {"1"}, {"3,0"}, {}},
    };
    for (const TableRow& row : rows) {
        SCOPED_TRACE(row.name);
        const SeriesReading reading = readTable(row.values, row.counts);
        EXPECT_EQ(reading.problem, row.problem);
        // As for typed text, a refused table comes back without any values.
        EXPECT_EQ(reading.ok(), reading.series.values.size() > 0);
    }
}

TEST(TableReading, EqualValuesInTwoColumnsAddUp) {
    const SeriesReading reading =
        readTable({"15", "-2", "", "15,0", "3.5"}, {"2", "1", "", "3", "4"});
    ASSERT_TRUE(reading.ok()) << reading.problem.toStdString();
    // Five columns leave three values: the empty one is skipped, and 15 and 15,0 are the same
    // number, with 2 + 3 = 5 as count. The order is by value, so -2 comes first although 15 was
    // typed first.
    ASSERT_EQ(reading.series.values.size(), 3u);
    EXPECT_EQ(reading.series.values[0].millionths, -2000000);
    EXPECT_EQ(reading.series.values[1].millionths, 3500000);
    EXPECT_EQ(reading.series.values[1].count, 4);
    EXPECT_EQ(reading.series.values[2].millionths, 15000000);
    EXPECT_EQ(reading.series.values[2].count, 5);
    EXPECT_TRUE(reading.series.fromTable);
}
