#pragma once

#include "statistics/chartdata.h"

#include <QWidget>

class QPainter;

// A chart of the statistics window: its values, painted over the whole widget in its font by a
// routine that paints on any painter (the tests paint the charts into an image).
class ChartWidget : public QWidget {
    Q_OBJECT
public:
    using Painting = void (*)(QPainter& painter, const QRect& area, const QFont& font,
                              const ChartItems& values);

    ChartWidget(Painting painting, QWidget* parent);

    void setValues(ChartItems values);
    const ChartItems& values() const { return values_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painting painting_;
    ChartItems values_;
};
