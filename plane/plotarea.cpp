/*
 * Keeps each segment twice, as data in drawn_ and as pixels in segments_. A new segment is added
 * to both; a change of size rebuilds the image from the data, and a repaint only lays the image
 * over the grid.
 */
#include "plane/plotarea.h"

#include "toolkit/zoom.h"
#include "plane/plot.h"

#include <QPainter>

PlotArea::PlotArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(Zoom::scaled(plot::kAreaSize), Zoom::scaled(plot::kAreaSize));
    // paintPlot fills the whole square, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    paintSegments();
}

double PlotArea::scale() const {
    return double(width()) / plot::kAreaSize;
}

QPoint PlotArea::placeOf(QPoint pixel) const {
    return QPoint(qRound(pixel.x() * scale()), qRound(pixel.y() * scale()));
}

void PlotArea::paintSegments() {
    segments_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    segments_.fill(Qt::transparent);
    QPainter painter(&segments_);
    painter.scale(scale(), scale());
    // Replayed in drawing order, so later segments stay on top.
    for (const Segment& s : drawn_)
        plot::paintSegment(painter, s.from, s.to, s.color, s.width);
}

void PlotArea::drawSegment(QPoint from, QPoint to, const QColor& color, int width) {
    drawn_.push_back({from, to, color, width});
    QPainter painter(&segments_);
    painter.scale(scale(), scale());
    plot::paintSegment(painter, from, to, color, width);
    painter.end();
    update();
}

void PlotArea::eraseSegments() {
    // Were the data kept, the next resize would bring the erased segments back.
    drawn_.clear();
    segments_.fill(Qt::transparent);
    update();
}

void PlotArea::resizeEvent(QResizeEvent*) {
    if (segments_.size() != size())
        paintSegments();
}

void PlotArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(scale(), scale());
    plot::paintPlot(painter, segments_);
}
