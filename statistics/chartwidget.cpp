/*
 * Holds a chart's values and hands them to the chosen routine at each repaint, which a new set
 * requests.
 */
#include "statistics/chartwidget.h"

#include <QPainter>

ChartWidget::ChartWidget(Painting painting, QWidget* parent)
    : QWidget(parent), painting_(painting) {}

void ChartWidget::setValues(ChartItems values) {
    values_ = std::move(values);
    update();
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painting_(painter, rect(), font(), values_);
}
