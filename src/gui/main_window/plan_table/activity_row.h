#pragma once

#include <array>
#include <cstdint>

#include "gui/main_window/plan_table/row_widget.h"

class QLineEdit;
class QSpinBox;

namespace gui::plan_table {

// One activity: what was planned on the left, what was done on the right,
// the latter edited in place.
class ActivityRow final : public RowWidget {
public:
    ActivityRow(Dispatch dispatch, QWidget* parent);
    void render(const app::PlanTableRow& row) override;
    // The width a row with distance fields, the widest activity row, needs
    // for its fields not to overlap.
    static int least_width();

    // Hours, minutes, seconds of the completed time.
    const std::array<QSpinBox*, 3>& time_inputs() const { return m_time; }
    QLineEdit* distance_field() const { return m_distance_covered; }
    // Minutes and seconds of the achieved pace.
    const std::array<QSpinBox*, 2>& pace_inputs() const { return m_pace; }

private:
    QWidget* build_planned_group();
    QWidget* build_completed_group();
    QWidget* build_completed_distance();
    void send_time(std::size_t changed_part, int value);
    void send_pace(std::size_t changed_part, int value);

    Dispatch m_dispatch;
    app::PlanTableRow m_row;
    QWidget* m_separator = nullptr;
    QLabel* m_intensity = nullptr;
    QLabel* m_duration = nullptr;
    QWidget* m_planned_distance = nullptr;
    QLabel* m_reps = nullptr;
    QLabel* m_distance = nullptr;
    QLabel* m_target_pace = nullptr;
    std::array<QSpinBox*, 3> m_time{};
    QWidget* m_completed_distance = nullptr;
    QSpinBox* m_reps_completed = nullptr;
    QLineEdit* m_distance_covered = nullptr;
    std::array<QSpinBox*, 2> m_pace{};
};

// Hours, minutes and seconds of a duration; negative durations count as 0.
std::array<std::int64_t, 3> clock_parts(util::Duration duration);

}  // namespace gui::plan_table
