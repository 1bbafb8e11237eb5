#include "arith/chartaxes.h"

#include <QFontMetrics>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace ChartAxes {

double roundStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Against the rounding of the power itself: 0.3 / 0.1 is 2.9999999999999996.
    const double mantissa = rough / power * (1 - 1e-12);
    const double step = mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10;
    return step * power;
}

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
