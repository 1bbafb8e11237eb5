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
#include <QValueAxis>

namespace {
const QString kTitle = QStringLiteral("Répartition des sommes");
} // namespace

DistributionWindow::DistributionWindow(const std::vector<int>& sums, int range, QWidget* parent)
    : ToolWindow(QStringLiteral("DistributionWindow"), kTitle,
                 QStringLiteral(":/pictures/distribution.svg"), QSize(900, 560), Frame::Fixed,
                 parent) {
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
    for (size_t i = 0; i < shown.size(); ++i) {
        *observedSet << shown[i].observed;
        probability->append(double(i), shown[i].expected);
        categories << barLabel(shown[i]);
        top = std::max({top, shown[i].observed, shown[i].expected});
    }
    auto* bars = new QBarSeries;
    bars->append(observedSet);
    bars->setBarWidth(0.9);

    auto* chart = new QChart;
    chart->addSeries(bars);
    chart->addSeries(probability);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(QStringLiteral("Somme des trois tirages"));
    if (categories.size() > 40)
        x->setLabelsAngle(-90);
    auto* y = new QValueAxis;
    y->setRange(0, top > 0 ? top * 1.1 : 1);
    y->setTitleText(QStringLiteral("Fréquence"));
    y->setLabelFormat(QStringLiteral("%.3f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    probability->attachAxis(x);
    probability->attachAxis(y);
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
