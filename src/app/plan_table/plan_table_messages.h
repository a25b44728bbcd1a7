#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/date_picker/date_picker_messages.h"
#include "app/message_types.h"
#include "app/type_list.h"
#include "model/plan_choices.h"
#include "util/date.h"

namespace app {

// The day pop-ups of this feature; each is one picker of the shared kind.
struct WorkoutRowPicker {};

}  // namespace app

// Editing in the plan table.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct WorkoutNotesChanged { Index workout = 0; Text text; };
struct WorkoutAvgHeartRateChanged { Index workout = 0; Text text; };
struct ActivityRepsCompletedChanged { Index workout = 0; Index activity = 0; std::uint32_t value = 0; };
struct ActivityTimeNeededChanged { Index workout = 0; Index activity = 0; Text text; };
struct ActivityDistanceCoveredChanged { Index workout = 0; Index activity = 0; Text text; };
struct ActivityPaceAchievedChanged { Index workout = 0; Index activity = 0; Text text; };
struct DeleteWorkout { Index workout = 0; };
struct BlockCollapsedChanged { std::uint32_t period = 0; std::uint32_t block = 0; bool collapsed = false; };
struct BlockStatusChanged { std::uint32_t period = 0; std::uint32_t block = 0; model::BlockStatus status{}; };
struct PeriodCollapsedChanged { std::uint32_t period = 0; bool collapsed = false; };
// Each row of the table has its own pop-up.
template <> struct ShowDatePicker<app::WorkoutRowPicker> { Index workout = 0; };
template <> struct CancelDatePicker<app::WorkoutRowPicker> { Index workout = 0; };
template <> struct SubmitDate<app::WorkoutRowPicker> { Index workout = 0; util::Date date; };
using ShowWorkoutDatePicker = ShowDatePicker<app::WorkoutRowPicker>;
using CancelWorkoutDatePicker = CancelDatePicker<app::WorkoutRowPicker>;
using SubmitWorkoutDate = SubmitDate<app::WorkoutRowPicker>;
struct WorkoutSessionSlotChanged { Index workout = 0; model::SessionSlot slot{}; };
// clang-format on

}  // namespace msg

namespace app {

using PlanTableMessages =
    TypeList<msg::WorkoutNotesChanged, msg::WorkoutAvgHeartRateChanged, msg::ActivityRepsCompletedChanged,
             msg::ActivityTimeNeededChanged, msg::ActivityDistanceCoveredChanged, msg::ActivityPaceAchievedChanged,
             msg::DeleteWorkout, msg::BlockCollapsedChanged, msg::BlockStatusChanged, msg::PeriodCollapsedChanged,
             msg::ShowWorkoutDatePicker, msg::CancelWorkoutDatePicker, msg::SubmitWorkoutDate,
             msg::WorkoutSessionSlotChanged>;

}  // namespace app
