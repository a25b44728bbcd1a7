#include "gui/progress/chart_drawing.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

namespace gui::progress {
namespace {

constexpr int kTickCount = 4;
constexpr double kAxisGap = 6;
constexpr double kMarkWidth = 18;
constexpr double kItemGap = 16;

// 1, 2 or 5 times a power of ten, so the grid's values read as round numbers.
double round_step(double span) {
    const double rough = span / kTickCount;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

}  // namespace

ValueRange ValueRange::around(double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high) || high - low <= 0)
        return {std::min(low, 0.0), std::max(high, 0.0) + 1};
    const double step = round_step(high - low);
    return {std::floor(low / step) * step, std::ceil(high / step) * step};
}

double ValueRange::step() const { return round_step(high - low); }

double y_of(double value, const ValueRange& range, const QRectF& plot) {
    return plot.bottom() - (value - range.low) / (range.high - range.low) * plot.height();
}

void draw_value_axis(QPainter& painter, const QRectF& plot, const ValueRange& range, const QColor& grid,
                     const QColor& text) {
    const double step = range.step();
    const QFontMetricsF metrics(painter.font());
    // Counted rather than summed, so figures near the double's limit cannot
    // step past infinity.
    const long ticks = std::clamp(std::lround((range.high - range.low) / step), 1L, 2L * kTickCount);
    for (long tick = 0; tick <= ticks; ++tick) {
        const double value = range.low + static_cast<double>(tick) * step;
        const double y = y_of(value, range, plot);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        const QString label = QString::number(value, 'g', 6);
        painter.setPen(text);
        painter.drawText(
            QPointF(plot.left() - kAxisGap - metrics.horizontalAdvance(label), y + metrics.ascent() / 2 - 1), label);
    }
}

void draw_focus_ring(QPainter& painter, const QRectF& area, const QColor& color) {
    painter.setPen(QPen(color, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 4, 4);
}

void draw_legend(QPainter& painter, QPointF start, std::span<const LegendItem> items, const QColor& text) {
    const QFontMetricsF metrics(painter.font());
    double x = start.x();
    const double middle = start.y() - metrics.ascent() / 2 + 1;
    for (const LegendItem& item : items) {
        const QRectF mark(x, middle - 5, kMarkWidth, 10);
        switch (item.mark) {
            case LegendMark::Line:
                painter.setPen(QPen(item.color, 2));
                painter.drawLine(QPointF(x, middle), QPointF(x + kMarkWidth, middle));
                break;
            case LegendMark::Bar: painter.fillRect(mark, item.color); break;
            case LegendMark::Outline:
                painter.setPen(QPen(item.color, 1.5));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(mark);
                break;
        }
        x += kMarkWidth + 4;
        painter.setPen(text);
        painter.drawText(QPointF(x, start.y()), item.label);
        x += metrics.horizontalAdvance(item.label) + kItemGap;
    }
}

}  // namespace gui::progress
