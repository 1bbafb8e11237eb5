#include "statistics/piechart.h"

#include "statistics/charttitle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

const QString kTitle = QStringLiteral("Diagramme circulaire");
const QColor kTextColor(0, 0, 0);
// The sectors too thin to see, drawn together.
const QColor kGroupedColor(176, 176, 176);
constexpr double kThinArc = 3;

// Neighbouring sectors never share a colour within twelve.
constexpr std::array<QRgb, 12> kPalette = {
    0x1f3f7a, 0xe07b39, 0x3f9b58, 0xc8423b, 0x7b5ea7, 0x2aa7b8,
    0xd9b23a, 0x8c564b, 0xe377c2, 0x6b8e23, 0x4f81bd, 0xff9896,
};

// White or black, whichever reads on the colour.
QColor textOn(const QColor& fill) {
    return fill.lightness() < 140 ? QColor(Qt::white) : kTextColor;
}

} // namespace

QColor groupedSectorColor() {
    return kGroupedColor;
}

QColor sectorColor(std::size_t k) {
    return QColor(kPalette[k % kPalette.size()]);
}

void paintPieChart(QPainter& painter, const QRect& area, const QFont& font,
                   const ChartItems& values) {
    long long total = 0;
    for (const ChartItem& v : values)
        total += v.count;
    if (values.empty() || total <= 0 || area.width() < 40 || area.height() < 40)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFont titleFont = chartTitleFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();

    painter.setFont(titleFont);
    painter.setPen(kTextColor);
    const QRectF titleBox(area.left(), area.top(), area.width(),
                          QFontMetricsF(titleFont).height() * 1.3);
    painter.drawText(titleBox, Qt::AlignCenter, kTitle);

    // The legend on the right, as wide as its widest line; the pie in the room left.
    QStringList entries;
    for (const ChartItem& v : values)
        entries << v.value + QStringLiteral(" : ") + v.angle;
    double legendWidth = 0;
    for (const QString& e : entries)
        legendWidth = std::max(legendWidth, metrics.horizontalAdvance(e));
    const double square = line * 0.7;
    legendWidth = std::min(legendWidth + square + 8, area.width() * 0.45);
    const double top = titleBox.bottom() + line * 0.4;
    const double height = area.bottom() - top;
    const double diameter = std::min(height - line * 0.4, area.width() - legendWidth - line * 1.5);
    if (diameter < 20) {
        painter.restore();
        return;
    }
    const QRectF pie(area.left() + line * 0.5, top + (height - diameter) / 2, diameter, diameter);

    // The sectors clockwise from the top, each at its exact share of the turn. A run of
    // sectors too thin to tell apart (their arc under kThinArc pixels) is one grey sector of
    // their whole share: thousands of slivers in turning colours would only blur.
    const double radius = diameter / 2;
    const auto arcOf = [radius](double span) { return span * std::numbers::pi / 180 * radius; };
    std::vector<double> spans;
    for (const ChartItem& v : values)
        spans.push_back(360.0 * double(v.count) / double(total));
    std::vector<QColor> fills;
    for (std::size_t k = 0; k < values.size(); ++k)
        fills.push_back(arcOf(spans[k]) < kThinArc ? kGroupedColor : sectorColor(k));
    double start = 90;
    for (std::size_t k = 0; k < values.size();) {
        std::size_t end = k + 1;
        double span = spans[k];
        if (fills[k] == kGroupedColor)
            for (; end < values.size() && fills[end] == kGroupedColor; ++end)
                span += spans[end];
        const QColor fill = fills[k];
        painter.setBrush(fill);
        // A sector of the whole turn (one value, or every one too thin) has no edge.
        const bool whole = span >= 360 - 1e-9;
        painter.setPen(arcOf(span) > 4 && !whole ? QPen(Qt::white, 1) : QPen(fill, 0));
        if (whole)
            painter.drawEllipse(pie);
        else
            painter.drawPie(pie, int(std::lround(start * 16)), -int(std::lround(span * 16)));
        // The value in its sector, where the arc at two thirds of the radius holds it.
        const double middle = (start - span / 2) * std::numbers::pi / 180;
        const double inner = radius * (values.size() == 1 ? 0 : 0.64);
        const double room = values.size() == 1 ? diameter : span * std::numbers::pi / 180 * inner;
        const double width = metrics.horizontalAdvance(values[k].value);
        if (end == k + 1 && fill != kGroupedColor && room >= width + 6 && width <= radius * 0.6 &&
            (span >= 14 || values.size() == 1)) {
            const QPointF at = pie.center() + QPointF(std::cos(middle), -std::sin(middle)) * inner;
            painter.setPen(textOn(fill));
            painter.setFont(font);
            painter.drawText(QRectF(at.x() - width / 2 - 3, at.y() - line / 2, width + 6, line),
                             Qt::AlignCenter, values[k].value);
        }
        start -= span;
        k = end;
    }

    // The legend: as many values as its height holds, the rest counted on its last line.
    painter.setFont(font);
    const double legendLeft = pie.right() + line;
    const int fitting = std::max(1, int(height / (line * 1.15)));
    const bool crowded = int(values.size()) > fitting;
    const int named = crowded ? fitting - 1 : int(values.size());
    const double legendHeight = (crowded ? fitting : named) * line * 1.15;
    double y = top + std::max(0.0, (height - legendHeight) / 2);
    const double textWidth = area.right() - legendLeft - square - 6;
    for (int k = 0; k < named; ++k, y += line * 1.15) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(fills[std::size_t(k)]);
        painter.drawRect(QRectF(legendLeft, y + (line - square) / 2, square, square));
        painter.setPen(kTextColor);
        painter.drawText(QRectF(legendLeft + square + 6, y, textWidth, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(entries[k], Qt::ElideRight, textWidth));
    }
    if (crowded) {
        painter.setPen(kTextColor);
        const QString rest = QStringLiteral("… et %1 autres valeurs").arg(values.size() - named);
        painter.drawText(QRectF(legendLeft, y, area.right() - legendLeft, line),
                         Qt::AlignLeft | Qt::AlignVCenter, rest);
    }
    painter.restore();
}

PieChart::PieChart(QWidget* parent) : ChartWidget(paintPieChart, parent) {}
