/*
 * Keeps a placement dialog's draft: choosing a workout loads its present period, block and day as
 * the destination, and placing it writes the destination into a copy.
 */
#include "app/placement/workout_placement.h"

#include "app/workout_dialogs/workout_selection.h"

namespace app {

void WorkoutPlacement::choose(const std::string& label, const model::Plan* plan) {
    selection_label = label;
    date_picker_open = false;
    const auto index = parse_workout_selection_index(label);
    // A label without an index keeps the earlier selection and destination.
    if (!index) return;
    selected_workout = index;
    if (const model::Workout* workout = chosen(plan)) {
        target_period = workout->m_period_number;
        target_block = workout->m_block_number;
        target_date = workout->m_planned_date;
    }
}

const model::Workout* WorkoutPlacement::chosen(const model::Plan* plan) const {
    // The index may outlast the workout it was taken from, so each use checks it against the list.
    if (!plan || !selected_workout || *selected_workout >= plan->m_workouts.size()) return nullptr;
    return &*plan->m_workouts[*selected_workout];
}

// Works on its own copy; the plan changes only when the caller stores the result.
model::Workout WorkoutPlacement::placed(model::Workout workout) const {
    workout.m_period_number = target_period;
    workout.m_block_number = target_block;
    workout.m_planned_date = target_date;
    if (!target_date) workout.m_session_slot = model::SessionSlot::Any;
    return workout;
}

}  // namespace app
