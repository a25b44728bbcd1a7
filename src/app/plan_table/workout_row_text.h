#pragma once

#include <optional>
#include <string>

#include "model/workout.h"
#include "util/duration.h"

// Facts the plan table shows on a workout's row, computed from the workout
// each time it is drawn.
namespace app {

// Sums of repetitions × distance per repetition, in 32-bit floats as the
// table has always shown them. The completed sum counts the planned
// repetitions, not the completed ones.
float planned_distance_metres(const model::Workout& workout);
float completed_distance_metres(const model::Workout& workout);
util::Duration planned_duration(const model::Workout& workout);

// An endurance run of at least 15 km planned for more than three hours: the
// table warns about it in the danger colour.
bool is_very_long_run(const model::Workout& workout);

// "Planned: 10000m / Completed: 12.5m", or nothing when no distance is
// planned.
std::optional<std::string> workout_distance_text(const model::Workout& workout);

}  // namespace app
