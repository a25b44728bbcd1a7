#include "io/ical_export.h"

#include <fmt/format.h>

#include "calculators/blocks.h"
#include "calculators/duration_text.h"
#include "model/part_order.h"
#include "io/files.h"
#include "model/enum_info.h"

namespace io {
namespace {

std::string todo_summary(const model::Workout& workout) {
    const auto type = model::display_text(workout.m_type);
    const auto goal = model::display_text(workout.m_goal);
    if (workout.m_session_slot == model::SessionSlot::Any) return fmt::format("{} - {}", type, goal);
    return fmt::format("{} - {} ({})", type, goal, model::display_text(workout.m_session_slot));
}

// A negative pace is shown by its magnitude.
std::string pace_text(const util::Duration& pace) {
    return calculators::format_clock_text(pace.is_negative() ? -pace : pace);
}

std::string todo_description(const model::Workout& workout) {
    if (workout.m_activities.empty()) return "No activities planned.";
    std::string description;
    for (const model::Activity* activity : model::activities_in_part_order(workout)) {
        if (!description.empty()) description += '\n';
        description += fmt::format("{} / {}: {}m, pace {}, notes: {}", model::display_text(activity->m_part),
                                   model::display_text(activity->m_intensity), activity->m_distance,
                                   pace_text(activity->m_target_pace), activity->m_notes);
    }
    return description;
}

}  // namespace

ical::Calendar plan_calendar(const model::Plan& plan) {
    ical::Calendar calendar{plan.m_name, {}};
    for (const std::size_t index : calculators::plan_order(plan)) {
        const model::Workout& workout = *plan.m_workouts[index];
        calendar.todos.push_back({todo_summary(workout), todo_description(workout), workout.m_planned_date});
    }
    return calendar;
}

util::Status export_plan_to_ical(const std::string& path, const model::Plan& plan) {
    const std::string text = ical::render(plan_calendar(plan), std::chrono::system_clock::now());
    if (auto written = write_file_atomically(path, text); !written) return written;
    log_full_path("Exported plan to calendar file", path);
    return {};
}

}  // namespace io
