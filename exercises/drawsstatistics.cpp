#include "exercises/drawsmeasures.h"
#include "exercises/drawsupport.h"
#include "statistics/seriesworking.h"

// The statistics window: a series typed in its box as a pupil types it ("12 ; 15 ; 9"), or a
// table of values and counts in its table's boxes, and one statistic asked. Facile: the mean
// or the range of a few small whole values; Moyen: the median of an even count, or the mean of
// values with a decimal; Difficile: the frequency of a value in percent, or the mean of a
// table. Every answer is the engine's; a mean or a percentage that is no decimal number is
// asked to the hundredth, as the window rounds it.
namespace Exercises::Drawing {

namespace {

enum class Asked { Mean, Range, Median, Percent, TableMean };

// One kind of question of a level: what is asked and the series it is asked of.
struct SeriesKind {
    Asked asked;
    int fewest, most;      // how many values
    int64_t low, high;     // each value in steps of 10^-decimals
    int decimals;
};

// The window's boxes: the series, or the table's values and counts column by column, and
// the choice between them.
const QString kSeriesBox = QStringLiteral("TextBox1");
const QString kSeriesChoice = QStringLiteral("RadioButton1");
const QString kTableChoice = QStringLiteral("RadioButton2");
QString valueBox(int column) {
    return QStringLiteral("TextBox%1").arg(2 + column);
}
QString countBox(int column) {
    return QStringLiteral("TextBox%1").arg(22 + column);
}
// A table's counts, from 1 to this.
constexpr int64_t kMostCount = 9;

struct LevelKinds {
    SeriesKind first, second; // drawn half and half
};

constexpr LevelKinds kKinds[] = {
    {{Asked::Mean, 5, 7, 0, 20, 0}, {Asked::Range, 5, 7, 0, 20, 0}},
    {{Asked::Median, 6, 10, 0, 50, 0}, {Asked::Mean, 5, 8, 0, 200, 1}},
    {{Asked::Percent, 10, 20, 0, 10, 0}, {Asked::TableMean, 4, 6, 0, 20, 0}},
};

struct DrawnSeries {
    QString typed; // "12 ; 15 ; 9 ; 15 ; 11"; for a table, its values
    QStringList values, counts; // a table's columns
    Statistics::Series series;
    int64_t firstValue = 0; // millionths: the value whose frequency is asked
};

// A table of different whole values, in the order drawn, each with a count.
std::optional<DrawnSeries> drawTable(const SeriesKind& kind, RandomGenerator& generator) {
    const int columns = int(generator.between(kind.fewest, kind.most));
    DrawnSeries d;
    for (int i = 0; i < columns; ++i) {
        const QString value = QString::number(generator.between(kind.low, kind.high));
        if (d.values.contains(value))
            return std::nullopt;
        d.values << value;
        d.counts << QString::number(generator.between(1, kMostCount));
    }
    const Statistics::SeriesReading reading = Statistics::readTable(d.values, d.counts);
    if (!reading.ok())
        return std::nullopt;
    d.series = reading.series;
    return d;
}

// Each value is a whole number of tenths at most; even counts for the median.
std::optional<DrawnSeries> drawSeries(const SeriesKind& kind, RandomGenerator& generator) {
    if (kind.asked == Asked::TableMean)
        return drawTable(kind, generator);
    int count = int(generator.between(kind.fewest, kind.most));
    if (kind.asked == Asked::Median && count % 2 == 1)
        return std::nullopt;
    QStringList values;
    for (int i = 0; i < count; ++i) {
        const int64_t steps = generator.between(kind.low, kind.high);
        values << (kind.decimals == 0 ? QString::number(steps)
                                      : Statistics::scaledText(steps, kind.decimals));
    }
    DrawnSeries d;
    d.typed = values.join(QStringLiteral(" ; "));
    const Statistics::SeriesReading reading = Statistics::readSeries(d.typed);
    if (!reading.ok())
        return std::nullopt;
    d.series = reading.series;
    d.firstValue = Statistics::readSeries(values.first()).series.values.front().millionths;
    return d;
}

int64_t countOf(const Statistics::Series& series, int64_t millionths) {
    for (const Statistics::ValueCount& v : series.values)
        if (v.millionths == millionths)
            return v.count;
    return 0;
}

constexpr int kPreciseDecimals = 12;

Drawn asked(const SeriesKind& kind, const DrawnSeries& d) {
    const Statistics::Summary s = Statistics::summarize(d.series);
    const QString ifNeeded = QStringLiteral(" Arrondis au centième si besoin.");
    Drawn drawn;
    if (kind.asked == Asked::TableMean) {
        drawn.selection = {kTableChoice, QString()};
        for (int i = 0; i < int(d.values.size()); ++i) {
            drawn.boxes.push_back({valueBox(i), d.values[i]});
            drawn.boxes.push_back({countBox(i), d.counts[i]});
        }
    } else {
        drawn.selection = {kSeriesChoice, QString()};
        drawn.boxes = {{kSeriesBox, d.typed}};
    }
    switch (kind.asked) {
    case Asked::TableMean:
        drawn.question = QStringLiteral("Calcule la moyenne de la série donnée par ce tableau : "
                                        "valeurs %1 et effectifs %2.")
                             .arg(d.values.join(QStringLiteral(" ; ")),
                                  d.counts.join(QStringLiteral(" ; "))) +
                         ifNeeded;
        drawn.expected = decimalAnswer(Statistics::preciseText(s.mean, kPreciseDecimals),
                                       Answers::Rounding::ToHundredth, Answers::Unit::None);
        break;
    case Asked::Mean:
        drawn.question = QStringLiteral("Calcule la moyenne de la série : %1.").arg(d.typed) +
                         ifNeeded;
        drawn.expected = decimalAnswer(Statistics::preciseText(s.mean, kPreciseDecimals),
                                       Answers::Rounding::ToHundredth, Answers::Unit::None);
        break;
    case Asked::Range:
        drawn.question = QStringLiteral("Calcule l'étendue de la série : %1.").arg(d.typed);
        drawn.expected.kind = AnswerKind::WholeNumber;
        drawn.expected.text = Statistics::valueText(s.rangeMillionths);
        break;
    case Asked::Median:
        drawn.question = QStringLiteral("Calcule la médiane de la série : %1.").arg(d.typed);
        drawn.expected = decimalAnswer(Statistics::preciseText(s.median, kPreciseDecimals),
                                       Answers::Rounding::Exact, Answers::Unit::None);
        break;
    case Asked::Percent: {
        const QString value = Statistics::valueText(d.firstValue);
        drawn.question = QStringLiteral("Calcule la fréquence en pourcentage de la valeur %1 "
                                        "dans la série : %2. Écris le nombre sans le signe %, "
                                        "arrondi au centième si besoin.")
                             .arg(value, d.typed);
        drawn.expected = decimalAnswer(
            Statistics::preciseText(Statistics::percentOf(countOf(d.series, d.firstValue),
                                                          s.totalCount),
                                    kPreciseDecimals),
            Answers::Rounding::ToHundredth, Answers::Unit::None);
        break;
    }
    }
    return drawn;
}

} // namespace

Drawn drawStatistics(Level level, RandomGenerator& generator) {
    const LevelKinds& kinds = atLevel(kKinds, level);
    const SeriesKind& kind = generator.below(2) == 0 ? kinds.first : kinds.second;
    return firstValid([&]() -> std::optional<Drawn> {
        const std::optional<DrawnSeries> d = drawSeries(kind, generator);
        if (!d)
            return std::nullopt;
        return asked(kind, *d);
    });
}

} // namespace Exercises::Drawing
