#include "arith/distributionwindow.h"

#include "arith/chartaxes.h"
#include "arith/diceexperiment.h"
#include "arith/sumdistribution.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/zoom.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>

namespace {

void scaleChartTexts(QChart& chart, double ratio) {
    if (ratio == 1)
        return;
    const auto scaled = [ratio](QFont font) {
        font.setPointSizeF(font.pointSizeF() * ratio);
        return font;
    };
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(scaled(axis->labelsFont()));
        axis->setTitleFont(scaled(axis->titleFont()));
    }
    chart.legend()->setFont(scaled(chart.legend()->font()));
}
} // namespace

DistributionWindow::DistributionWindow(const DiceExperiment::Draws& draws, int range,
                                       QWidget* parent)
    : ToolWindow(staticMetaObject, Frame::Fixed, parent) {
    using namespace SumDistribution;
    const Layout layout = layoutFor(range);
    const uint64_t throws = draws.throws();
    const std::vector<Bar> shown =
        bars(layout, countIntoBars(layout, draws.throws(), [&](size_t i) { return draws.sum(i); }),
             throws);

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
        probability->append(double(bar.firstSum + bar.lastSum) / 2.0, bar.expected);
    }
    auto* barSeries = new QBarSeries;
    barSeries->append(observedSet);
    barSeries->setBarWidth(0.9);

    auto* chart = new QChart;
    chart->setLocale(QLocale(QLocale::French));
    chart->setLocalizeNumbers(true);
    chart->addSeries(barSeries);
    chart->addSeries(probability);
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Fréquence"));
    ChartAxes::graduate(y, 0, top, ChartAxes::kFrequencyIntervals);
    chart->addAxis(y, Qt::AlignLeft);

    ChartView1 = new QChartView(chart, this);
    placeControl(ChartView1, QStringLiteral("ChartView1"));
    ChartView1->setRenderHint(QPainter::Antialiasing);
    ChartView1->setAccessibleName(QStringLiteral("Diagramme de la répartition des sommes"));

    // The bars stand one per category; the sums are read on an axis of their own, laid over
    // the categories, so that a few well-spaced sums name a chart of many bars.
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    barSeries->attachAxis(categoryAxis);
    barSeries->attachAxis(y);
    auto* sumAxis = new QValueAxis;
    // Each sum s spans [s - 0.5, s + 0.5]; each bar spans as many sums as it counts.
    const double firstEdge = double(lowestSum()) - 0.5;
    sumAxis->setRange(firstEdge, firstEdge + double(layout.sumsPerBar) *
                                                 double(std::max<size_t>(1, shown.size())));
    chart->addAxis(sumAxis, Qt::AlignBottom);
    // The chart's own texts follow the zoom, as the window's do.
    scaleChartTexts(*chart, Zoom::factor());
    connect(&Zoom::notifier(), &Zoom::Notifier::changed, this,
            [chart](double from, double to) { scaleChartTexts(*chart, to / from); });
    const bool namedBars = namesEachBar(range);
    if (!namedBars)
        // The plot is the view less the frequency axis and the margins.
        ChartAxes::graduateWholeNumbers(sumAxis, chart->locale(),
                                        ChartView1->width() - Zoom::scaled(110));
    (namedBars ? static_cast<QAbstractAxis*>(categoryAxis) : sumAxis)
        ->setTitleText(QStringLiteral("Somme des trois tirages"));
    (namedBars ? static_cast<QAbstractAxis*>(sumAxis) : categoryAxis)->setVisible(false);
    probability->attachAxis(sumAxis);
    probability->attachAxis(y);
    // A point on the line for each bar while they are few (a range of 1 has a single one).
    probability->setPointsVisible(shown.size() <= 40);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setAnimationOptions(QChart::NoAnimation);

    Label1 = addLabel(this, QStringLiteral("Label1"), Qt::AlignCenter, normalFont(10));
    Label1->setWordWrap(true);
    setResultRole(Label1, QStringLiteral("Résumé de l'expérience"));
    Label1->setText(summary(throws, range, shown));
}
