/*
 * Reduces the messages of the new-workout form and the edit dialog that need more than storing a
 * value. The form is turned into a workout, added to the current plan and then reset. The edit
 * dialog works on a draft that is selected by index, changed by the handlers and field messages,
 * and put back at that index on confirm. In both, a session slot may be set only while there is a
 * planned date.
 */
#include <algorithm>
#include <limits>

#include "app/app.h"
#include "app/workout_dialogs/workout_selection.h"

namespace app {
static Task on(App& app, const msg::AddNewActivity&) {
    auto& form = app.workout_dialogs.new_workout;
    // The form counts refused attempts, here and when adding the workout, so each refusal changes
    // the state even if nothing else does.
    if (!form.add_activity()) ++form.refusals;
    return {};
}

static Task on(App& app, const msg::RemoveNewActivity& m) {
    app.workout_dialogs.new_workout.remove_activity(m.activity);
    return {};
}

void DatePickerOf<NewWorkoutPicker>::set_open(App& app, NoRow, bool open) {
    app.workout_dialogs.new_workout.date_picker_open = open;
}

void DatePickerOf<NewWorkoutPicker>::set_day(App& app, NoRow, std::optional<util::Date> day) {
    auto& form = app.workout_dialogs.new_workout;
    form.planned_date = day;
    // Clearing the day drops the slot too; moving from one day to another keeps it.
    if (!day) form.session_slot = model::SessionSlot::Any;
}

static Task on(App& app, const msg::NewWorkoutSessionSlotChanged& m) {
    auto& form = app.workout_dialogs.new_workout;
    // The other half of the rule in set_day: a slot that arrives before a day is ignored.
    if (form.planned_date) form.session_slot = m.value;
    return {};
}

// The dialog covers the table, so a toast says where the workout went.
static Task on(App& app, const msg::AddWorkoutToPlan&) {
    if (!app.plan.current) return {};
    auto& form = app.workout_dialogs.new_workout;
    auto workout = form.workout();
    // A form that gives no workout is left as it stands, so the entries can be corrected and added
    // again.
    if (!workout) {
        ++form.refusals;
        return {};
    }
    // Built before the workout is moved into the plan, since its title and numbers are read here.
    std::string added = "Added " + workout_title(*workout) + " to period " + std::to_string(workout->m_period_number) +
                        ", block " + std::to_string(workout->m_block_number) + ".";
    app.plan.current->m_workouts.emplace_back(std::move(*workout));
    form.reset_after_adding_workout();
    return app.show_toast(std::move(added));
}

// The edit-workout dialog.

static Task on(App& app, const msg::OpenEditWorkoutDialog&) {
    app.workout_dialogs.edit = {};
    app.dialog.modal = Modal::EditWorkout;
    return {};
}

// Clears the earlier draft first, so an index without a workout opens the dialog with nothing
// selected instead of the previous workout.
void open_edit_workout(App& app, std::size_t index) {
    app.workout_dialogs.edit = {};
    if (const model::Workout* workout = app.table_workout(index)) {
        app.workout_dialogs.edit.select(index, workout);
        app.workout_dialogs.edit.selection_label = workout_selection_label(index, *workout);
    }
    app.dialog.modal = Modal::EditWorkout;
}

static Task on(App& app, const msg::EditWorkout& m) {
    open_edit_workout(app, m.workout);
    return {};
}

static Task on(App& app, const msg::EditWorkoutSelectionChanged& m) {
    auto& edit = app.workout_dialogs.edit;
    edit.selection_label = m.text;
    edit.date_picker_open = false;
    // The label takes the text in any case, but the selection changes only if an index can be read
    // from it.
    if (const auto index = parse_workout_selection_index(m.text)) edit.select(*index, app.table_workout(*index));
    return {};
}

void DatePickerOf<EditWorkoutPicker>::set_open(App& app, NoRow, bool open) {
    app.workout_dialogs.edit.date_picker_open = open;
}

void DatePickerOf<EditWorkoutPicker>::set_day(App& app, NoRow, std::optional<util::Date> day) {
    auto& draft = app.workout_dialogs.edit.workout;
    // With no workout selected there is nothing to date, so the day is dropped.
    if (!draft) return;
    draft->m_planned_date = day;
    // A slot means nothing without a day to place it on.
    if (!day) draft->m_session_slot = model::SessionSlot::Any;
}

static Task on(App& app, const msg::EditWorkoutSessionSlotChanged& m) {
    auto& draft = app.workout_dialogs.edit.workout;
    if (draft && draft->m_planned_date) draft->m_session_slot = m.value;
    return {};
}

static Task on(App& app, const msg::ConfirmEditWorkout&) {
    auto& edit = app.workout_dialogs.edit;
    if (edit.workout) {
        model::Workout copy = *edit.workout;
        const model::Workout* stored = edit.selection_index ? app.table_workout(*edit.selection_index) : nullptr;
        // Gets both the copy and the plan's present workout; an error leaves the dialog open, with
        // the draft kept and the plan unchanged.
        if (auto error = edit.check_heart_rate(copy, stored)) {
            edit.error = std::move(error);
            return {};
        }
        // Replaces the whole boxed workout at its old position, so the order in the plan stays the
        // same. It relies on a non-null stored to mean that the plan exists and the index is
        // valid.
        if (stored) app.plan.current->m_workouts[*edit.selection_index] = util::Box<model::Workout>(std::move(copy));
    }
    edit = {};
    app.dialog.close();
    return {};
}

static Task on(App& app, const msg::CancelEditWorkout&) {
    app.workout_dialogs.edit = {};
    app.dialog.close();
    return {};
}

Task update(App& app, MessageOf<WorkoutDialogMessages> message) { return reduce_with_on(app, message); }

}  // namespace app
