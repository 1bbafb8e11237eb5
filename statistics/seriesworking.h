#pragma once

#include "statistics/exactratio.h"
#include "statistics/seriesreading.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The statistics of a series worked out in French, each text handed to the window as soon as
// it is known: the sorted series, the total count, the mean with its computation, the median
// with its reason, the range, the table of frequencies and what the charts draw. Numbers follow
// the rule of exactratio.h (exact when decimal, else to the hundredth).
namespace Statistics {

// A line that can be too long for its label: `shown` keeps the first terms, " … " and the last
// ones; `whole` is every term, for the copied solution. Both are the same for a short series.
struct LongLine {
    QString shown;
    QString whole;
};

// A series is shortened in its label past this many terms (values of the sorted series, terms
// of the mean's sum): the first kShownFirst, "…", the last kShownLast.
inline constexpr int kShownFirst = 4;
inline constexpr int kShownLast = 2;
inline constexpr int kMostShownTerms = 8;

// One column of the table of values, as texts: the value, its count ("effectif"), its
// frequency as an irreducible fraction ("2/5") and as a decimal number ("0,4"), in percent
// ("40"), the cumulative count ("effectif cumulé croissant") and the angle of its sector in
// the pie chart in degrees ("144", fréquence × 360°). Numbers without their unit.
struct TableColumn {
    QString value, count, fraction, decimal, percent, cumulative, angle;
};

// What the charts draw for one distinct value.
struct ChartValue {
    int64_t millionths = 0; // the value, exactly
    double value = 0;       // the same, for the axes
    QString valueText;      // as the table writes it
    int64_t count = 0;
    double angleDegrees = 0; // count / total × 360, not rounded
};

// Every text of the window, in the order they are handed over.
struct WorkingOutput {
    // "Série rangée dans l'ordre croissant : 9 ; 11 ; 12 ; 15 ; 15"
    std::function<void(const LongLine&)> sortedSeries;
    // "Effectif total : 5"
    std::function<void(const QString&)> totalCount;
    // "Moyenne = (9 + 11 + 12 + 15 + 15) / 5 = 62 / 5 = 12,4"; from a table the weighted form
    // "Moyenne = (9 × 1 + 11 × 1 + 12 × 1 + 15 × 2) / 5 = 62 / 5 = 12,4"; "≈" before a rounded
    // mean ("= 62 / 3 ≈ 20,67"). Negative terms in brackets after the first: "-3 + (-2)".
    std::function<void(const LongLine&)> mean;
    // "L'effectif total est impair : la médiane est la 3e valeur de la série rangée : 12", or
    // "L'effectif total est pair : la médiane est la moyenne de la 3e valeur et de la 4e valeur
    // de la série rangée : (12 + 15) / 2 = 13,5" ("1re" for the first).
    std::function<void(const QString&)> median;
    // "Étendue = 15 − 9 = 6" (a negative smallest value in brackets: "15 − (-3) = 18").
    std::function<void(const QString&)> range;
    // One column per distinct value in increasing order, then the totals (value "Total",
    // count the total count, frequency "1", "1", "100", cumulative empty, angle "360").
    std::function<void(const std::vector<TableColumn>&, const TableColumn& total)> table;
    // The distinct values with their counts and angles, for the bar chart and the pie chart.
    std::function<void(const std::vector<ChartValue>&)> charts;
    // A text that is no series: the reader's message, and nothing else is handed over.
    std::function<void(const QString&)> message;
};

// The statistics of a series read without problem.
void workOut(const Series& series, const WorkingOutput& output);
// Reads the box's text (readSeries) and works it out, or hands over the message alone.
void workOutSeries(const QString& text, const WorkingOutput& output);
// The same for a table of values and counts (readTable).
void workOutTable(const QStringList& valueTexts, const QStringList& countTexts,
                  const WorkingOutput& output);

// The exact statistics, for the exercises and the tests.
struct Summary {
    int64_t totalCount = 0;
    Wide sumMillionths = 0; // the sum of all values (each value times its count), in millionths
    Ratio mean;
    Ratio median;
    int64_t rangeMillionths = 0;
};
Summary summarize(const Series& series);

// The frequency of a value: its count over the total count, and the same in percent.
Ratio frequencyOf(int64_t count, int64_t totalCount);
Ratio percentOf(int64_t count, int64_t totalCount);
Ratio angleOf(int64_t count, int64_t totalCount);

} // namespace Statistics
