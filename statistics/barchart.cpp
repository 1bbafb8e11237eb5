/*
 * Draws a bar chart of how often each value occurs. BarChart only hands paintBarChart to
 * ChartWidget as its drawing function. That function measures the texts, sets aside room for them,
 * gets the scale from countAxis and the spacing of the names from namingStride, then draws grid,
 * axes and bars. Nothing is kept from one painting to the next.
 */
#include "statistics/barchart.h"

#include "statistics/charttitle.h"

#include "common/roundstep.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Diagramme en bâtons");
const QString kCountCaption = QStringLiteral("Effectif");
const QString kValueCaption = QStringLiteral("Valeur");
const QColor kBarColor(31, 63, 122);
const QColor kGridColor(214, 222, 236);
const QColor kAxisColor(0, 0, 0);

} // namespace

// Chooses the step between graduations and the top of the axis, a multiple of the step at or above
// the highest count. For a highest count of 23 with room for 8 intervals, the rough step is 23 / 5
// = 4.6; if roundStep makes it 5, the top is (23 + 4) / 5 * 5 = 25 by integer division.
CountAxis countAxis(long long highestCount, int mostIntervals) {
    // At least 1, so that the top is not zero when all counts are: the painting divides by it.
    const long long highest = std::max(1LL, highestCount);
    const int intervals = std::max(1, mostIntervals);
    // Five intervals or so, fewer where the axis is short; never a step below one pupil.
    const double rough = std::max(1.0, double(highest) / std::min(5, intervals));
    long long step = std::llround(roundStep(rough));
    // Rounding may give a step too small for the room: with 2 intervals and a step of 10, a count
    // of 23 needs 3, so the step grows from 15. The loop ends only because roundStep is expected
    // to return more than the former step.
    while ((highest + step - 1) / step > intervals)
        step = std::llround(roundStep(double(step) * 1.5));
    return {step, (highest + step - 1) / step * step};
}

// Tells that one bar in how many gets its name, so that names do not overlap. With bars 20 apart
// and a widest name of 40, (60 + 4) / 20 = 3.2 gives 4. A pitch of zero or less would break the
// division and gives 1.
int namingStride(double pitch, double widest) {
    if (pitch <= 0)
        return 1;
    return std::max(1, int(std::ceil((widest * 1.5 + 4) / pitch)));
}

void paintBarChart(QPainter& painter, const QRect& area, const QFont& font,
                   const ChartItems& values) {
    // Returns before the painter is saved, so there is nothing to restore here, unlike at the
    // later return.
    if (values.empty() || area.width() < 40 || area.height() < 40)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont titleFont = chartTitleFont(font);
    const QFontMetricsF metrics(font);
    const QFontMetricsF titleMetrics(titleFont);
    const double line = metrics.height();

    painter.setFont(titleFont);
    painter.setPen(kAxisColor);
    const QRectF titleBox(area.left(), area.top(), area.width(), titleMetrics.height() * 1.3);
    painter.drawText(titleBox, Qt::AlignCenter, kTitle);

    long long highest = 0;
    double widestValue = 0;
    for (const ChartItem& v : values) {
        highest = std::max(highest, v.count);
        widestValue = std::max(widestValue, metrics.horizontalAdvance(v.value));
    }
    // The plot: room on the left for the counts, under it for the values and their caption,
    // above it for the count caption.
    const double plotTop = titleBox.bottom() + line * 1.4;
    const double plotBottom = area.bottom() - line * 1.6;
    const double plotHeight = plotBottom - plotTop;
    if (plotHeight < line * 2) {
        painter.restore();
        return;
    }
    // Allows 1.4 text lines per interval so that the counts do not touch: a plot 200 high with
    // lines of 20 takes at most 7 intervals.
    const CountAxis axis = countAxis(highest, std::max(1, int(plotHeight / (line * 1.4))));
    // The top is the longest count written, so the axis must be known before the left margin can
    // be set.
    const double countWidth = metrics.horizontalAdvance(QString::number(axis.top));
    const double plotLeft =
        area.left() + std::max(countWidth, metrics.horizontalAdvance(u'0')) + 12;
    const double plotRight = area.right() - metrics.horizontalAdvance(kValueCaption) - 12;
    const double plotWidth = plotRight - plotLeft;
    // Screen y grows downwards: a count of 0 falls on plotBottom and axis.top on plotTop.
    const auto yOf = [&](long long count) {
        return plotBottom - plotHeight * double(count) / double(axis.top);
    };

    // The graduations of the counts, a light line across the plot at each.
    painter.setFont(font);
    // The top being a multiple of the step, the last line falls exactly on it.
    for (long long c = 0; c <= axis.top; c += axis.step) {
        const double y = yOf(c);
        painter.setPen(c ? kGridColor : kAxisColor);
        painter.drawLine(QPointF(plotLeft, y), QPointF(plotRight, y));
        painter.setPen(kAxisColor);
        painter.drawLine(QPointF(plotLeft - 4, y), QPointF(plotLeft, y));
        painter.drawText(QRectF(area.left(), y - line / 2, plotLeft - 8 - area.left(), line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(c));
    }
    painter.drawLine(QPointF(plotLeft, plotTop - line * 0.6), QPointF(plotLeft, plotBottom));
    painter.drawText(QRectF(area.left(), plotTop - line * 1.4, area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, kCountCaption);
    painter.drawText(QRectF(plotRight + 6, plotBottom - line / 2, area.right() - plotRight, line),
                     Qt::AlignLeft | Qt::AlignVCenter, kValueCaption);

    // The bars: thin, centred each in its share of the width.
    const double pitch = plotWidth / double(values.size());
    // With 8 values over a width of 400 the pitch is 50; 30 % of it would be 15, so the bar is
    // held to 10.
    const double barWidth = std::clamp(pitch * 0.3, 1.0, 10.0);
    const int stride = namingStride(pitch, widestValue);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = plotLeft + pitch * (double(i) + 0.5);
        // A count, however small beside the highest, keeps a bar a pixel high.
        const double top = std::min(yOf(values[i].count), plotBottom - 1);
        painter.fillRect(QRectF(x - barWidth / 2, top, barWidth, plotBottom - top), kBarColor);
        // All bars are drawn, but with a stride of 4 only bars 0, 4, 8 and so on get a tick and a
        // name.
        if (i % std::size_t(stride) == 0) {
            painter.setPen(kAxisColor);
            painter.drawLine(QPointF(x, plotBottom + 1), QPointF(x, plotBottom + 4));
            const double width = widestValue + 4;
            painter.drawText(QRectF(x - width / 2, plotBottom + 4, width, line), Qt::AlignCenter,
                             values[i].value);
        }
    }
    painter.restore();
}

BarChart::BarChart(QWidget* parent) : ChartWidget(paintBarChart, parent) {}
