#pragma once

#include <optional>

#include "model/activity.h"
#include "model/workout.h"
#include "util/duration.h"

namespace calculators {

// Training load: one hour at threshold pace scores 100, and a session scores
// its hours times the square of its intensity factor. Always finite and never
// negative, whatever the durations and distances.
struct TrainingLoad {
    double planned = 0;
    double completed = 0;

    bool operator==(const TrainingLoad&) const = default;
};

// How long an activity was planned to take and took: its recorded time, or
// when there is none the time its pace gives over its distance. Never
// negative, always finite.
double planned_hours(const model::Activity& activity);
double completed_hours(const model::Activity& activity);

// A run's intensity factor is the threshold pace over the run's pace when
// both are known; otherwise it follows the activity's intensity.
TrainingLoad activity_load(const model::Activity& activity, model::WorkoutType type,
                           std::optional<util::Duration> threshold_pace);

// The sum over the workout's activities.
TrainingLoad workout_load(const model::Workout& workout, std::optional<util::Duration> threshold_pace);

}  // namespace calculators
