#pragma once

#include <cstddef>
#include <optional>

#include "app/windows/window.h"
#include "calculators/weekly_volume.h"
#include "gui/progress/progress_chart.h"

namespace gui::progress {

struct VolumeChartContent {
    calculators::WeeklyVolumes volumes;
    // The week holding the cursor day.
    std::optional<std::size_t> week;
    app::ThemeMode theme = app::ThemeMode::Light;

    bool operator==(const VolumeChartContent&) const = default;
};

// Planned against completed distance and time per sport and week: the
// planned amount as an outline, the completed one as a bar inside it. The
// week holding the cursor is shaded; pointing at a week or stepping with the
// arrow keys moves the cursor a week at a time.
class VolumeChart final : public ChartOf<VolumeChartContent> {
    Q_OBJECT

public:
    explicit VolumeChart(Dispatch dispatch);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace gui::progress
