// Feeds arbitrary texts to the statistics window's readers: as a series typed or pasted, and,
// cut at each "|" into value and count cells, as a table. A text is read or refused with a
// message, never anything else; a series read is worked out whole, its counts adding up.
#include "statistics/seriesworking.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace {

void workedOut(const Statistics::SeriesReading& reading) {
    if (!reading.ok()) {
        if (!reading.series.values.empty())
            std::abort();
        return;
    }
    const int64_t total = reading.series.totalCount();
    if (total < 1 || total > Statistics::kMostValues)
        std::abort();
    for (size_t i = 1; i < reading.series.values.size(); ++i)
        if (reading.series.values[i - 1].millionths >= reading.series.values[i].millionths)
            std::abort();
    int64_t charted = 0;
    QString lastCumulative;
    Statistics::WorkingOutput output;
    output.table = [&](const std::vector<Statistics::TableColumn>& columns,
                       const Statistics::TableColumn&) {
        lastCumulative = columns.back().cumulative;
    };
    output.charts = [&](const std::vector<Statistics::ChartValue>& values) {
        for (const Statistics::ChartValue& v : values)
            charted += v.count;
    };
    output.message = [](const QString&) { std::abort(); };
    Statistics::workOut(reading.series, output);
    if (charted != total || lastCumulative != QString::number(total))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    workedOut(Statistics::readSeries(text));
    const QStringList cells = text.split(u'|');
    QStringList values, counts;
    for (qsizetype i = 0; i < cells.size(); ++i)
        (i % 2 == 0 ? values : counts) << cells[i];
    workedOut(Statistics::readTable(values, counts));
    return 0;
}
