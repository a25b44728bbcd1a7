#pragma once

#include "model/activity.h"
#include "model/workout.h"

namespace calculators {

// Done means a covered distance and a positive time or pace; a completed time
// without any distance does not count.
bool is_activity_completed(const model::Activity& activity);

// Every activity done; a workout without activities is not completed.
bool is_workout_completed(const model::Workout& workout);

}  // namespace calculators
