#pragma once

#include "statistics/chartwidget.h"

class QPainter;

// "Diagramme en bâtons": a thin bar per distinct value, as high as its count, the value under
// it, the counts on an axis in round steps (1, 2 or 5 × 10^k). Many values keep thin bars and
// name only as many of them as fit side by side.
class BarChart : public ChartWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);
};

// The chart over `area` in the painter's coordinates, its texts in `font`; nothing for no
// values. Apart from the widget so that a test can paint it into an image.
void paintBarChart(QPainter& painter, const QRect& area, const QFont& font,
                   const ChartItems& values);

// The count axis: its round step and its top, the first multiple of the step at or above the
// highest count, with at most `mostIntervals` intervals (at least one).
struct CountAxis {
    long long step = 1;
    long long top = 1;
};
CountAxis countAxis(long long highestCount, int mostIntervals);

// How many bars apart the values named under the bars are: 1 names each, k every k-th, so
// that names `widest` pixels wide with a gap between them fit bars `pitch` pixels apart.
int namingStride(double pitch, double widest);
