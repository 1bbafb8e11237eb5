#include "statistics/seriesworking.h"

#include <gtest/gtest.h>

using namespace Statistics;

namespace {

// Every text the engine hands over, in order.
struct Handed {
    QStringList lines;
    LongLine sorted, mean;
    std::vector<TableColumn> columns;
    TableColumn total;
    std::vector<ChartValue> chart;
    QString message;

    WorkingOutput output() {
        WorkingOutput o;
        o.sortedSeries = [this](const LongLine& l) { sorted = l; lines << l.shown; };
        o.totalCount = [this](const QString& t) { lines << t; };
        o.mean = [this](const LongLine& l) { mean = l; lines << l.shown; };
        o.median = [this](const QString& t) { lines << t; };
        o.range = [this](const QString& t) { lines << t; };
        o.table = [this](const std::vector<TableColumn>& c, const TableColumn& t) {
            columns = c;
            total = t;
        };
        o.charts = [this](const std::vector<ChartValue>& c) { chart = c; };
        o.message = [this](const QString& m) { message = m; };
        return o;
    }
};

Handed seriesWorkedOut(const QString& text) {
    Handed h;
    workOutSeries(text, h.output());
    return h;
}

} // namespace

TEST(StatisticsExamples, OddSeriesWhole) {
    const Handed h = seriesWorkedOut(QStringLiteral("12 ; 15 ; 9 ; 15 ; 11"));
    EXPECT_EQ(h.message, QString());
    EXPECT_EQ(h.lines,
              QStringList({QStringLiteral("Série rangée dans l'ordre croissant : 9 ; 11 ; 12 ; 15 ; 15"),
                           QStringLiteral("Effectif total : 5"),
                           QStringLiteral("Moyenne = (9 + 11 + 12 + 15 + 15) / 5 = 62 / 5 = 12,4"),
                           QStringLiteral("L'effectif total est impair : la médiane est la 3e "
                                          "valeur de la série rangée : 12"),
                           QStringLiteral("Étendue = 15 − 9 = 6")}));
}
