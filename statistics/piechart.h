#pragma once

#include "statistics/chartwidget.h"

class QPainter;

// "Diagramme circulaire": a sector per distinct value, its angle in proportion to its count,
// clockwise from the top in increasing order of the values; the value written in a sector wide
// enough to hold it, and a legend of the values with their angles. Sectors too thin to tell
// apart (an arc under 3 pixels) are drawn together, as one grey sector of their whole share,
// their values grey in the legend; the legend names as many values as its height holds and
// counts the others.
class PieChart : public ChartWidget {
    Q_OBJECT
public:
    explicit PieChart(QWidget* parent = nullptr);
};

void paintPieChart(QPainter& painter, const QRect& area, const QFont& font,
                   const ChartItems& values);

// The colour of the k-th sector (and of its legend's square), but for a thin one, and the
// colour of the thin sectors drawn together.
QColor sectorColor(std::size_t k);
QColor groupedSectorColor();
