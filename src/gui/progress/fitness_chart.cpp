#include "gui/progress/fitness_chart.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "gui/kit/theme.h"
#include "gui/progress/chart_drawing.h"
#include "gui/progress/chart_palette.h"

namespace gui::progress {
namespace {

constexpr double kLeftMargin = 48;
constexpr double kRightMargin = 12;
constexpr double kTopMargin = 40;
constexpr double kBottomMargin = 22;
// Share of the plot's height the load bars take beneath the lines.
constexpr double kLoadShare = 0.25;
constexpr double kBandGap = 24;
constexpr double kMinMonthLabelGap = 48;
constexpr std::int64_t kDaysPerWeek = 7;

using calculators::DayFigures;

double x_of(std::size_t day, std::size_t count, const QRectF& plot) {
    return plot.left() + (static_cast<double>(day) + 0.5) * plot.width() / static_cast<double>(count);
}

ValueRange line_range(const std::vector<DayFigures>& days) {
    double low = 0;
    double high = 0;
    for (const DayFigures& d : days) {
        low = std::min({low, d.fitness, d.fatigue, d.form});
        high = std::max({high, d.fitness, d.fatigue, d.form});
    }
    return ValueRange::around(low, high);
}

ValueRange load_range(const std::vector<DayFigures>& days) {
    double high = 0;
    for (const DayFigures& d : days) high = std::max(high, d.load);
    return ValueRange::around(0, high);
}

void draw_series(QPainter& painter, const std::vector<DayFigures>& days, double DayFigures::*figure,
                 const ValueRange& range, const QRectF& plot, const QColor& color) {
    QPainterPath path;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const QPointF point(x_of(i, days.size(), plot), y_of(days[i].*figure, range, plot));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.setPen(QPen(color, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// The first of each month along the bottom, as far apart as they fit.
void draw_month_labels(QPainter& painter, const std::vector<DayFigures>& days, const QRectF& plot, const QColor& text) {
    painter.setPen(text);
    double last_right = -kMinMonthLabelGap;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const util::Date date = days[i].date;
        if (i != 0 && date.day() != std::chrono::day{1}) continue;
        const bool with_year = i == 0 || date.month() == std::chrono::January;
        const QString label = QString::fromStdString(util::format_date(date, with_year ? "%b %Y" : "%b"));
        const double x = x_of(i, days.size(), plot);
        if (x < last_right + kMinMonthLabelGap / 4) continue;
        painter.drawText(QPointF(x, plot.bottom() + 16), label);
        last_right = x + QFontMetricsF(painter.font()).horizontalAdvance(label);
    }
}

void draw_day_line(QPainter& painter, double x, const QRectF& plot, const QPen& pen) {
    painter.setPen(pen);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
}

}  // namespace

FitnessChart::FitnessChart(Dispatch dispatch) : m_dispatch(std::move(dispatch)) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumHeight(260);
    setAccessibleName(QStringLiteral("Fitness, fatigue and form by day"));
}

void FitnessChart::show_content(FitnessChartContent content, const QString& cursor_text) {
    if (accessibleDescription() != cursor_text) setAccessibleDescription(cursor_text);
    if (content == m_content) return;
    m_content = std::move(content);
    update();
}

QRectF FitnessChart::plot_area() const {
    return QRectF(kLeftMargin, kTopMargin, std::max(1.0, width() - kLeftMargin - kRightMargin),
                  std::max(1.0, height() - kTopMargin - kBottomMargin));
}

std::optional<std::size_t> FitnessChart::day_at(double x) const {
    if (m_content.days.empty()) return std::nullopt;
    const QRectF plot = plot_area();
    const double share = std::clamp((x - plot.left()) / plot.width(), 0.0, 1.0);
    const auto count = m_content.days.size();
    return std::min(count - 1, static_cast<std::size_t>(share * static_cast<double>(count)));
}

void FitnessChart::point_at(double x) {
    const auto day = day_at(x);
    if (day && day != m_content.cursor) m_dispatch(msg::ProgressDayPointed{m_content.days[*day].date});
}

void FitnessChart::mouseMoveEvent(QMouseEvent* event) { point_at(event->position().x()); }

void FitnessChart::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    point_at(event->position().x());
}

void FitnessChart::keyPressEvent(QKeyEvent* event) {
    const auto& days = m_content.days;
    switch (event->key()) {
        case Qt::Key_Left: m_dispatch(msg::ProgressCursorStepped{-1}); break;
        case Qt::Key_Right: m_dispatch(msg::ProgressCursorStepped{1}); break;
        case Qt::Key_PageUp: m_dispatch(msg::ProgressCursorStepped{-kDaysPerWeek}); break;
        case Qt::Key_PageDown: m_dispatch(msg::ProgressCursorStepped{kDaysPerWeek}); break;
        case Qt::Key_Home:
            if (!days.empty()) m_dispatch(msg::ProgressDayPointed{days.front().date});
            break;
        case Qt::Key_End:
            if (!days.empty()) m_dispatch(msg::ProgressDayPointed{days.back().date});
            break;
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void FitnessChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemeColors& colors = theme_colors(m_content.theme);
    const ChartPalette& palette = chart_palette(m_content.theme);
    const auto& days = m_content.days;
    const QRectF plot = plot_area();
    const double load_height = plot.height() * kLoadShare;
    const QRectF lines(plot.left(), plot.top(), plot.width(), plot.height() - load_height - kBandGap);
    const QRectF loads(plot.left(), plot.bottom() - load_height, plot.width(), load_height);

    const LegendItem legend[] = {{QStringLiteral("Fitness"), palette.fitness, LegendMark::Line},
                                 {QStringLiteral("Fatigue"), palette.fatigue, LegendMark::Line},
                                 {QStringLiteral("Form"), palette.form, LegendMark::Line},
                                 {QStringLiteral("Daily load"), palette.load, LegendMark::Bar},
                                 {QStringLiteral("Race"), palette.competition, LegendMark::Line}};
    draw_legend(painter, QPointF(plot.left(), 16), legend, colors.text);
    if (hasFocus()) draw_focus_ring(painter, rect(), colors.primary);
    if (days.empty()) return;

    if (m_content.cursor) {
        const double width = std::max(2.0, plot.width() / static_cast<double>(days.size()));
        painter.fillRect(
            QRectF(x_of(*m_content.cursor, days.size(), plot) - width / 2, plot.top(), width, plot.height()),
            palette.cursor_band);
    }

    const ValueRange line_values = line_range(days);
    draw_value_axis(painter, lines, line_values, palette.grid, colors.text);
    const ValueRange load_values = load_range(days);
    draw_value_axis(painter, loads, load_values, palette.grid, colors.text);

    const double bar_width = std::max(1.0, plot.width() / static_cast<double>(days.size()) * 0.7);
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].load <= 0) continue;
        const double top = y_of(days[i].load, load_values, loads);
        painter.fillRect(QRectF(x_of(i, days.size(), plot) - bar_width / 2, top, bar_width, loads.bottom() - top),
                         palette.load);
    }

    // Form crosses zero; its line is drawn a little stronger.
    painter.setPen(QPen(colors.background_strongest, 1));
    const double zero = y_of(0, line_values, lines);
    painter.drawLine(QPointF(lines.left(), zero), QPointF(lines.right(), zero));
    draw_series(painter, days, &DayFigures::fitness, line_values, lines, palette.fitness);
    draw_series(painter, days, &DayFigures::fatigue, line_values, lines, palette.fatigue);
    draw_series(painter, days, &DayFigures::form, line_values, lines, palette.form);

    for (const std::size_t race : m_content.race_days) {
        const double x = x_of(race, days.size(), plot);
        draw_day_line(painter, x, plot, QPen(palette.competition, 2, Qt::DotLine));
        QPainterPath flag;
        flag.moveTo(x, plot.top() - 8);
        flag.lineTo(x + 9, plot.top() - 4);
        flag.lineTo(x, plot.top());
        flag.closeSubpath();
        painter.fillPath(flag, palette.competition);
    }
    if (m_content.today) {
        const double x = x_of(*m_content.today, days.size(), plot);
        draw_day_line(painter, x, plot, QPen(colors.text, 1.5, Qt::DashLine));
        painter.setPen(colors.text);
        painter.drawText(QPointF(x + 4, plot.top() + 12), QStringLiteral("Today"));
    }
    draw_month_labels(painter, days, plot, colors.text);
}

}  // namespace gui::progress
