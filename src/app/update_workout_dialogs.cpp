/*
 * Handles the new-workout form and the edit-workout dialog. Editing works on a draft in
 * workout_dialogs.edit: opening clears it, a selection hands it a workout of the plan, and the
 * date and slot handlers change it. Confirming writes the draft back at the index it came from,
 * and cancelling discards it, so the plan does not change before the confirm.
 */
#include <algorithm>
#include <limits>

#include "app/app.h"
#include "app/workout_selection.h"

namespace app {
Task App::on(const msg::AddNewActivity&) {
    workout_dialogs.new_workout.add_activity();
    return {};
}

Task App::on(const msg::RemoveNewActivity& m) {
    workout_dialogs.new_workout.remove_activity(m.activity);
    return {};
}

Task App::on(const msg::AddWorkoutToPlan&) {
    // Without a plan the form keeps its entries, since the reset below runs only after a workout
    // was added.
    if (!plan.current) return {};
    plan.current->m_workouts.emplace_back(workout_dialogs.new_workout.workout());
    workout_dialogs.new_workout.reset_after_adding_workout();
    return {};
}

// The edit-workout dialog.

Task App::on(const msg::OpenEditWorkoutDialog&) {
    workout_dialogs.edit = {};
    dialog.modal = Modal::EditWorkout;
    return {};
}

Task App::on(const msg::EditWorkout& m) {
    workout_dialogs.edit = {};
    if (const model::Workout* workout = table_workout(m.workout)) {
        workout_dialogs.edit.select(m.workout, workout);
        workout_dialogs.edit.selection_label = workout_selection_label(m.workout, *workout);
    }
    dialog.modal = Modal::EditWorkout;
    return {};
}

Task App::on(const msg::EditWorkoutSelectionChanged& m) {
    auto& edit = workout_dialogs.edit;
    edit.selection_label = m.text;
    edit.date_picker_open = false;
    // Text that yields no index leaves the earlier selection in place, although the label already
    // holds the new text.
    if (const auto index = parse_workout_selection_index(m.text)) edit.select(*index, table_workout(*index));
    return {};
}

void DatePickerOf<EditWorkoutPicker>::set_open(App& app, NoRow, bool open) {
    app.workout_dialogs.edit.date_picker_open = open;
}

void DatePickerOf<EditWorkoutPicker>::set_day(App& app, NoRow, std::optional<util::Date> day) {
    auto& draft = app.workout_dialogs.edit.workout;
    if (!draft) return;
    draft->m_planned_date = day;
    // A slot means nothing without a day to place it on.
    if (!day) draft->m_session_slot = model::SessionSlot::Any;
}

Task App::on(const msg::EditWorkoutSessionSlotChanged& m) {
    auto& draft = workout_dialogs.edit.workout;
    // Keeps the same rule as set_day, which puts the slot back to Any when the day is cleared: no
    // planned date, no slot.
    if (draft && draft->m_planned_date) draft->m_session_slot = m.value;
    return {};
}

Task App::on(const msg::ConfirmEditWorkout&) {
    auto& edit = workout_dialogs.edit;
    if (edit.workout) {
        model::Workout copy = *edit.workout;
        const model::Workout* stored = edit.selection_index ? table_workout(*edit.selection_index) : nullptr;
        // A failed check returns before anything is stored, so the dialog stays open with the
        // draft and the message.
        if (auto error = edit.check_heart_rate(copy, stored)) {
            edit.error = std::move(error);
            return {};
        }
        // The write relies on a non-null stored to mean that there is a plan and that the index is
        // within its workouts.
        if (stored) plan.current->m_workouts[*edit.selection_index] = util::Box<model::Workout>(std::move(copy));
    }
    edit = {};
    dialog.modal.reset();
    return {};
}

Task App::on(const msg::CancelEditWorkout&) {
    workout_dialogs.edit = {};
    dialog.modal.reset();
    return {};
}

}  // namespace app
