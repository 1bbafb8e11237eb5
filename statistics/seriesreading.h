#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// What the pupil types into the statistics window, read into a series: a list of values, or a
// table of values and their counts. Each value is read as the other windows read numbers (the
// strict regional reader, decimal comma; a point is taken as the comma too), negative values
// allowed, with at most 12 digits before the comma and 6 after (trailing zeros of the decimals
// do not count); a series has 1 to 10 000 values.
namespace Statistics {

inline constexpr int kMostValues = 10000;
inline constexpr int kMostWholeDigits = 12;
inline constexpr int kMostTableColumns = 20;

// One distinct value of the series and how many times it comes.
struct ValueCount {
    int64_t millionths = 0; // the value times 10^6, exactly
    int64_t count = 0;      // at least 1
};

struct Series {
    // The distinct values in increasing order, each with its count.
    std::vector<ValueCount> values;
    // Given as a table of values and counts: the mean is written in its weighted form.
    bool fromTable = false;

    int64_t totalCount() const;
};

// A series read, or the French message that says why the text is none (then `series` is
// empty). The message names the first part it could not read.
struct SeriesReading {
    Series series;
    QString problem;

    bool ok() const { return problem.isEmpty(); }
};

// Values separated by ";", by blanks (spaces, tabs) or by line breaks (a column pasted from a
// spreadsheet), in any mix; empty pieces between separators are skipped. The no-break spaces
// are the French group separators inside a number ("1 000"), not separators of values.
// Messages: "La série est vide : …", "La valeur n°4, « 1O », n'est pas un nombre.", the value
// too long, more than 10 000 values.
SeriesReading readSeries(const QString& text);

// A table of up to 20 columns: the "Valeur" texts and the "Effectif" texts, column by column
// (the shorter list is taken as empty beyond its end). A column with both texts empty is
// skipped; the same value in two columns adds up its counts. Messages name the column:
// "L'effectif n°3, « 2,5 », n'est pas un nombre entier positif.", a value without its count,
// a count without its value, an empty table, a total count above 10 000.
SeriesReading readTable(const QStringList& valueTexts, const QStringList& countTexts);

// The messages, for the window's tests and the help.
namespace Messages {
inline const QString kEmptySeries =
    QStringLiteral("La série est vide : écris des valeurs séparées par « ; ».");
inline const QString kEmptyTable =
    QStringLiteral("Le tableau est vide : écris chaque valeur et son effectif.");
inline const QString kTooManyValues =
    QStringLiteral("La série compte plus de 10\u00A0000 valeurs : 10\u00A0000 au plus.");
// Value or column number n (from 1) and the text as typed (quoted as messages quote it).
QString notANumber(int n, const QString& text);
QString valueTooLong(int n, const QString& text);
QString countNotWhole(int n, const QString& text);
QString valueWithoutCount(int n, const QString& text);
QString countWithoutValue(int n, const QString& text);
} // namespace Messages

} // namespace Statistics
