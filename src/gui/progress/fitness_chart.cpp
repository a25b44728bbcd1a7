/*
 * Draws a plan's daily figures and turns pointer and key input into messages. Painting has two
 * layers: paint_chart renders everything but the cursor into the m_picture pixmap, and paintEvent
 * copies that pixmap and lays the cursor band over it. The pixmap is redone once content_changed
 * has marked it stale, or when focus, size or screen density no longer match it. Input does not
 * move the cursor directly: it dispatches a message, and the band moves when show_content brings
 * content with another cursor.
 */
#include "gui/progress/fitness_chart.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "gui/kit/theme.h"
#include "gui/progress/chart_drawing.h"
#include "gui/progress/chart_palette.h"

namespace gui::progress {
namespace {

using calculators::DayFigures;

// Share of the plot's height the load bars take beneath the lines.
constexpr double kLoadShare = 0.25;
constexpr double kBandGap = 24;
constexpr double kMinMonthLabelGap = 48;
constexpr double kLineWidth = 2;

// Gives the centre of a day's slot, hence the half: on a plot 700 wide with 7 days, day 0 lies 50
// from the left edge and day 6 lies 650 from it. `count` must not be 0.
double x_of(std::size_t day, std::size_t count, const QRectF& plot) {
    return plot.left() + (static_cast<double>(day) + 0.5) * plot.width() / static_cast<double>(count);
}

// The three figures share one range so that their lines can be compared. Both bounds start at 0,
// so the span handed on includes zero even when all figures are positive; paint_chart draws its
// zero line within this range.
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

// `figure` selects the member to plot, so one function serves fitness, fatigue and form.
void draw_series(QPainter& painter, const std::vector<DayFigures>& days, double DayFigures::*figure,
                 const ValueRange& range, const QRectF& plot, const QColor& color) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(days.size()));
    for (std::size_t i = 0; i < days.size(); ++i)
        line.append(QPointF(x_of(i, days.size(), plot), y_of(days[i].*figure, range, plot)));
    // A wide line over a plan of several years goes through the stroker one
    // short segment at a time, tens of milliseconds a series; a line one
    // device pixel wide is drawn directly. So the series is drawn as that
    // many thin strands side by side, as wide as kLineWidth on any screen.
    QPen pen(color, 1);
    // Cosmetic makes the width one device pixel at any scale; otherwise a width of 1 would cover
    // two device pixels at a ratio of 2.
    pen.setCosmetic(true);
    painter.setPen(pen);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // At a ratio of 1 this gives 2 strands, shifted by -0.5 and 0.5; at 1.5 it gives 3, shifted by
    // -1, 0 and 1 device pixels. Dividing by the ratio turns those shifts into the painter's
    // logical units.
    const int strands = std::max(1, static_cast<int>(std::lround(kLineWidth * ratio)));
    for (int strand = 0; strand < strands; ++strand)
        painter.drawPolyline(line.translated(0, (strand - (strands - 1) / 2.0) / ratio));
}

// The first of each month along the bottom, as far apart as they fit.
void draw_month_labels(QPainter& painter, const std::vector<DayFigures>& days, const QRectF& plot, const QColor& text) {
    painter.setPen(text);
    // Low enough for the first label to pass the gap test below, whose limit is then -48 + 12 =
    // -36.
    double last_right = -kMinMonthLabelGap;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const util::Date date = days[i].date;
        // The plan's first day is labelled even in mid-month, so the axis has a starting point: a
        // plan from 20 March begins with the month and year, then continues with "Apr".
        if (i != 0 && date.day() != std::chrono::day{1}) continue;
        const bool with_year = i == 0 || date.month() == std::chrono::January;
        const QString label = QString::fromStdString(util::format_date(date, with_year ? "%b %Y" : "%b"));
        const double x = x_of(i, days.size(), plot);
        // A label that would crowd the last one is dropped, not shifted. last_right stays as it
        // was, so the next label is measured from the last one drawn: if that ended at 100, the
        // next needs x of at least 112.
        if (x < last_right + kMinMonthLabelGap / 4) continue;
        painter.drawText(QPointF(x, plot.bottom() + 16), label);
        last_right = x + QFontMetricsF(painter.font()).horizontalAdvance(label);
    }
}

// Cosmetic, so that the dashes of hundreds of race days are not each
// stroked as a shape of their own.
void draw_day_line(QPainter& painter, double x, const QRectF& plot, QPen pen) {
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
}

}  // namespace

FitnessChart::FitnessChart(Dispatch dispatch)
    : ChartOf(std::move(dispatch), QMarginsF(48, 40, 12, 22), 260, QStringLiteral("Fitness, fatigue and form by day")) {
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // follow a hovering pointer.
    setMouseTracking(true);
}

// The cursor is left out of the comparison because it is not part of the picture; show_content
// calls update() anyway, which redraws the band. A new content field that paint_chart draws must
// be added here, or the old picture stays on screen.
void FitnessChart::content_changed(const FitnessChartContent& before) {
    if (before.days != m_content.days || before.today != m_content.today || before.race_days != m_content.race_days ||
        before.theme != m_content.theme)
        m_picture_current = false;
}

// The empty check upholds slot_at's rule that the count is not 0. A position in the side margins
// yields the first or last day.
std::optional<std::size_t> FitnessChart::day_at(double x) const {
    if (m_content.days.empty()) return std::nullopt;
    return slot_at(x, m_content.days.size());
}

void FitnessChart::point_at(double x) {
    const auto day = day_at(x);
    // Moves within the cursor's day send nothing. Without a cursor, any day counts as different
    // and is sent. The message carries a date, not an index.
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
        // Returns before accept(), so keys the chart does not use get QWidget's default handling
        // and can reach the parent.
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void FitnessChart::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // Uses the same rounded product as paint_picture; a different rounding could mismatch at
    // fractional ratios and redraw the picture on every paint.
    if (!m_picture_current || m_picture_focused != hasFocus() || m_picture.size() != size() * ratio) paint_picture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    const auto& days = m_content.days;
    if (!m_content.cursor || days.empty()) return;
    const QRectF plot = plot_area();
    // Keeps the band visible on long plans: 1000 days on a plot 700 wide have slots of 0.7, so the
    // band is widened to 2 around the day's centre.
    const double width = std::max(2.0, plot.width() / static_cast<double>(days.size()));
    painter.fillRect(QRectF(x_of(*m_content.cursor, days.size(), plot) - width / 2, plot.top(), width, plot.height()),
                     cursor_band_color(m_content.theme));
}

void FitnessChart::paint_picture() {
    // At the screen's density, so the lines stay sharp on HiDPI.
    const qreal ratio = devicePixelRatioF();
    m_picture = QPixmap(size() * ratio);
    m_picture.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined until filled; transparent lets the widget's background
    // show through.
    m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    paint_chart(painter);
    m_picture_current = true;
    m_picture_focused = hasFocus();
}

void FitnessChart::paint_chart(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemeColors& colors = theme_colors(m_content.theme);
    const ChartPalette& palette = chart_palette(m_content.theme);
    const auto& days = m_content.days;
    const QRectF plot = plot_area();
    const double load_height = plot.height() * kLoadShare;
    // At the minimum height of 260 the plot is 198 high: the loads take 49.5 and the gap 24, which
    // leaves 124.5 for the lines.
    const QRectF lines(plot.left(), plot.top(), plot.width(), plot.height() - load_height - kBandGap);
    const QRectF loads(plot.left(), plot.bottom() - load_height, plot.width(), load_height);

    const LegendItem legend[] = {{QStringLiteral("Fitness"), palette.fitness, LegendMark::Line},
                                 {QStringLiteral("Fatigue"), palette.fatigue, LegendMark::Line},
                                 {QStringLiteral("Form"), palette.form, LegendMark::Line},
                                 {QStringLiteral("Daily load"), palette.load, LegendMark::Bar},
                                 {QStringLiteral("Race"), palette.competition, LegendMark::Line}};
    draw_legend(painter, QPointF(plot.left(), 16), legend, colors.text);
    if (hasFocus()) draw_focus_ring(painter, rect(), colors.primary);
    // The legend and focus ring are drawn even without days. Everything below divides by the
    // number of days, so it must stay after this check.
    if (days.empty()) return;

    const ValueRange line_values = line_range(days);
    draw_value_axis(painter, lines, line_values, palette.grid, colors.text);
    const ValueRange load_values = load_range(days);
    draw_value_axis(painter, loads, load_values, palette.grid, colors.text);

    // Bars take 70% of a slot but at least one pixel: slots of 2 give 1.4, while slots of 0.5
    // would give 0.35 and get 1, so neighbours then overlap.
    const double bar_width = std::max(1.0, plot.width() / static_cast<double>(days.size()) * 0.7);
    // Bars are filled without antialiasing: thousands of them would
    // otherwise go through the path rasteriser one by one.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].load <= 0) continue;
        const double top = y_of(days[i].load, load_values, loads);
        painter.fillRect(QRectF(x_of(i, days.size(), plot) - bar_width / 2, top, bar_width, loads.bottom() - top),
                         palette.load);
    }
    painter.setRenderHint(QPainter::Antialiasing);

    // Form crosses zero; its line is drawn a little stronger.
    painter.setPen(QPen(colors.background_strongest, 1));
    // Drawn before the series, so that their lines lie on top of it.
    const double zero = y_of(0, line_values, lines);
    painter.drawLine(QPointF(lines.left(), zero), QPointF(lines.right(), zero));
    draw_series(painter, days, &DayFigures::fitness, line_values, lines, palette.fitness);
    draw_series(painter, days, &DayFigures::fatigue, line_values, lines, palette.fatigue);
    draw_series(painter, days, &DayFigures::form, line_values, lines, palette.form);

    // The line runs through both bands, while the flag sits in the margin above the plot, where it
    // hides no figures.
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
