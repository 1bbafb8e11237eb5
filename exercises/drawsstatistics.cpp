#include "exercises/drawsmeasures.h"
#include "exercises/drawsupport.h"
#include "statistics/seriesworking.h"

// The statistics window: a series typed in its box as a pupil types it ("12 ; 15 ; 9"), and
// one of its statistics asked. Facile: the mean or the range of a few small whole values;
// Moyen: the median of an even count, or the mean of values with a decimal; Difficile: the
// frequency of a value in percent, or the mean of values with decimals, negative ones too.
// Every answer is the engine's; a mean or a percentage that is no decimal number is asked to
// the hundredth, as the window rounds it.
namespace Exercises::Drawing {

namespace {

enum class Asked { Mean, Range, Median, Percent };

// One kind of question of a level: what is asked and the series it is asked of.
struct SeriesKind {
    Asked asked;
    int fewest, most;      // how many values
    int64_t low, high;     // each value in steps of 10^-decimals
    int decimals;
};

struct LevelKinds {
    SeriesKind first, second; // drawn half and half
};

constexpr LevelKinds kKinds[] = {
    {{Asked::Mean, 5, 7, 0, 20, 0}, {Asked::Range, 5, 7, 0, 20, 0}},
    {{Asked::Median, 6, 10, 0, 50, 0}, {Asked::Mean, 5, 8, 0, 200, 1}},
    {{Asked::Percent, 10, 20, 0, 10, 0}, {Asked::Mean, 8, 12, -200, 200, 1}},
};

struct DrawnSeries {
    QString typed; // "12 ; 15 ; 9 ; 15 ; 11"
    Statistics::Series series;
    int64_t firstValue = 0; // millionths: the value whose frequency is asked
};

// Each value is a whole number of tenths at most; even counts for the median.
std::optional<DrawnSeries> drawSeries(const SeriesKind& kind, RandomGenerator& generator) {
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
    drawn.boxes = {{QStringLiteral("TextBox1"), d.typed}};
    switch (kind.asked) {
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
