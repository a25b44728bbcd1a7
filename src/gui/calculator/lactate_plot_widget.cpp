#include "gui/calculator/lactate_plot_widget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>
#include <QMargins>
#include <QPainterPath>

namespace gui::calculator {
namespace {

using calculators::CurvePoint;

// Room for the axes' values and titles around the plot.
constexpr QMarginsF kPlotMargins(56, 24, 20, 44);
constexpr double kStageRadius = 4.5;
constexpr double kMarkerRadius = 6;

struct Range {
    double low = 0;
    double high = 1;
};

// A round step (1, 2 or 5 times a power of ten) that cuts `span` into
// about five parts.
double tick_step(double span) {
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0})
        if (rough <= factor * power) return factor * power;
    return 10 * power;
}

// The range the axis shows: every value with a small margin; lactate is
// measured from zero.
Range axis_range(double low, double high, bool from_zero) {
    if (from_zero) low = std::min(low, 0.0);
    if (!(high > low)) return {low - 0.5, high + 0.5};
    const double margin = (high - low) * 0.05;
    return {from_zero && low == 0 ? 0 : low - margin, high + margin};
}

QString tick_text(double value, double step) {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
    return QString::number(value, 'f', std::min(decimals, 3));
}

class Frame {
public:
    Frame(const QRectF& area, Range x, Range y) : m_area(area), m_x(x), m_y(y) {}

    QPointF at(const CurvePoint& point) const {
        return {m_area.left() + (point.x - m_x.low) / (m_x.high - m_x.low) * m_area.width(),
                m_area.bottom() - (point.y - m_y.low) / (m_y.high - m_y.low) * m_area.height()};
    }
    const QRectF& area() const { return m_area; }
    Range x() const { return m_x; }
    Range y() const { return m_y; }

private:
    QRectF m_area;
    Range m_x;
    Range m_y;
};

void draw_axes(QPainter& painter, const Frame& frame, const QPalette& palette) {
    const QRectF& area = frame.area();
    QPen grid(palette.color(QPalette::Mid), 1, Qt::DotLine);
    const QPen text(palette.color(QPalette::WindowText));
    const QFontMetricsF metrics(painter.font());
    // Ticks on the round values inside the range.
    const auto ticks = [](Range range, auto&& draw) {
        const double step = tick_step(range.high - range.low);
        const double first = std::ceil(range.low / step);
        // About five by the choice of step; the bound only guards rounding.
        const int count = static_cast<int>(std::clamp(std::floor(range.high / step) - first, -1.0, 20.0));
        for (int i = 0; i <= count; ++i) draw((first + i) * step, step);
    };
    ticks(frame.x(), [&](double value, double step) {
        const double x = frame.at({value, frame.y().low}).x();
        painter.setPen(grid);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(text);
        const QString label = tick_text(value, step);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, area.bottom() + metrics.height()), label);
    });
    ticks(frame.y(), [&](double value, double step) {
        const double y = frame.at({frame.x().low, value}).y();
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(text);
        const QString label = tick_text(value, step);
        painter.drawText(QPointF(area.left() - 6 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2 - 1),
                         label);
    });
    painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
    painter.drawRect(area);
    const QString x_title = QStringLiteral("Speed (km/h)");
    painter.drawText(
        QPointF(area.center().x() - metrics.horizontalAdvance(x_title) / 2, area.bottom() + 2 * metrics.height() + 2),
        x_title);
    painter.drawText(QPointF(area.left() - kPlotMargins.left() + 4, area.top() - 8),
                     QStringLiteral("Lactate (mmol/L)"));
}

enum class LabelSide { Left, Right };

void draw_marker(QPainter& painter, const Frame& frame, const calculators::PlotMarker& marker, const QColor& colour,
                 LabelSide side) {
    const QPointF point = frame.at(marker.at);
    painter.setPen(QPen(colour, 1, Qt::DashLine));
    painter.drawLine(QPointF(point.x(), frame.area().bottom()), point);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(point, kMarkerRadius, kMarkerRadius);
    const QString label = QString::fromStdString(marker.label);
    const QFontMetricsF metrics(painter.font());
    // LT1 is named on its left and LT2 on its right, so that close
    // thresholds keep their labels apart; a label that would leave the
    // frame goes to the other side.
    const double width = metrics.horizontalAdvance(label);
    const double left = point.x() - 8 - width;
    const double right = point.x() + 8;
    double x = side == LabelSide::Left ? left : right;
    if (x < frame.area().left()) x = right;
    if (x + width > frame.area().right()) x = left;
    painter.drawText(QPointF(x, point.y() - 8), label);
}

bool finite(const CurvePoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

LactatePlotWidget::LactatePlotWidget() {
    setMinimumSize(420, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Lactate curve"));
}

void LactatePlotWidget::show_plot(const calculators::LactatePlot& plot) {
    if (plot == m_plot) return;
    m_plot = plot;
    QStringList described;
    for (const auto* marker : {&m_plot.lt1, &m_plot.lt2})
        if (*marker) described << QString::fromStdString((*marker)->label);
    setAccessibleDescription(described.join(QStringLiteral(", ")));
    update();
}

void LactatePlotWidget::paintEvent(QPaintEvent*) {
    std::vector<CurvePoint> all(m_plot.stages);
    all.insert(all.end(), m_plot.curve.begin(), m_plot.curve.end());
    for (const auto* marker : {&m_plot.lt1, &m_plot.lt2})
        if (*marker) all.push_back((*marker)->at);
    if (all.empty() || !std::all_of(all.begin(), all.end(), finite)) return;
    const auto [x_low, x_high] = std::minmax_element(all.begin(), all.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [y_low, y_high] = std::minmax_element(all.begin(), all.end(), [](auto a, auto b) { return a.y < b.y; });
    const Range x = axis_range(x_low->x, x_high->x, false);
    const Range y = axis_range(y_low->y, y_high->y, true);
    if (!std::isfinite(x.high - x.low) || !std::isfinite(y.high - y.low)) return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Frame frame(QRectF(rect()).marginsRemoved(kPlotMargins), x, y);
    draw_axes(painter, frame, palette());
    painter.setClipRect(frame.area().adjusted(-kMarkerRadius, -kMarkerRadius, kMarkerRadius, kMarkerRadius));

    // The stages joined by straight lines, as the concentration methods read
    // them, and over them the fitted curve that Dmax reads.
    const QColor line = palette().color(QPalette::Highlight);
    const auto polyline = [&](const std::vector<CurvePoint>& points) {
        QPolygonF path;
        for (const CurvePoint& point : points) path << frame.at(point);
        painter.drawPolyline(path);
    };
    painter.setPen(QPen(line, m_plot.curve.empty() ? 2 : 1, Qt::DashLine));
    polyline(m_plot.stages);
    painter.setPen(QPen(line, 2));
    polyline(m_plot.curve);

    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(palette().color(QPalette::WindowText));
    for (const CurvePoint& stage : m_plot.stages) painter.drawEllipse(frame.at(stage), kStageRadius, kStageRadius);

    const QColor threshold = palette().color(QPalette::BrightText);
    if (m_plot.lt1) draw_marker(painter, frame, *m_plot.lt1, threshold, LabelSide::Left);
    if (m_plot.lt2) draw_marker(painter, frame, *m_plot.lt2, threshold, LabelSide::Right);
}

}  // namespace gui::calculator
