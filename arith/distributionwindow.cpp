#include "arith/distributionwindow.h"

#include "arith/sumdistribution.h"
#include "common/controls.h"
#include "common/conversions.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {
const QString kTitle = QStringLiteral("Répartition des sommes");
} // namespace

DistributionWindow::DistributionWindow(const std::vector<int64_t>& sums, int range, QWidget* parent)
    : ToolWindow(staticMetaObject, kTitle, QStringLiteral(":/pictures/distribution.svg"),
                 Frame::Fixed, parent) {
    using namespace SumDistribution;
    const std::vector<uint64_t> expected = theoreticalCounts(range);
    const std::vector<uint64_t> seen = observedCounts(sums, range);
    const uint64_t throws = sums.size();
    const std::vector<Bar> shown = bars(seen, expected, throws, range);

    auto* observedSet = new QBarSet(QStringLiteral("Fréquence observée"));
    observedSet->setColor(QColor(91, 155, 213));
    auto* probability = new QLineSeries;
    probability->setName(QStringLiteral("Probabilité théorique"));
    probability->setPen(QPen(QColor(192, 0, 0), 2));
    QStringList categories;
    double top = 0;
    for (const Bar& bar : shown) {
        *observedSet << bar.observed;
        categories << barLabel(bar);
        top = std::max({top, bar.observed, bar.expected});
    }
    auto* bars = new QBarSeries;
    bars->append(observedSet);
    bars->setBarWidth(0.9);

    auto* chart = new QChart;
    chart->addSeries(bars);
    chart->addSeries(probability);
    auto* y = new QValueAxis;
    y->setRange(0, top > 0 ? top * 1.1 : 1);
    y->setTitleText(QStringLiteral("Fréquence"));
    y->setLabelFormat(QStringLiteral("%.3f"));
    chart->addAxis(y, Qt::AlignLeft);
    // The bars stand one per category; the sums are read on an axis of their own, laid over
    // the categories, so that a few well-spaced sums name a chart of many bars.
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    bars->attachAxis(categoryAxis);
    bars->attachAxis(y);
    const double perBar =
        shown.empty() ? 1 : double(shown.front().lastSum - shown.front().firstSum + 1);
    auto* sumAxis = new QValueAxis;
    // Each sum s spans [s - 0.5, s + 0.5]; each bar spans as many sums as it counts.
    sumAxis->setRange(lowestSum() - 0.5, lowestSum() - 0.5 + perBar * double(shown.size()));
    sumAxis->setTickType(QValueAxis::TicksDynamic);
    sumAxis->setTickAnchor(lowestSum());
    const int count = highestSum(range) - lowestSum() + 1;
    sumAxis->setTickInterval(std::ceil(count / 12.0 / 5) * 5);
    sumAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(sumAxis, Qt::AlignBottom);
    // A name under each bar while they are few; a graduated axis of sums for many.
    const bool fewBars = count <= 24;
    (fewBars ? static_cast<QAbstractAxis*>(categoryAxis) : sumAxis)
        ->setTitleText(QStringLiteral("Somme des trois tirages"));
    (fewBars ? static_cast<QAbstractAxis*>(sumAxis) : categoryAxis)->setVisible(false);
    for (const Bar& bar : shown)
        probability->append((bar.firstSum + bar.lastSum) / 2.0, bar.expected);
    probability->attachAxis(sumAxis);
    probability->attachAxis(y);
    // A point on the line for each bar while they are few (a range of 1 has a single one).
    probability->setPointsVisible(shown.size() <= 40);
    chart->setLocale(QLocale(QLocale::French));
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setAnimationOptions(QChart::NoAnimation);

    ChartView1 = new QChartView(chart, this);
    placeControl(ChartView1, QStringLiteral("ChartView1"));
    ChartView1->setRenderHint(QPainter::Antialiasing);
    ChartView1->setAccessibleName(QStringLiteral("Diagramme de la répartition des sommes"));

    const Gap gap = largestGap(seen, expected, throws, range);
    Label1 = addLabel(this, QStringLiteral("Label1"), Qt::AlignCenter, windowFont(10));
    Label1->setWordWrap(true);
    Label1->setAccessibleName(QStringLiteral("Résumé de l'expérience"));
    const QString experiment =
        ToText(double(throws)) +
        (throws > 1 ? QStringLiteral(" lancers") : QStringLiteral(" lancer")) +
        QStringLiteral(" de trois dés de 1 à ") + ToText(double(range)) + QStringLiteral(". ");
    Label1->setText(experiment +
                    (gap.largest > 0
                         ? QStringLiteral("Plus grand écart entre la fréquence observée et la "
                                          "probabilité : ") +
                               ToText(Round(gap.largest, 6)) + QStringLiteral(" (somme ") +
                               ToText(double(gap.sum)) + QStringLiteral(").")
                         : QStringLiteral("Les fréquences observées sont exactement les "
                                          "probabilités.")));
}
