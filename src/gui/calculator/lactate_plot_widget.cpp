#include "gui/calculator/lactate_plot_widget.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>
#include <QMargins>
#include <QPainterPath>
#include <QPainterPathStroker>

#include "gui/calculator/label_place.h"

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

// LT1 prefers the top left of its mark and LT2 the bottom right: a rising
// curve leaves both corners free, and close thresholds keep their names apart.
constexpr LabelCorner kFirstLabelOrder[] = {LabelCorner::AboveLeft, LabelCorner::BelowRight, LabelCorner::AboveRight,
                                            LabelCorner::BelowLeft};
constexpr LabelCorner kSecondLabelOrder[] = {LabelCorner::BelowRight, LabelCorner::AboveLeft, LabelCorner::BelowLeft,
                                             LabelCorner::AboveRight};

QPainterPath polyline_path(const Frame& frame, const std::vector<CurvePoint>& points) {
    QPainterPath path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            path.moveTo(frame.at(points[i]));
        else
            path.lineTo(frame.at(points[i]));
    }
    return path;
}

void draw_marker(QPainter& painter, const Frame& frame, const calculators::PlotMarker& marker, const QColor& colour) {
    const QPointF point = frame.at(marker.at);
    painter.setPen(QPen(colour, 1, Qt::DashLine));
    painter.drawLine(QPointF(point.x(), frame.area().bottom()), point);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(point, kMarkerRadius, kMarkerRadius);
}

// What a threshold's name must not cover: the lines, the stages and the marks
// with their drop lines, each with a little room around it.
QPainterPath label_obstacles(const Frame& frame, const calculators::LactatePlot& plot) {
    QPainterPath drawn = polyline_path(frame, plot.stages);
    drawn.addPath(polyline_path(frame, plot.curve));
    for (const auto* marker : {&plot.lt1, &plot.lt2}) {
        if (!*marker) continue;
        const QPointF point = frame.at((*marker)->at);
        drawn.moveTo(point);
        drawn.lineTo(point.x(), frame.area().bottom());
    }
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    QPainterPath obstacles = stroker.createStroke(drawn);
    for (const CurvePoint& stage : plot.stages) obstacles.addEllipse(frame.at(stage), kStageRadius, kStageRadius);
    for (const auto* marker : {&plot.lt1, &plot.lt2})
        if (*marker) obstacles.addEllipse(frame.at((*marker)->at), kMarkerRadius + 1, kMarkerRadius + 1);
    return obstacles;
}

void draw_marker_labels(QPainter& painter, const Frame& frame, const calculators::LactatePlot& plot,
                        const QColor& colour) {
    painter.setPen(colour);
    const QFontMetricsF metrics(painter.font());
    const QPainterPath obstacles = label_obstacles(frame, plot);
    std::vector<QRectF> taken;
    const auto label = [&](const calculators::PlotMarker& marker, std::span<const LabelCorner> order) {
        const QString text = QString::fromStdString(marker.label);
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        const QRectF box = place_label(size, frame.at(marker.at), order, obstacles, taken, frame.area());
        painter.drawText(QPointF(box.left(), box.top() + metrics.ascent()), text);
        taken.push_back(box);
    };
    if (plot.lt1) label(*plot.lt1, kFirstLabelOrder);
    if (plot.lt2) label(*plot.lt2, kSecondLabelOrder);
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
    for (const auto* marker : {&m_plot.lt1, &m_plot.lt2})
        if (*marker) draw_marker(painter, frame, **marker, threshold);
    draw_marker_labels(painter, frame, m_plot, threshold);
}

}  // namespace gui::calculator
