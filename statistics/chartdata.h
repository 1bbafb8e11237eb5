#pragma once

#include <QString>
#include <vector>

// What the two charts of the statistics window draw: each distinct value of the series in
// increasing order, its count, and the texts the engine wrote for them.
struct ChartItem {
    QString value; // as the table of values writes it ("12,5")
    long long count = 0;
    QString angle; // the sector's angle as the table writes it ("72°")
};
using ChartItems = std::vector<ChartItem>;
