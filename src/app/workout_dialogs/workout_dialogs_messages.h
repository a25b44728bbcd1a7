#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/date_picker/date_picker_messages.h"
#include "app/message_types.h"
#include "app/type_list.h"
#include "model/activity.h"
#include "model/plan_choices.h"

namespace app {

// The day pop-ups of this feature; each is one picker of the shared kind.
struct NewWorkoutPicker {};
struct EditWorkoutPicker {};

}  // namespace app

// The New Workout and Edit Workout dialogs.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenNewWorkoutDialog {};
struct NewWorkoutTypeChanged { model::WorkoutType value{}; };
struct NewWorkoutGoalChanged { model::WorkoutGoal value{}; };
struct NewWorkoutKindChanged { model::WorkoutKind value{}; };
struct NewActivityPartChanged { model::ActivityPart value{}; };
struct NewActivityIntensityChanged { model::ActivityIntensity value{}; };
struct NewBlockNumberChanged { std::uint32_t value = 0; };
struct NewPeriodNumberChanged { std::uint32_t value = 0; };
struct NewDurationMinutesChanged { Text text; };
struct NewDistanceChanged { Text text; };
struct NewPaceChanged { Text text; };
struct NewActivityNotesChanged { Text text; };
struct NewActivityRepsChanged { std::uint32_t value = 0; };
struct NewWorkoutNotesChanged { Text text; };
using ShowNewWorkoutDatePicker = ShowDatePicker<app::NewWorkoutPicker>;
using CancelNewWorkoutDatePicker = CancelDatePicker<app::NewWorkoutPicker>;
using SubmitNewWorkoutDate = SubmitDate<app::NewWorkoutPicker>;
using ClearNewWorkoutDate = ClearDate<app::NewWorkoutPicker>;
struct NewWorkoutSessionSlotChanged { model::SessionSlot value{}; };
struct AddNewActivity {};
// Removes the first activity of the new workout that equals this one.
struct RemoveNewActivity { model::Activity activity; };
struct AddWorkoutToPlan {};
struct OpenEditWorkoutDialog {};
struct EditWorkout { Index workout = 0; };
struct EditWorkoutSelectionChanged { Text text; };
struct EditWorkoutTypeChanged { model::WorkoutType value{}; };
struct EditWorkoutGoalChanged { model::WorkoutGoal value{}; };
struct EditWorkoutKindChanged { model::WorkoutKind value{}; };
struct EditWorkoutBlockChanged { std::uint32_t value = 0; };
struct EditWorkoutPeriodChanged { std::uint32_t value = 0; };
struct EditWorkoutNotesChanged { Text text; };
struct EditWorkoutAvgHeartRateChanged { Text text; };
using ShowEditWorkoutDatePicker = ShowDatePicker<app::EditWorkoutPicker>;
using CancelEditWorkoutDatePicker = CancelDatePicker<app::EditWorkoutPicker>;
using SubmitEditWorkoutDate = SubmitDate<app::EditWorkoutPicker>;
using ClearEditWorkoutDate = ClearDate<app::EditWorkoutPicker>;
struct EditWorkoutSessionSlotChanged { model::SessionSlot value{}; };
struct EditActivityPartChanged { Index row = 0; model::ActivityPart value{}; };
struct EditActivityIntensityChanged { Index row = 0; model::ActivityIntensity value{}; };
struct EditActivityDurationChanged { Index row = 0; std::uint64_t seconds = 0; };
struct EditActivityDistanceChanged { Index row = 0; std::uint64_t value = 0; };
struct EditActivityRepsChanged { Index row = 0; std::uint32_t value = 0; };
struct EditActivityRepsCompletedChanged { Index row = 0; std::uint32_t value = 0; };
struct EditActivityTargetPaceChanged { Index row = 0; std::uint64_t seconds = 0; };
struct EditActivityTimeNeededChanged { Index row = 0; std::uint64_t seconds = 0; };
struct EditActivityDistanceCoveredChanged { Index row = 0; std::uint64_t value = 0; };
struct EditActivityPaceAchievedChanged { Index row = 0; std::uint64_t seconds = 0; };
struct EditActivityNotesChanged { Index row = 0; Text text; };
struct ConfirmEditWorkout {};
struct CancelEditWorkout {};
// clang-format on

}  // namespace msg

namespace app {

using WorkoutDialogMessages = TypeList<
    msg::OpenNewWorkoutDialog, msg::NewWorkoutTypeChanged, msg::NewWorkoutGoalChanged, msg::NewWorkoutKindChanged,
    msg::NewActivityPartChanged, msg::NewActivityIntensityChanged, msg::NewBlockNumberChanged,
    msg::NewPeriodNumberChanged, msg::NewDurationMinutesChanged, msg::NewDistanceChanged, msg::NewPaceChanged,
    msg::NewActivityNotesChanged, msg::NewActivityRepsChanged, msg::NewWorkoutNotesChanged,
    msg::ShowNewWorkoutDatePicker, msg::CancelNewWorkoutDatePicker, msg::SubmitNewWorkoutDate, msg::ClearNewWorkoutDate,
    msg::NewWorkoutSessionSlotChanged, msg::AddNewActivity, msg::RemoveNewActivity, msg::AddWorkoutToPlan,
    msg::OpenEditWorkoutDialog, msg::EditWorkout, msg::EditWorkoutSelectionChanged, msg::EditWorkoutTypeChanged,
    msg::EditWorkoutGoalChanged, msg::EditWorkoutKindChanged, msg::EditWorkoutBlockChanged,
    msg::EditWorkoutPeriodChanged, msg::EditWorkoutNotesChanged, msg::EditWorkoutAvgHeartRateChanged,
    msg::ShowEditWorkoutDatePicker, msg::CancelEditWorkoutDatePicker, msg::SubmitEditWorkoutDate,
    msg::ClearEditWorkoutDate, msg::EditWorkoutSessionSlotChanged, msg::EditActivityPartChanged,
    msg::EditActivityIntensityChanged, msg::EditActivityDurationChanged, msg::EditActivityDistanceChanged,
    msg::EditActivityRepsChanged, msg::EditActivityRepsCompletedChanged, msg::EditActivityTargetPaceChanged,
    msg::EditActivityTimeNeededChanged, msg::EditActivityDistanceCoveredChanged, msg::EditActivityPaceAchievedChanged,
    msg::EditActivityNotesChanged, msg::ConfirmEditWorkout, msg::CancelEditWorkout>;

}  // namespace app
