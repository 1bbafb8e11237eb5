#include "arith/chartaxes.h"

#include "common/roundstep.h"

#include <QFontMetrics>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace ChartAxes {

void graduate(QValueAxis* axis, double low, double high, int intervals) {
    const double rough = high > low ? (high - low) / intervals : 1.0 / intervals;
    const double step = roundStep(rough);
    // A little room above the highest bar, as far as the next round value.
    const int count = std::max(1, int(std::ceil((high - low) * 1.02 / step - 1e-9)));
    axis->setRange(low, low + step * count);
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(count + 1);
    const int decimals = std::max(0, int(std::ceil(-std::log10(step) - 1e-9)));
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void graduateWholeNumbers(QValueAxis* axis, const QLocale& locale, int plotWidth) {
    const double span = axis->max() - axis->min();
    const QFontMetrics metrics(axis->labelsFont());
    // The widest label with a blank of two digits on either side.
    const int room = metrics.horizontalAdvance(locale.toString(qlonglong(axis->max()))) +
                     2 * metrics.horizontalAdvance(QStringLiteral("00"));
    const double step = roundStep(std::max(1.0, span * room / std::max(1, plotWidth)));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.0f"));
}

} // namespace ChartAxes
