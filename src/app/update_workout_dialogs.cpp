#include <algorithm>
#include <limits>

#include "app/app.h"
#include "app/workout_selection.h"

namespace app {
namespace {

// Whole seconds typed into a number field; anything past the duration range
// stays at its end.
util::Duration whole_seconds(std::uint64_t seconds) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return util::Duration::from_seconds(static_cast<std::int64_t>(std::min(seconds, kMax)));
}

}  // namespace

// The new-workout form: each field message only stores what was chosen or
// typed; the texts are read when an activity or the workout is added.

Task App::on(const msg::OpenNewWorkoutDialog&) {
    dialog.modal = Modal::NewWorkout;
    return {};
}

Task App::on(const msg::NewWorkoutTypeChanged& m) {
    workout_dialogs.new_workout.type = m.value;
    return {};
}

Task App::on(const msg::NewWorkoutGoalChanged& m) {
    workout_dialogs.new_workout.goal = m.value;
    return {};
}

Task App::on(const msg::NewWorkoutKindChanged& m) {
    workout_dialogs.new_workout.kind = m.value;
    return {};
}

Task App::on(const msg::NewActivityPartChanged& m) {
    workout_dialogs.new_workout.part = m.value;
    return {};
}

Task App::on(const msg::NewActivityIntensityChanged& m) {
    workout_dialogs.new_workout.intensity = m.value;
    return {};
}

Task App::on(const msg::NewBlockNumberChanged& m) {
    workout_dialogs.new_workout.block_number = m.value;
    return {};
}

Task App::on(const msg::NewPeriodNumberChanged& m) {
    workout_dialogs.new_workout.period_number = m.value;
    return {};
}

Task App::on(const msg::NewDurationMinutesChanged& m) {
    workout_dialogs.new_workout.duration_text = m.text;
    return {};
}

Task App::on(const msg::NewDistanceChanged& m) {
    workout_dialogs.new_workout.distance_text = m.text;
    return {};
}

Task App::on(const msg::NewPaceChanged& m) {
    workout_dialogs.new_workout.pace_text = m.text;
    return {};
}

Task App::on(const msg::NewActivityNotesChanged& m) {
    workout_dialogs.new_workout.activity_notes = m.text;
    return {};
}

Task App::on(const msg::NewActivityRepsChanged& m) {
    workout_dialogs.new_workout.sets = m.value;
    return {};
}

Task App::on(const msg::NewWorkoutNotesChanged& m) {
    workout_dialogs.new_workout.workout_notes = m.text;
    return {};
}

Task App::on(const msg::AddNewActivity&) {
    workout_dialogs.new_workout.add_activity();
    return {};
}

Task App::on(const msg::RemoveNewActivity& m) {
    workout_dialogs.new_workout.remove_activity(m.activity);
    return {};
}

Task App::on(const msg::AddWorkoutToPlan&) {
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
    if (const auto index = parse_workout_selection_index(m.text)) edit.select(*index, table_workout(*index));
    return {};
}

Task App::on(const msg::EditWorkoutTypeChanged& m) {
    if (auto& draft = workout_dialogs.edit.workout) draft->m_type = m.value;
    return {};
}

Task App::on(const msg::EditWorkoutGoalChanged& m) {
    if (auto& draft = workout_dialogs.edit.workout) draft->m_goal = m.value;
    return {};
}

Task App::on(const msg::EditWorkoutKindChanged& m) {
    if (auto& draft = workout_dialogs.edit.workout) draft->m_kind = m.value;
    return {};
}

Task App::on(const msg::EditWorkoutBlockChanged& m) {
    if (auto& draft = workout_dialogs.edit.workout) draft->m_block_number = m.value;
    return {};
}

Task App::on(const msg::EditWorkoutPeriodChanged& m) {
    if (auto& draft = workout_dialogs.edit.workout) draft->m_period_number = m.value;
    return {};
}

Task App::on(const msg::EditWorkoutNotesChanged& m) {
    if (auto& draft = workout_dialogs.edit.workout) draft->m_notes = m.text;
    return {};
}

Task App::on(const msg::EditWorkoutAvgHeartRateChanged& m) {
    workout_dialogs.edit.heart_rate_text = m.text;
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
    if (draft && draft->m_planned_date) draft->m_session_slot = m.value;
    return {};
}

model::Activity* App::edit_draft_activity(std::size_t row) {
    auto& draft = workout_dialogs.edit.workout;
    if (!draft || row >= draft->m_activities.size()) return nullptr;
    return &draft->m_activities[row];
}

Task App::on(const msg::EditActivityPartChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_part = m.value;
    return {};
}

Task App::on(const msg::EditActivityIntensityChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_intensity = m.value;
    return {};
}

Task App::on(const msg::EditActivityDurationChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_duration = whole_seconds(m.seconds);
    return {};
}

Task App::on(const msg::EditActivityDistanceChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_distance = m.value;
    return {};
}

Task App::on(const msg::EditActivityRepsChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_num_reps = m.value;
    return {};
}

Task App::on(const msg::EditActivityRepsCompletedChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_num_reps_completed = m.value;
    return {};
}

Task App::on(const msg::EditActivityTargetPaceChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_target_pace = whole_seconds(m.seconds);
    return {};
}

Task App::on(const msg::EditActivityTimeNeededChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_time_needed = whole_seconds(m.seconds);
    return {};
}

Task App::on(const msg::EditActivityDistanceCoveredChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_distance_covered = m.value;
    return {};
}

Task App::on(const msg::EditActivityPaceAchievedChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_pace_achieved = whole_seconds(m.seconds);
    return {};
}

Task App::on(const msg::EditActivityNotesChanged& m) {
    if (model::Activity* activity = edit_draft_activity(m.row)) activity->m_notes = m.text;
    return {};
}

Task App::on(const msg::ConfirmEditWorkout&) {
    auto& edit = workout_dialogs.edit;
    if (edit.workout) {
        model::Workout copy = *edit.workout;
        const model::Workout* stored = edit.selection_index ? table_workout(*edit.selection_index) : nullptr;
        if (auto error = edit.check_heart_rate(copy, stored)) {
            edit.error = std::move(error);
            return {};
        }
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
