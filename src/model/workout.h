#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/activity.h"
#include "model/plan_choices.h"
#include "util/date.h"

namespace model {

struct Workout {
    WorkoutGoal m_goal = WorkoutGoal::Easy;
    WorkoutType m_type = WorkoutType::Run;
    std::vector<Activity> m_activities;
    std::string m_notes;
    std::uint32_t m_block_number = 1;
    std::uint32_t m_period_number = 1;
    WorkoutKind m_kind = WorkoutKind::Regular;
    std::optional<util::Date> m_planned_date;
    SessionSlot m_session_slot = SessionSlot::Any;
    std::optional<std::uint32_t> m_avg_heart_rate;
    std::optional<std::string> m_garmin_fit_file;

    // "Easy Run", or "Easy Run (2 activities, 6.6 km, 33 min)" when it has
    // activities.
    std::string print_summary() const;
    // "2025-03-04", "2025-03-04 PM", or nothing when the workout is unscheduled.
    std::optional<std::string> planned_date_label() const;

    bool operator==(const Workout&) const = default;
};

}  // namespace model
