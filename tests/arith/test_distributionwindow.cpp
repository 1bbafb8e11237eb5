#include "arith/distributionwindow.h"
#include "tests/support/capture.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <gtest/gtest.h>

namespace {

struct Shown {
    qsizetype bars = 0;
    qsizetype points = 0;
    QList<double> observed;
    QString caption;
};

Shown show(const std::vector<int64_t>& sums, int range) {
    DistributionWindow window(sums, range);
    Shown s;
    auto* view = window.findChild<QChartView*>(QStringLiteral("ChartView1"));
    for (QAbstractSeries* series : view->chart()->series()) {
        if (auto* b = qobject_cast<QBarSeries*>(series)) {
            s.bars = b->barSets().front()->count();
            for (int i = 0; i < s.bars; ++i)
                s.observed << b->barSets().front()->at(i);
        } else if (auto* l = qobject_cast<QLineSeries*>(series)) {
            s.points = l->count();
        }
    }
    s.caption = window.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    return s;
}

TEST(DistributionWindow, ABarAndAPointForEverySum) {
    const Shown s = show({3, 4, 4, 5, 6, 6}, 2);
    EXPECT_EQ(s.bars, 4);
    EXPECT_EQ(s.points, 4);
    EXPECT_EQ(s.observed, (QList<double>{1.0 / 6, 2.0 / 6, 1.0 / 6, 2.0 / 6}));
    EXPECT_TRUE(s.caption.startsWith(QStringLiteral("6 lancers de trois dés de 1 à 2.")));
}

TEST(DistributionWindow, ARangeOfOneIsASingleBarOnItsLine) {
    const Shown s = show({3, 3, 3}, 1);
    EXPECT_EQ(s.bars, 1);
    EXPECT_EQ(s.points, 1);
    EXPECT_EQ(s.observed, QList<double>{1.0});
    EXPECT_EQ(s.caption, QStringLiteral("3 lancers de trois dés de 1 à 1. Les fréquences observées "
                                        "sont exactement les probabilités."));
}

} // namespace
