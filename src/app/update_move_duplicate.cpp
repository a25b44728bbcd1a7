#include <algorithm>

#include "app/app.h"

namespace app {
namespace {

// Both dialogs' fields behave alike; each message names its own draft.

std::uint32_t placement_number(std::uint32_t value) {
    return std::clamp(value, kMinPlacementNumber, kMaxPlacementNumber);
}

void submit_date(WorkoutPlacement& placement, std::optional<util::Date> date) {
    placement.target_date = date;
    placement.date_picker_open = false;
}

}  // namespace

Task App::on(const msg::OpenMoveWorkoutDialog&) {
    clear_move_workout_state();
    dialog.modal = Modal::MoveWorkout;
    return {};
}

Task App::on(const msg::MoveWorkoutSelectionChanged& m) {
    workout_dialogs.move.choose(m.text, current_plan());
    return {};
}

Task App::on(const msg::MoveWorkoutPeriodChanged& m) {
    workout_dialogs.move.target_period = placement_number(m.value);
    return {};
}

Task App::on(const msg::MoveWorkoutBlockChanged& m) {
    workout_dialogs.move.target_block = placement_number(m.value);
    return {};
}

Task App::on(const msg::ShowMoveWorkoutDatePicker&) {
    workout_dialogs.move.date_picker_open = true;
    return {};
}

Task App::on(const msg::CancelMoveWorkoutDatePicker&) {
    workout_dialogs.move.date_picker_open = false;
    return {};
}

Task App::on(const msg::SubmitMoveWorkoutDate& m) {
    submit_date(workout_dialogs.move, m.date);
    return {};
}

Task App::on(const msg::ClearMoveWorkoutDate&) {
    submit_date(workout_dialogs.move, std::nullopt);
    return {};
}

// The workout keeps its place in the list; the table orders it by its new
// block and day.
Task App::on(const msg::ConfirmMoveWorkout&) {
    const WorkoutPlacement& move = workout_dialogs.move;
    if (const model::Workout* workout = move.chosen(current_plan()))
        plan.current->m_workouts[*move.selected_workout] = model::WorkoutBox(move.placed(*workout));
    clear_move_workout_state();
    dialog.modal.reset();
    return {};
}

Task App::on(const msg::OpenDuplicateWorkoutDialog&) {
    clear_duplicate_workout_state();
    dialog.modal = Modal::DuplicateWorkout;
    return {};
}

Task App::on(const msg::DuplicateWorkoutSelectionChanged& m) {
    workout_dialogs.duplicate.choose(m.text, current_plan());
    return {};
}

Task App::on(const msg::DuplicateWorkoutPeriodChanged& m) {
    workout_dialogs.duplicate.target_period = placement_number(m.value);
    return {};
}

Task App::on(const msg::DuplicateWorkoutBlockChanged& m) {
    workout_dialogs.duplicate.target_block = placement_number(m.value);
    return {};
}

Task App::on(const msg::ShowDuplicateWorkoutDatePicker&) {
    workout_dialogs.duplicate.date_picker_open = true;
    return {};
}

Task App::on(const msg::CancelDuplicateWorkoutDatePicker&) {
    workout_dialogs.duplicate.date_picker_open = false;
    return {};
}

Task App::on(const msg::SubmitDuplicateWorkoutDate& m) {
    submit_date(workout_dialogs.duplicate, m.date);
    return {};
}

Task App::on(const msg::ClearDuplicateWorkoutDate&) {
    submit_date(workout_dialogs.duplicate, std::nullopt);
    return {};
}

// The copy carries everything of the original (activities, completed values,
// notes, linked activity file) and goes to the end of the list.
Task App::on(const msg::ConfirmDuplicateWorkout&) {
    const WorkoutPlacement& duplicate = workout_dialogs.duplicate;
    if (const model::Workout* workout = duplicate.chosen(current_plan()))
        plan.current->m_workouts.emplace_back(duplicate.placed(*workout));
    clear_duplicate_workout_state();
    dialog.modal.reset();
    return {};
}

}  // namespace app
