/*
 * Works out a series into French lines and passes them one by one to the callbacks of a
 * WorkingOutput. The two text entry points read their input first and stop at the reader's message
 * when that fails; otherwise the summary is computed once, and the lines, the table and the charts
 * are built from it and the series, so their numbers agree. Values stay exact until they become
 * text, or a double for drawing. The code relies on a series that is sorted, merged and not empty,
 * as the readers deliver it.
 */
#include "statistics/seriesworking.h"

namespace Statistics {

namespace {

template <typename Writer, typename... Texts> void hand(const Writer& writer, const Texts&... texts) {
    // An unset callback is skipped; calling an empty std::function would throw.
    if (writer)
        writer(texts...);
}

// A value as a term after the first of a sum or a difference: a negative one in brackets.
QString laterTerm(int64_t millionths) {
    const QString text = valueText(millionths);
    return millionths < 0 ? u'(' + text + u')' : text;
}

// The terms joined by the separator, whole and shortened to the first and last ones.
LongLine joinedTerms(const QStringList& terms, const QString& separator) {
    LongLine line;
    line.whole = terms.join(separator);
    if (terms.size() <= kMostShownTerms) {
        line.shown = line.whole;
        return line;
    }
    // Nine terms show as the first 4, "…" and the last 2. The two ends cannot overlap, as a
    // shortened list has more than 8 terms.
    line.shown = terms.mid(0, kShownFirst).join(separator) + separator + u'…' + separator +
                 terms.mid(terms.size() - kShownLast).join(separator);
    return line;
}

LongLine prefixed(const QString& before, const LongLine& line, const QString& after = {}) {
    return {before + line.shown + after, before + line.whole + after};
}

// The value of rank k (from 1) of the sorted series.
int64_t valueOfRank(const Series& series, int64_t rank) {
    // Adds up counts until the rank is covered: with 9, 11 and 12 once and 15 twice, rank 3 stops
    // at 12 and ranks 4 and 5 at 15.
    int64_t seen = 0;
    for (const ValueCount& v : series.values) {
        seen += v.count;
        if (seen >= rank)
            return v.millionths;
    }
    return series.values.back().millionths;
}

QString ordinal(int64_t rank) {
    return wholeText(rank) + (rank == 1 ? QStringLiteral("re") : QStringLiteral("e"));
}

QString equalsOrAbout(const Ratio& value) {
    return (isRounded(value) ? QStringLiteral(" ≈ ") : QStringLiteral(" = ")) + numberText(value);
}

LongLine sortedSeriesLine(const Series& series) {
    QStringList terms;
    for (const ValueCount& v : series.values) {
        const QString text = valueText(v.millionths);
        for (int64_t i = 0; i < v.count; ++i)
            terms.append(text);
    }
    return prefixed(QStringLiteral("Série rangée dans l'ordre croissant : "),
                    joinedTerms(terms, QStringLiteral(" ; ")));
}

LongLine meanLine(const Series& series, const Summary& summary) {
    QStringList terms;
    for (const ValueCount& v : series.values) {
        const QString later = laterTerm(v.millionths);
        // Both forms are needed, since only the very first term goes without brackets: -3 typed
        // twice reads "-3 + (-3)".
        const QString text = terms.isEmpty() ? valueText(v.millionths) : later;
        if (series.fromTable) {
            terms.append(text + QStringLiteral(" × ") + wholeText(v.count));
            continue;
        }
        terms.append(text);
        for (int64_t i = 1; i < v.count; ++i)
            terms.append(later);
    }
    const QString total = wholeText(summary.totalCount);
    return prefixed(QStringLiteral("Moyenne = ("), joinedTerms(terms, QStringLiteral(" + ")),
                    QStringLiteral(") / ") + total + QStringLiteral(" = ") +
                        scaledText(summary.sumMillionths, kValueDecimals) + QStringLiteral(" / ") +
                        total + equalsOrAbout(summary.mean));
}

QString medianLine(const Series& series, const Summary& summary) {
    const int64_t n = summary.totalCount;
    if (n % 2 == 1)
        return QStringLiteral("L'effectif total est impair : la médiane est la %1 valeur de la "
                              "série rangée : %2")
            .arg(ordinal((n + 1) / 2), numberText(summary.median));
    // The same two ranks as in summarize, so the sum written out matches the median: 6 values take
    // ranks 3 and 4.
    const int64_t lower = valueOfRank(series, n / 2);
    const int64_t upper = valueOfRank(series, n / 2 + 1);
    return QStringLiteral("L'effectif total est pair : la médiane est la moyenne de la %1 valeur "
                          "et de la %2 valeur de la série rangée : (%3 + %4) / 2 = %5")
        .arg(ordinal(n / 2), ordinal(n / 2 + 1), valueText(lower), laterTerm(upper),
             numberText(summary.median));
}

QString rangeLine(const Series& series, const Summary& summary) {
    return QStringLiteral("Étendue = %1 − %2 = %3")
        .arg(valueText(series.values.back().millionths),
             laterTerm(series.values.front().millionths), valueText(summary.rangeMillionths));
}

void handTable(const Series& series, const Summary& summary, const WorkingOutput& output) {
    const int64_t n = summary.totalCount;
    std::vector<TableColumn> columns;
    std::vector<ChartValue> chart;
    columns.reserve(series.values.size());
    chart.reserve(series.values.size());
    int64_t cumulative = 0;
    for (const ValueCount& v : series.values) {
        // Added before the column is built, so the cumulative count includes the column's own:
        // counts 1, 1, 1, 2 give 1, 2, 3, 5.
        cumulative += v.count;
        const Ratio frequency = frequencyOf(v.count, n);
        const Ratio angle = angleOf(v.count, n);
        columns.push_back({valueText(v.millionths), wholeText(v.count), fractionText(frequency),
                           numberText(frequency), numberText(percentOf(v.count, n)),
                           wholeText(cumulative), numberText(angle)});
        // The double can lose the last digits of an 18-digit value, so the exact integer goes
        // along with it.
        chart.push_back({v.millionths, double(v.millionths) / double(kMillionths),
                         valueText(v.millionths), v.count,
                         double(angle.numerator()) / double(angle.denominator())});
    }
    // The totals are constants, not sums of the rounded texts: three values at 33,33 percent would
    // add up to 99,99 instead of 100.
    const TableColumn total{QStringLiteral("Total"), wholeText(n), QStringLiteral("1"),
                            QStringLiteral("1"), QStringLiteral("100"), QString(),
                            QStringLiteral("360")};
    hand(output.table, columns, total);
    hand(output.charts, chart);
}

} // namespace

Ratio frequencyOf(int64_t count, int64_t totalCount) {
    return Ratio(count, totalCount);
}

Ratio percentOf(int64_t count, int64_t totalCount) {
    return Ratio(Wide(count) * 100, totalCount);
}

Ratio angleOf(int64_t count, int64_t totalCount) {
    return Ratio(Wide(count) * 360, totalCount);
}

// Needs at least one value: the middle ranks, the first and last values and the division by the
// total count all depend on it.
Summary summarize(const Series& series) {
    Summary s;
    for (const ValueCount& v : series.values) {
        s.totalCount += v.count;
        // A value can come close to 10^18 millionths, so its product with a count of up to 10 000
        // would overflow int64_t; the value is widened before multiplying.
        s.sumMillionths += Wide(v.millionths) * v.count;
    }
    // The sum is in millionths, so the total count is scaled too: 62 000 000 / 5 000 000 = 12,4.
    s.mean = Ratio(s.sumMillionths, Wide(s.totalCount) * kMillionths);
    const int64_t n = s.totalCount;
    // An odd count has one middle rank: (5 + 1) / 2 = 3. An even one averages two values: 12 and
    // 15 give 27 000 000 / 2 000 000 = 13,5.
    if (n % 2 == 1)
        s.median = Ratio::ofMillionths(valueOfRank(series, (n + 1) / 2));
    else
        s.median = Ratio(Wide(valueOfRank(series, n / 2)) + valueOfRank(series, n / 2 + 1),
                         Wide(2) * kMillionths);
    // Two values of opposite sign differ by less than 2 × 10^18 millionths, which int64_t still
    // holds.
    s.rangeMillionths = series.values.back().millionths - series.values.front().millionths;
    return s;
}

void workOut(const Series& series, const WorkingOutput& output) {
    const Summary summary = summarize(series);
    hand(output.sortedSeries, sortedSeriesLine(series));
    hand(output.totalCount, QStringLiteral("Effectif total : ") + wholeText(summary.totalCount));
    hand(output.mean, meanLine(series, summary));
    hand(output.median, medianLine(series, summary));
    hand(output.range, rangeLine(series, summary));
    handTable(series, summary, output);
}

void workOutSeries(const QString& text, const WorkingOutput& output) {
    const SeriesReading reading = readSeries(text);
    if (!reading.ok())
        return hand(output.message, reading.problem);
    workOut(reading.series, output);
}

void workOutTable(const QStringList& valueTexts, const QStringList& countTexts,
                  const WorkingOutput& output) {
    const SeriesReading reading = readTable(valueTexts, countTexts);
    if (!reading.ok())
        return hand(output.message, reading.problem);
    workOut(reading.series, output);
}

} // namespace Statistics
