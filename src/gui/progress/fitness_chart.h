#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QPixmap>

#include "app/windows/window.h"
#include "calculators/fitness_series.h"
#include "gui/progress/progress_chart.h"
#include "util/date.h"

namespace gui::progress {

// What the daily chart shows: every day of the plan, today, the races and
// the day under the cursor. Indices are into `days`.
struct FitnessChartContent {
    std::vector<calculators::DayFigures> days;
    std::optional<std::size_t> today;
    std::vector<std::size_t> race_days;
    std::optional<std::size_t> cursor;
    app::ThemeMode theme = app::ThemeMode::Light;

    bool operator==(const FitnessChartContent&) const = default;
};

// Fitness, fatigue and form as lines over the plan's days, each day's load
// as a bar beneath them. The arrow keys and the pointer move the cursor; the
// window spells out the cursor day's figures, and the accessible description
// carries them for screen readers.
class FitnessChart final : public ChartOf<FitnessChartContent> {
    Q_OBJECT

public:
    explicit FitnessChart(Dispatch dispatch);

protected:
    void content_changed(const FitnessChartContent& before) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Everything but the cursor: drawn once per content, size and focus, so
    // moving the cursor repaints a picture and one band.
    void paint_picture();
    void paint_chart(QPainter& painter) const;
    std::optional<std::size_t> day_at(double x) const;
    void point_at(double x);

    QPixmap m_picture;
    bool m_picture_current = false;
    bool m_picture_focused = false;
};

}  // namespace gui::progress
