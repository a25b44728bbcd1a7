#pragma once

#include <cstddef>
#include <optional>

#include <QWidget>

#include "app/windows/window.h"
#include "calculators/weekly_volume.h"
#include "gui/runtime/dispatch.h"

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
class VolumeChart final : public QWidget {
    Q_OBJECT

public:
    explicit VolumeChart(Dispatch dispatch);

    void show_content(VolumeChartContent content, const QString& week_text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF plot_area() const;

    Dispatch m_dispatch;
    VolumeChartContent m_content;
};

}  // namespace gui::progress
