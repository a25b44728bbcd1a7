#include "calculators/completion.h"

#include <algorithm>

namespace calculators {

bool is_activity_completed(const model::Activity& activity) {
    return activity.m_distance_covered != 0 &&
           (activity.m_time_needed.is_positive() || activity.m_pace_achieved.is_positive());
}

bool is_workout_completed(const model::Workout& workout) {
    return !workout.m_activities.empty() &&
           std::all_of(workout.m_activities.begin(), workout.m_activities.end(), is_activity_completed);
}

}  // namespace calculators
