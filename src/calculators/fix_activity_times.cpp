#include "calculators/fix_activity_times.h"

#include <optional>

#include "calculators/activity_time.h"
#include "calculators/rounding.h"

namespace calculators {
namespace {

// The time the three values imply, or nothing when one of them is missing.
std::optional<util::Duration> implied_time(std::uint32_t reps, std::uint64_t distance, util::Duration pace) {
    if (reps == 0 || distance == 0 || !pace.is_positive()) return std::nullopt;
    return saturating_whole_seconds(implied_seconds(reps, distance, pace));
}

std::optional<util::Duration> planned_fix(const model::Activity& a) {
    const auto time = implied_time(a.m_num_reps, a.m_distance, a.m_target_pace);
    if (!time || *time == a.m_duration) return std::nullopt;
    return time;
}

std::optional<util::Duration> completed_fix(const model::Activity& a) {
    const auto time = implied_time(a.m_num_reps_completed, a.m_distance_covered, a.m_pace_achieved);
    if (!time || *time == a.m_time_needed) return std::nullopt;
    return time;
}

bool needs_fix(const model::Workout& workout) {
    for (const model::Activity& a : workout.m_activities)
        if (planned_fix(a) || completed_fix(a)) return true;
    return false;
}

}  // namespace

FixedActivityTimes fix_activity_times(model::Plan& plan) {
    FixedActivityTimes fixed;
    for (model::WorkoutBox& workout : plan.m_workouts) {
        if (!needs_fix(*workout)) continue;
        for (model::Activity& a : workout.edit().m_activities) {
            if (const auto time = planned_fix(a)) {
                a.m_duration = *time;
                ++fixed.planned;
            }
            if (const auto time = completed_fix(a)) {
                a.m_time_needed = *time;
                ++fixed.completed;
            }
        }
    }
    return fixed;
}

}  // namespace calculators
