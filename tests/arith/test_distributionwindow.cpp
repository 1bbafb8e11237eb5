/*
 * Opens the distribution window on sets of three-dice throws and checks what its chart tells:
 * observed frequencies as bars, a line point for each bar, a caption with the largest gap, and
 * axes graduated in round steps. The tests build a Chart from draws and the range they were thrown
 * with, then read it through shown(), which flattens the live widgets into plain values. The last
 * test checks the rounding of steps by itself, without a window.
 */
#include "arith/chartaxes.h"
#include "common/roundstep.h"
#include "arith/diceexperiment.h"
#include "arith/distributionwindow.h"
#include "tests/support/capture.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

DiceExperiment::Draws drawsOf(const std::vector<std::array<uint32_t, 3>>& throws) {
    DiceExperiment::Draws d;
    for (const auto& [a, b, c] : throws)
        d.add(a, b, c);
    return d;
}

// The counts, frequencies and caption are copies, but the two axes still belong to the chart, so a
// Shown must not outlive the Chart it was read from.
struct Shown {
    qsizetype bars = 0;
    qsizetype points = 0;
    QList<double> observed;
    QString caption;
    QValueAxis* frequencies = nullptr;
    QValueAxis* sums = nullptr; // the graduated axis of sums, when it is shown
};

struct Chart {
    Chart(const DiceExperiment::Draws& draws, int range) : window(draws, range) {}
    DistributionWindow window;

    Shown shown() {
        Shown s;
        QChart* chart = window.findChild<QChartView*>(QStringLiteral("ChartView1"))->chart();
        for (QAbstractSeries* series : chart->series()) {
            if (auto* b = qobject_cast<QBarSeries*>(series)) {
                s.bars = b->barSets().front()->count();
                for (int i = 0; i < s.bars; ++i)
                    s.observed << b->barSets().front()->at(i);
            } else if (auto* l = qobject_cast<QLineSeries*>(series)) {
                s.points = l->count();
            }
        }
        // An axis of names is not a QValueAxis, so the cast gives null and it is passed over. A
        // hidden value axis along the sums is passed over too, which leaves sums null.
        for (QAbstractAxis* axis : chart->axes()) {
            auto* values = qobject_cast<QValueAxis*>(axis);
            if (values && axis->alignment() == Qt::AlignLeft)
                s.frequencies = values;
            else if (values && axis->isVisible())
                s.sums = values;
        }
        s.caption = window.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        return s;
    }
};

// Divides the step by the power of ten below it: 0.05 has log10 of about -1.3, floored to -2, so
// the mantissa is 0.05 / 0.01 = 5. The added 1e-9 keeps a power of ten whose logarithm comes out
// just under a whole number from giving a mantissa of 10.
bool isRound(double step) {
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
           std::abs(mantissa - 5) < 1e-9;
}

TEST(DistributionWindow, ABarAndAPointForEverySum) {
    // The throws add up to 3, 4, 4, 5, 6 and 6. Dice of 1 to 2 allow the sums 3 to 6, hence four
    // bars with counts 1, 2, 1 and 2 out of 6.
    Chart chart(drawsOf({{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {1, 2, 2}, {2, 2, 2}, {2, 2, 2}}), 2);
    const Shown s = chart.shown();
    EXPECT_EQ(s.bars, 4);
    EXPECT_EQ(s.points, 4);
    EXPECT_EQ(s.observed, (QList<double>{1.0 / 6, 2.0 / 6, 1.0 / 6, 2.0 / 6}));
    EXPECT_TRUE(s.caption.startsWith(QStringLiteral("6 lancers de trois dés de 1 à 2.")));
    // 1/6 against 3/8 at sum 5 (and 2/6 against 1/8 at 6): the first of the largest gaps.
    EXPECT_TRUE(s.caption.endsWith(QStringLiteral("probabilité : 0,208333 (somme 5).")))
        << s.caption.toStdString();
}

TEST(DistributionWindow, ARangeOfOneIsASingleBarOnItsLine) {
    // Three ones are the sole outcome, so the sum 3 has both frequency and probability 1, and the
    // caption has no gap to name.
    Chart chart(drawsOf({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}), 1);
    const Shown s = chart.shown();
    EXPECT_EQ(s.bars, 1);
    EXPECT_EQ(s.points, 1);
    EXPECT_EQ(s.observed, QList<double>{1.0});
    EXPECT_EQ(s.caption, QStringLiteral("3 lancers de trois dés de 1 à 1. Les fréquences observées "
                                        "sont exactement les probabilités."));
}

// A chart of at most a few hundred bars, whatever the range: the largest ranges once asked for a
// counter per sum, six thousand million of them.
TEST(DistributionWindow, EveryRangeTheWindowTakesOpensAChartOfAFewBars) {
    for (const int range : {999999, 2000000000, DiceExperiment::kHighestRange}) {
        const DiceExperiment::Draws draws = DiceExperiment::throwDice(10, range, 7);
        Chart chart(draws, range);
        const Shown s = chart.shown();
        EXPECT_EQ(s.bars, 200) << range;
        EXPECT_EQ(s.points, 200) << range;
        // Each bar gathers many sums here, so a total of 1 shows that no throw is lost or counted
        // twice by the grouping.
        double seen = 0;
        for (double f : s.observed)
            seen += f;
        EXPECT_NEAR(seen, 1.0, 1e-12) << range;
        EXPECT_TRUE(s.caption.startsWith(QStringLiteral("10 lancers de trois dés de 1 à ")))
            << range;
        EXPECT_TRUE(s.caption.contains(QStringLiteral("(sommes "))) << range;
    }
}

// Frequencies in round steps, and the sums graduated by round steps, few enough for every label
// to be written whole.
TEST(DistributionWindow, AxesGoByRoundSteps) {
    for (const int range : {1, 6, 60, 999999, DiceExperiment::kHighestRange}) {
        Chart chart(DiceExperiment::throwDice(999999, range, 11), range);
        const Shown s = chart.shown();
        ASSERT_NE(s.frequencies, nullptr) << range;
        // The ticks include both ends, so six ticks from 0 to 0.25 would make five steps of 0.05.
        const double step =
            (s.frequencies->max() - s.frequencies->min()) / (s.frequencies->tickCount() - 1);
        EXPECT_TRUE(isRound(step)) << range << " " << step;
        EXPECT_EQ(s.frequencies->min(), 0) << range;
        if (range < 60) {
            EXPECT_EQ(s.sums, nullptr) << range; // a name under each bar
            continue;
        }
        ASSERT_NE(s.sums, nullptr) << range;
        EXPECT_TRUE(isRound(s.sums->tickInterval())) << range;
        const double labels = (s.sums->max() - s.sums->min()) / s.sums->tickInterval();
        EXPECT_GE(labels, 3) << range;
        EXPECT_LE(labels, 10) << range;
    }
}

TEST(ChartAxes, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    // The rough step is rounded up, never down: 1.01 gives 2 and 7 gives 10, while 0.02 and 1 are
    // round already and stay.
    const std::pair<double, double> steps[] = {{0.034, 0.05}, {0.3, 0.5},  {0.02, 0.02},
                                               {1, 1},        {1.01, 2},   {7, 10},
                                               {375000, 5e5}, {2.5e8, 5e8}};
    for (const auto& [rough, round] : steps)
        EXPECT_NEAR(roundStep(rough), round, round * 1e-12) << rough;
}

} // namespace
