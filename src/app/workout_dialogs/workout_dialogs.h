/*
 * Holds the state of the workout dialogs and lays down how messages change it. A message that only
 * stores a value is mapped by FieldsOf to a path of members, for example the edit draft's workout,
 * its activities, the row and then the target pace. Messages that need checks or touch the plan go
 * through update, and days from the two date pickers arrive through the DatePickerOf
 * specialisations. In the edit dialog, open_edit_workout selects a workout, fields and picker
 * change the copy, and confirming puts it back into the plan.
 */
#pragma once

#include <optional>

#include "app/date_picker/date_picker.h"
#include "app/field_setter.h"
#include "app/placement/workout_placement.h"
#include "app/message_of.h"
#include "app/task.h"
#include "app/workout_dialogs/workout_dialogs_messages.h"
#include "app/workout_dialogs/workout_drafts.h"
#include "model/workout.h"
#include "util/date.h"

namespace app {

// The parts are separate values, so resetting one, as the edit handlers do by assigning an empty
// draft, leaves the others alone. FieldsOf below reaches new_workout and edit through member
// pointers, so a change to the name or type of either has to be made there as well; move and
// duplicate have no entry in that list.
struct WorkoutDialogsState {
    // A refused add leaves the entries in place and raises the form's refusals count; a successful
    // one resets the form through reset_after_adding_workout.
    NewWorkoutForm new_workout;
    // Pairs an optional copy of a workout with its index in the plan. Confirming needs both: the
    // copy carries the new values, and the index says which workout they replace. The average
    // heart rate is held as text beside the copy and is checked on confirm.
    EditWorkoutDraft edit;
    // Has the same type as duplicate but is kept apart, so that what is set for one does not show
    // up in the other.
    WorkoutPlacement move;
    WorkoutPlacement duplicate;
};

// The new-workout form's fields only store what was chosen or typed; the
// texts are read when an activity or the workout is added. The edit dialog's
// fields change its copy of the workout, when it has one.
template <>
struct FieldsOf<WorkoutDialogsState> {
    using type = TypeList<
        Field<&msg::NewWorkoutTypeChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::type>,
        Field<&msg::NewWorkoutGoalChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::goal>,
        Field<&msg::NewWorkoutKindChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::kind>,
        Field<&msg::NewActivityPartChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::part>,
        Field<&msg::NewActivityIntensityChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::intensity>,
        Field<&msg::NewBlockNumberChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::block_number>,
        Field<&msg::NewPeriodNumberChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::period_number>,
        Field<&msg::NewDurationMinutesChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::duration_text>,
        Field<&msg::NewDistanceChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::distance_text>,
        Field<&msg::NewPaceChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::pace_text>,
        Field<&msg::NewActivityNotesChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::activity_notes>,
        Field<&msg::NewActivityRepsChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::sets>,
        Field<&msg::NewWorkoutNotesChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::workout_notes>,
        Field<&msg::EditWorkoutTypeChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_type>,
        Field<&msg::EditWorkoutGoalChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_goal>,
        Field<&msg::EditWorkoutKindChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_kind>,
        Field<&msg::EditWorkoutBlockChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_block_number>,
        Field<&msg::EditWorkoutPeriodChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_period_number>,
        Field<&msg::EditWorkoutNotesChanged::text, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_notes>,
        Field<&msg::EditWorkoutAvgHeartRateChanged::text, &WorkoutDialogsState::edit,
              &EditWorkoutDraft::heart_rate_text>,
        Field<&msg::EditActivityPartChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_part>,
        Field<&msg::EditActivityIntensityChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_intensity>,
        Field<&msg::EditActivityDurationChanged::seconds, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_duration>,
        Field<&msg::EditActivityDistanceChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_distance>,
        Field<&msg::EditActivityRepsChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_num_reps>,
        Field<&msg::EditActivityRepsCompletedChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_num_reps_completed>,
        Field<&msg::EditActivityTargetPaceChanged::seconds, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_target_pace>,
        Field<&msg::EditActivityTimeNeededChanged::seconds, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_time_needed>,
        Field<&msg::EditActivityDistanceCoveredChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_distance_covered>,
        Field<&msg::EditActivityPaceAchievedChanged::seconds, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_pace_achieved>,
        Field<&msg::EditActivityNotesChanged::text, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_notes>>;
};

// The day goes into the new workout's form.
template <>
struct DatePickerOf<NewWorkoutPicker> {
    // Changes only the open flag; the chosen day and the slot stay as they are.
    static void set_open(App& app, NoRow, bool open);
    // An empty day clears the planned date and sets the session slot back to Any. A new day leaves
    // the slot alone, so a slot chosen for one day carries over to the next one picked.
    static void set_day(App& app, NoRow, std::optional<util::Date> day);
};

// The day goes into the dialog's copy of the workout.
template <>
struct DatePickerOf<EditWorkoutPicker> {
    // The flag is also cleared when another workout is selected in the dialog, so an open picker
    // does not carry over to it.
    static void set_open(App& app, NoRow, bool open);
    // Does nothing while no workout is selected. The workout in the plan keeps its own date until
    // the dialog is confirmed, and an empty day also sets the copy's slot back to Any.
    static void set_day(App& app, NoRow, std::optional<util::Date> day);
};

// Opens the edit dialog on the plan's workout at `index`.
void open_edit_workout(App& app, std::size_t index);

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<WorkoutDialogMessages> message);

}  // namespace app
