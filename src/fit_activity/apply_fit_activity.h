#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fit_activity/activity_summary.h"
#include "model/activity.h"
#include "model/workout.h"

namespace fit_activity {

struct FitFillResult {
    std::size_t activities_filled = 0;
    // Each activity from its own lap, rather than the totals onto one.
    bool per_lap = false;

    bool operator==(const FitFillResult&) const = default;
};

// Writes a recorded activity into the completed values of a workout. The
// activities are first put in part order (warm-up, main, cool-down, rest)
// and stay so. With exactly one lap per activity each gets its lap;
// otherwise the totals go onto the first main activity (or the first one).
// A single-activity endurance workout also takes the average heart rate.
// Planned values are never touched.
FitFillResult apply_fit_activity_to_workout(model::Workout& workout, const fit_activity::FitActivitySummary& summary);

// One line telling the user beforehand which of the two ways the fill takes.
std::string fit_fill_mode_description(const std::vector<model::Activity>& activities,
                                      const fit_activity::FitActivitySummary& summary);

}  // namespace fit_activity
