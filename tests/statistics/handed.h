/*
 * Records what the statistics engine sends through its output callbacks, so that tests can compare
 * it without a window: each line of text is appended to one list, while tables, charts and
 * messages replace what came before.
 */
#pragma once

#include "statistics/seriesworking.h"

#include <QString>
#include <QStringList>
#include <vector>

// Every text the statistics engine hands over, in order, as a window would take them.
struct Handed {
    QStringList lines;
    Statistics::LongLine sorted, mean;
    std::vector<Statistics::TableColumn> columns;
    Statistics::TableColumn total;
    std::vector<Statistics::ChartValue> chart;
    QString message;

    // The callbacks capture this, so the Handed must outlive the output and a copy of it receives
    // nothing.
    Statistics::WorkingOutput output() {
        Statistics::WorkingOutput o;
        o.sortedSeries = [this](const Statistics::LongLine& l) { sorted = l; lines << l.shown; };
        o.totalCount = [this](const QString& t) { lines << t; };
        o.mean = [this](const Statistics::LongLine& l) { mean = l; lines << l.shown; };
        o.median = [this](const QString& t) { lines << t; };
        o.range = [this](const QString& t) { lines << t; };
        o.table = [this](const std::vector<Statistics::TableColumn>& c,
                         const Statistics::TableColumn& t) {
            columns = c;
            total = t;
        };
        o.charts = [this](const std::vector<Statistics::ChartValue>& c) { chart = c; };
        o.message = [this](const QString& m) { message = m; };
        return o;
    }
};
