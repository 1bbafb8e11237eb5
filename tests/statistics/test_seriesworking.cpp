/*
 * Checks the complete working of a series against sentences and table cells written out by hand.
 * Each example passes typed text, or two columns, to workOutSeries or workOutTable, which fill a
 * Handed through its output; the test then reads the lines, table columns, chart and message from
 * it. The examples cover the wording, the rounding, the shortening of long sums, refused input and
 * sums too large for 64 bits. Expected strings are compared character by character, including
 * signs such as "−", "×" and "≈".
 */
#include "statistics/seriesworking.h"
#include "tests/statistics/handed.h"

#include <gtest/gtest.h>

using namespace Statistics;

namespace {

// A new Handed for each call, so nothing from an earlier example can make a later one pass.
Handed seriesWorkedOut(const QString& text) {
    Handed h;
    workOutSeries(text, h.output());
    return h;
}

} // namespace

// Defined outside the unnamed namespace, so unlike seriesWorkedOut it has external linkage and
// another test source can call it through a declaration.
Handed tableWorkedOut(const QStringList& values, const QStringList& counts) {
    Handed h;
    workOutTable(values, counts, h.output());
    return h;
}

// Flattens a column in a fixed order, so one comparison covers the seven cells. The expected lists
// below follow this order.
QStringList cells(const TableColumn& c) {
    return {c.value, c.count, c.fraction, c.decimal, c.percent, c.cumulative, c.angle};
}

struct LinesRow {
    const char* name;
    QString text;
    QStringList lines; // sorted series, total, mean, median, range: as shown
};

TEST(StatisticsExamples, LinesOfTypedSeries) {
    // The rows differ in what they force into the sentences. Six values adding up to 82 give
    // 13,666…, hence "≈" where an exact quotient has "=". In the negative row the leading -3 has
    // no brackets while later negative terms do, and the range 5 − (-3) is 8. A single value is
    // its own mean and median, has a range of 0, and takes the ordinal "1re".
    const LinesRow rows[] = {
        {"odd count", QStringLiteral("12 ; 15 ; 9 ; 15 ; 11"),
         {QStringLiteral("Série rangée dans l'ordre croissant : 9 ; 11 ; 12 ; 15 ; 15"),
          QStringLiteral("Effectif total : 5"),
          QStringLiteral("Moyenne = (9 + 11 + 12 + 15 + 15) / 5 = 62 / 5 = 12,4"),
          QStringLiteral("L'effectif total est impair : la médiane est la 3e valeur de la série "
                         "rangée : 12"),
          QStringLiteral("Étendue = 15 − 9 = 6")}},
        {"even count, a mean that is no decimal", QStringLiteral("20 ; 15 ; 12 ; 9 ; 11 ; 15"),
         {QStringLiteral("Série rangée dans l'ordre croissant : 9 ; 11 ; 12 ; 15 ; 15 ; 20"),
          QStringLiteral("Effectif total : 6"),
          QStringLiteral("Moyenne = (9 + 11 + 12 + 15 + 15 + 20) / 6 = 82 / 6 ≈ 13,67"),
          QStringLiteral("L'effectif total est pair : la médiane est la moyenne de la 3e valeur "
                         "et de la 4e valeur de la série rangée : (12 + 15) / 2 = 13,5"),
          QStringLiteral("Étendue = 20 − 9 = 11")}},
        {"62/3", QStringLiteral("20;22;20"),
         {QStringLiteral("Série rangée dans l'ordre croissant : 20 ; 20 ; 22"),
          QStringLiteral("Effectif total : 3"),
          QStringLiteral("Moyenne = (20 + 20 + 22) / 3 = 62 / 3 ≈ 20,67"),
          QStringLiteral("L'effectif total est impair : la médiane est la 2e valeur de la série "
                         "rangée : 20"),
          QStringLiteral("Étendue = 22 − 20 = 2")}},
        {"negative values in brackets", QStringLiteral("5\n-3\n-2,5\n-0,5"),
         {QStringLiteral("Série rangée dans l'ordre croissant : -3 ; -2,5 ; -0,5 ; 5"),
          QStringLiteral("Effectif total : 4"),
          QStringLiteral("Moyenne = (-3 + (-2,5) + (-0,5) + 5) / 4 = -1 / 4 = -0,25"),
          QStringLiteral("L'effectif total est pair : la médiane est la moyenne de la 2e valeur "
                         "et de la 3e valeur de la série rangée : (-2,5 + (-0,5)) / 2 = -1,5"),
          QStringLiteral("Étendue = 5 − (-3) = 8")}},
        {"one value", QStringLiteral("7,25"),
         {QStringLiteral("Série rangée dans l'ordre croissant : 7,25"),
          QStringLiteral("Effectif total : 1"), QStringLiteral("Moyenne = (7,25) / 1 = 7,25 / 1 = 7,25"),
          QStringLiteral("L'effectif total est impair : la médiane est la 1re valeur de la série "
                         "rangée : 7,25"),
          QStringLiteral("Étendue = 7,25 − 7,25 = 0")}},
        {"two values, typed with a point and trailing zeros", QStringLiteral("1.50 2,250"),
         {QStringLiteral("Série rangée dans l'ordre croissant : 1,5 ; 2,25"),
          QStringLiteral("Effectif total : 2"),
          QStringLiteral("Moyenne = (1,5 + 2,25) / 2 = 3,75 / 2 = 1,875"),
          QStringLiteral("L'effectif total est pair : la médiane est la moyenne de la 1re valeur "
                         "et de la 2e valeur de la série rangée : (1,5 + 2,25) / 2 = 1,875"),
          QStringLiteral("Étendue = 2,25 − 1,5 = 0,75")}},
    };
    for (const LinesRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Handed h = seriesWorkedOut(row.text);
        EXPECT_EQ(h.message, QString());
        EXPECT_EQ(h.lines, row.lines);
        // No row has more than eight terms, so the shown text and the whole text must be
        // identical.
        EXPECT_EQ(h.sorted.whole, h.sorted.shown);
        EXPECT_EQ(h.mean.whole, h.mean.shown);
    }
}

TEST(StatisticsExamples, TableOfTheSeries) {
    const Handed h = seriesWorkedOut(QStringLiteral("12 ; 15 ; 9 ; 15 ; 11"));
    // Five values make four columns, since the two 15 share one. The size is asserted first
    // because the checks below index into the list.
    ASSERT_EQ(h.columns.size(), 4u);
    EXPECT_EQ(cells(h.columns[0]),
              QStringList({"9", "1", "1/5", "0,2", "20", "1", "72"}));
    // 2 of 5 values: 2/5 is 0,4, or 40 %, and 360 × 2 / 5 is 144 degrees. The cumulative count of
    // the last column reaches the total, 5.
    EXPECT_EQ(cells(h.columns[3]),
              QStringList({"15", "2", "2/5", "0,4", "40", "5", "144"}));
    // The cumulative cell stays empty here, as a running count has no total of its own.
    EXPECT_EQ(cells(h.total), QStringList({"Total", "5", "1", "1", "100", "", "360"}));
    ASSERT_EQ(h.chart.size(), 4u);
    EXPECT_EQ(h.chart[3].valueText, QStringLiteral("15"));
    EXPECT_EQ(h.chart[3].count, 2);
    EXPECT_DOUBLE_EQ(h.chart[3].angleDegrees, 144.0);

    // Thirds: the fraction exact, the decimal, the percentage and the angle to the hundredth.
    const Handed thirds = seriesWorkedOut(QStringLiteral("1 2 2"));
    // 1/3 is cut to 0,33 and 33,33 in the cells, while the angle is a whole number, 360 / 3 = 120.
    // Each cell is rounded from the exact ratio: a percentage taken from 0,33 would read 33.
    EXPECT_EQ(cells(thirds.columns[0]), QStringList({"1", "1", "1/3", "0,33", "33,33", "1", "120"}));
    EXPECT_EQ(cells(thirds.columns[1]), QStringList({"2", "2", "2/3", "0,67", "66,67", "3", "240"}));
    EXPECT_DOUBLE_EQ(thirds.chart[0].angleDegrees, 120.0);
}

TEST(StatisticsExamples, WeightedMeanOfATable) {
    const Handed h = tableWorkedOut({"9", "15", "11", "12"}, {"1", "2", "1", "1"});
    // The columns are typed out of order, and each count follows its value through the sort: 9 +
    // 11 + 12 + 15 × 2 = 62.
    EXPECT_EQ(h.mean.shown,
              QStringLiteral("Moyenne = (9 × 1 + 11 × 1 + 12 × 1 + 15 × 2) / 5 = 62 / 5 = 12,4"));
    // The sorted line still spells out each repetition: four columns, five values.
    EXPECT_EQ(h.lines[0], QStringLiteral("Série rangée dans l'ordre croissant : 9 ; 11 ; 12 ; 15 ; 15"));

    const Handed negatives = tableWorkedOut({"-1", "-2"}, {"3", "1"});
    // The brackets enclose the value alone and not its product with the count: (-1) × 3. The sum
    // is -2 - 3 = -5, over 4 values.
    EXPECT_EQ(negatives.mean.shown,
              QStringLiteral("Moyenne = (-2 × 1 + (-1) × 3) / 4 = -5 / 4 = -1,25"));
}

TEST(StatisticsExamples, LongSeriesShortenedInTheLabelWholeInTheCopy) {
    const Handed h = seriesWorkedOut(QStringLiteral("10 9 8 7 6 5 4 3 2 1"));
    // Ten terms pass the limit of eight, so the label keeps the first four and the last two. The
    // mean is shortened by the same rule, but its sum of 55 still covers all ten.
    EXPECT_EQ(h.sorted.shown,
              QStringLiteral("Série rangée dans l'ordre croissant : 1 ; 2 ; 3 ; 4 ; … ; 9 ; 10"));
    EXPECT_EQ(h.sorted.whole, QStringLiteral("Série rangée dans l'ordre croissant : 1 ; 2 ; 3 ; "
                                             "4 ; 5 ; 6 ; 7 ; 8 ; 9 ; 10"));
    EXPECT_EQ(h.mean.shown,
              QStringLiteral("Moyenne = (1 + 2 + 3 + 4 + … + 9 + 10) / 10 = 55 / 10 = 5,5"));
    EXPECT_EQ(h.mean.whole, QStringLiteral("Moyenne = (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10) "
                                           "/ 10 = 55 / 10 = 5,5"));
    // Eight terms still show whole.
    const Handed eight = seriesWorkedOut(QStringLiteral("1 2 3 4 5 6 7 8"));
    EXPECT_EQ(eight.sorted.shown, eight.sorted.whole);
}

// A refused input gives its message alone; no line, column or chart point from the valid values
// before the fault may come through.
TEST(StatisticsExamples, AMessageAndNothingElse) {
    const Handed h = seriesWorkedOut(QStringLiteral("12 ; 15 ; 9 ; 1O ; 11"));
    EXPECT_EQ(h.message, QStringLiteral("La valeur n°4, « 1O », n'est pas un nombre."));
    EXPECT_TRUE(h.lines.isEmpty());
    EXPECT_TRUE(h.columns.empty());
    EXPECT_TRUE(h.chart.empty());
    const Handed t = tableWorkedOut({"9", "15", "12"}, {"1", "2", "2,5"});
    EXPECT_EQ(t.message,
              QStringLiteral("L'effectif n°3, « 2,5 », n'est pas un nombre entier positif."));
    EXPECT_TRUE(t.lines.isEmpty());
}

TEST(StatisticsExamples, ExtremeSeriesStayExact) {
    // 10 000 values of twelve whole digits and six decimals: a sum past 64 bits.
    const QString big = QStringLiteral("999999999999,999999");
    QStringList values;
    // Even positions are negative and odd ones positive, 5000 of each. The last position, 9999, is
    // odd, so its replacement lowers a positive value by one millionth and the total is exactly
    // -0,000001.
    for (int i = 0; i < 10000; ++i)
        values << (i % 2 ? big : u'-' + big);
    values.last() = QStringLiteral("999999999999,999998");
    const Handed h = seriesWorkedOut(values.join(u';'));
    ASSERT_EQ(h.message, QString());
    // Added in increasing order, the negative half alone reaches about -5 × 10^21 millionths, far
    // past the 9,2 × 10^18 of a signed 64-bit number. The remaining millionth over 10 000 gives
    // ten decimals, which floating point would lose among terms of this size.
    EXPECT_EQ(h.lines[2], QStringLiteral("Moyenne = (-999999999999,999999 + (-999999999999,999999) + "
                                         "(-999999999999,999999) + (-999999999999,999999) + … + "
                                         "999999999999,999999 + 999999999999,999999) / 10000 = "
                                         "-0,000001 / 10000 = -0,0000000001"));
    // The limit of twelve whole digits holds for typed values only: this range has thirteen.
    EXPECT_EQ(h.lines[4], QStringLiteral("Étendue = 999999999999,999999 − (-999999999999,999999) "
                                         "= 1999999999999,999998"));

    const Handed sum = tableWorkedOut({big}, {"10000"});
    // In millionths the sum is about 10^22, but without its trailing zeros it has 18 digits, which
    // would fit in 64 bits again.
    EXPECT_EQ(sum.mean.shown, QStringLiteral("Moyenne = (999999999999,999999 × 10000) / 10000 = "
                                             "9999999999999999,99 / 10000 = 999999999999,999999"));
    // A sum whose digits pass 64 bits even without its trailing zeros.
    const Handed wide = tableWorkedOut({big, QStringLiteral("999999999999,999997")}, {"9999", "1"});
    // 9999 times the large value plus one that is 0,000002 smaller ends in ,989998, which leaves
    // 22 digits and no zero to drop. The smaller value was typed second but comes first in the
    // sum.
    EXPECT_EQ(wide.mean.shown,
              QStringLiteral("Moyenne = (999999999999,999997 × 1 + 999999999999,999999 × 9999) / "
                             "10000 = 9999999999999999,989998 / 10000 = 999999999999,9999989998"));
}

