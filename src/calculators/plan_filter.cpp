#include "calculators/plan_filter.h"

#include "calculators/completion.h"

namespace calculators {

std::string NumberFilter::display_text() const { return value ? std::to_string(*value) : "All"; }

bool PlanFilter::selects_workout(const model::Workout& workout) const {
    return workout_types.contains(workout.m_type) && period.matches(workout.m_period_number) &&
           block.matches(workout.m_block_number);
}

bool PlanFilter::selects_activity(const model::Activity& activity) const {
    if (!activity_parts.contains(activity.m_part)) return false;
    switch (done_state) {
        case ActivityDoneFilter::All: return true;
        case ActivityDoneFilter::Done: return is_activity_completed(activity);
        case ActivityDoneFilter::NotDone: return !is_activity_completed(activity);
    }
    return true;
}

}  // namespace calculators
