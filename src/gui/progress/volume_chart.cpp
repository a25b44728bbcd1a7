/*
 * Paints weekly volumes as two stacked bands of bars, distance above time, and turns clicks and
 * arrow keys into cursor messages. paintEvent draws straight from m_content: the legend, the
 * shaded cursor week, then draw_band once per Measure. The bands and slot_at both cut the plot's
 * width into equal weeks, which is what makes a click land on the week drawn under it.
 */
#include "gui/progress/volume_chart.h"

#include <algorithm>
#include <vector>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gui/kit/theme.h"
#include "gui/progress/chart_drawing.h"
#include "gui/progress/chart_palette.h"

namespace gui::progress {
namespace {

using calculators::Volume;
using calculators::WeeklyVolumes;

constexpr double kBandGap = 26;
// Share of a week's width its bars take; the rest parts the weeks.
constexpr double kGroupShare = 0.8;
constexpr double kCompletedShare = 0.6;

// Pointers to members tell draw_band which pair of Volume fields to read, so one function draws
// either band.
struct Measure {
    QString title;
    double Volume::*planned;
    double Volume::*completed;
};

// One range covers planned and completed amounts of all weeks and sports, so any two bars in a
// band can be compared by height.
ValueRange range_of(const WeeklyVolumes& volumes, const Measure& measure) {
    double high = 0;
    for (const auto& week : volumes.weeks)
        for (const Volume& v : week.by_sport) high = std::max({high, v.*measure.planned, v.*measure.completed});
    return ValueRange::around(0, high);
}

void draw_band(QPainter& painter, const WeeklyVolumes& volumes, const Measure& measure, const QRectF& band,
               const ChartPalette& palette, const QColor& text) {
    const ValueRange range = range_of(volumes, measure);
    draw_value_axis(painter, band, range, palette.grid, text);
    painter.setPen(text);
    painter.drawText(QPointF(band.left(), band.top() - 6), measure.title);
    const double group = band.width() / static_cast<double>(volumes.weeks.size());
    // For 10 weeks on a width of 700, a week gets 70; two sports get bars of 28 each, starting 7
    // in from the week's edge. The minimum of 1 avoids dividing by zero when no sport is listed.
    const double bar = group * kGroupShare / static_cast<double>(std::max<std::size_t>(1, volumes.sports.size()));
    for (std::size_t w = 0; w < volumes.weeks.size(); ++w) {
        double x = band.left() + static_cast<double>(w) * group + group * (1 - kGroupShare) / 2;
        for (const model::WorkoutType sport : volumes.sports) {
            // `sports` lists what is shown, but by_sport and the palette are indexed by the enum's
            // value, not by position in that list.
            const Volume& v = volumes.weeks[w].by_sport[static_cast<std::size_t>(sport)];
            const QColor& color = palette.sports[static_cast<std::size_t>(sport)];
            const double planned_top = y_of(v.*measure.planned, range, band);
            const double done_top = y_of(v.*measure.completed, range, band);
            // Centres the completed bar in the planned outline: a bar 20 wide gets an inset of 4
            // on each side and a fill of 12.
            const double inset = bar * (1 - kCompletedShare) / 2;
            painter.fillRect(QRectF(x + inset, done_top, bar - 2 * inset, band.bottom() - done_top), color);
            // Without this check, a sport with nothing planned would still get a flat outline
            // along the baseline.
            if (v.*measure.planned > 0) {
                QPen outline(color, 1.5);
                outline.setCosmetic(true);
                painter.setPen(outline);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRectF(x, planned_top, bar, band.bottom() - planned_top));
            }
            x += bar;
        }
    }
}

}  // namespace

VolumeChart::VolumeChart(Dispatch dispatch)
    : ChartOf(std::move(dispatch), QMarginsF(48, 40, 12, 8), 240,
              QStringLiteral("Planned and completed distance and time per sport by week")) {}

void VolumeChart::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const auto& weeks = m_content.volumes.weeks;
    if (weeks.empty()) return;
    const std::size_t week = slot_at(event->position().x(), weeks.size());
    // A click in the cursor's own week sends nothing, so the cursor keeps its day instead of
    // jumping to the week's first one.
    if (week != m_content.week) m_dispatch(msg::ProgressDayPointed{weeks[week].start});
}

void VolumeChart::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // The message counts in days, so one week is sent as seven of them.
        case Qt::Key_Left: m_dispatch(msg::ProgressCursorStepped{-kDaysPerWeek}); break;
        case Qt::Key_Right: m_dispatch(msg::ProgressCursorStepped{kDaysPerWeek}); break;
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void VolumeChart::paintEvent(QPaintEvent*) {
    // Square bars need no antialiasing, and hundreds of weeks of them would
    // otherwise go through the path rasteriser one by one.
    QPainter painter(this);
    const ThemeColors& colors = theme_colors(m_content.theme);
    const ChartPalette& palette = chart_palette(m_content.theme);
    const WeeklyVolumes& volumes = m_content.volumes;
    const QRectF plot = plot_area();

    std::vector<LegendItem> legend;
    for (const model::WorkoutType sport : volumes.sports)
        legend.push_back({QString::fromUtf8(model::display_text(sport).data()),
                          palette.sports[static_cast<std::size_t>(sport)], LegendMark::Bar});
    legend.push_back({QStringLiteral("planned"), colors.text, LegendMark::Outline});
    legend.push_back({QStringLiteral("completed"), colors.text, LegendMark::Bar});
    draw_legend(painter, QPointF(plot.left(), 16), legend, colors.text);
    if (hasFocus()) draw_focus_ring(painter, rect(), colors.primary);
    // The legend still shows without weeks; the widths below are divided by their number.
    if (volumes.weeks.empty()) return;

    // Shaded before the bands are drawn, so that bars and grid lie on top.
    if (m_content.week) {
        const double group = plot.width() / static_cast<double>(volumes.weeks.size());
        painter.fillRect(
            QRectF(plot.left() + static_cast<double>(*m_content.week) * group, plot.top(), group, plot.height()),
            cursor_band_color(m_content.theme));
    }
    const double band_height = (plot.height() - kBandGap) / 2;
    // At the minimum height of 240 the plot is 192 high and each band 83. Distance gives up 12 of
    // that for its title and keeps 71; time starts 109 down, with its title in the gap.
    const QRectF distance(plot.left(), plot.top() + 12, plot.width(), band_height - 12);
    const QRectF time(plot.left(), plot.top() + band_height + kBandGap, plot.width(), band_height);
    draw_band(painter, volumes, {QStringLiteral("Distance (km)"), &Volume::planned_km, &Volume::completed_km}, distance,
              palette, colors.text);
    draw_band(painter, volumes, {QStringLiteral("Time (h)"), &Volume::planned_hours, &Volume::completed_hours}, time,
              palette, colors.text);
}

}  // namespace gui::progress
