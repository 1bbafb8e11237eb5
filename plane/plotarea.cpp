#include "plane/plotarea.h"

#include "plane/plot.h"

#include <QPainter>

PlotArea::PlotArea(QWidget* parent)
    : QWidget(parent),
      segments_(plot::kAreaSize, plot::kAreaSize, QImage::Format_ARGB32_Premultiplied) {
    setFixedSize(plot::kAreaSize, plot::kAreaSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    segments_.fill(Qt::transparent);
}

void PlotArea::drawSegment(QPoint from, QPoint to, const QColor& color, int width) {
    QPainter painter(&segments_);
    plot::paintSegment(painter, from, to, color, width);
    painter.end();
    update();
}

void PlotArea::eraseSegments() {
    segments_.fill(Qt::transparent);
    update();
}

void PlotArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    plot::paintPlot(painter, segments_);
}
