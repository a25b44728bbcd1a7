/*
 * Computes the distance and time facts of a workout's row by summing over its activities. The
 * distance sums feed the row's text, while the very long run check takes its distance from
 * `calculators::planned_distance` and its time from `planned_duration`.
 */
#include "app/plan_table/workout_row_text.h"

#include <fmt/format.h>

#include "calculators/distances.h"

namespace app {
namespace {

constexpr std::uint64_t kVeryLongRunMetres = 15000;
const util::Duration kVeryLongRunTime = util::Duration::from_minutes(180);

}  // namespace

float planned_distance_metres(const model::Workout& workout) {
    float total = 0.0f;
    for (const auto& activity : workout.m_activities)
        total += static_cast<float>(activity.m_distance) * static_cast<float>(activity.m_num_reps);
    return total;
}

// Four planned repetitions with 400 m covered give 1600, however many were completed.
float completed_distance_metres(const model::Workout& workout) {
    float total = 0.0f;
    for (const auto& activity : workout.m_activities)
        total += static_cast<float>(activity.m_distance_covered) * static_cast<float>(activity.m_num_reps);
    return total;
}

// Each activity's duration is added once, without multiplying by its repetitions.
util::Duration planned_duration(const model::Workout& workout) {
    util::Duration total;
    for (const auto& activity : workout.m_activities) total += activity.m_duration;
    return total;
}

// The time limit is exclusive: 15000 m in 181 minutes counts, in exactly 180 it does not.
bool is_very_long_run(const model::Workout& workout) {
    return workout.m_goal == model::WorkoutGoal::Endurance && workout.m_type == model::WorkoutType::Run &&
           calculators::planned_distance(workout) >= kVeryLongRunMetres && planned_duration(workout) > kVeryLongRunTime;
}

std::optional<std::string> workout_distance_text(const model::Workout& workout) {
    const float planned = planned_distance_metres(workout);
    // Without a planned distance there is no text, even if some distance was covered.
    if (!(planned > 0.0f)) return std::nullopt;
    // fmt writes the shortest text that reads back as the same float.
    return fmt::format("Planned: {}m / Completed: {}m", planned, completed_distance_metres(workout));
}

}  // namespace app
