#pragma once

#include <string>

#include "app/date_picker/date_picker_messages.h"
#include "app/message_types.h"
#include "app/type_list.h"

namespace app {

// The day pop-ups of this feature; each is one picker of the shared kind.
struct PlanStartPicker {};
struct PlanEndPicker {};

}  // namespace app

// The plan file's lifecycle, the history, and the plan's name and dates above the table.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct NewPlan {};
struct OpenPlan {};
struct SavePlan {};
struct SavePlanAs {};
struct Quit {};
struct ClosePlan {};
struct Undo {};
struct Redo {};
struct SaveAndContinue {};
struct DiscardAndContinue {};
struct PlanNameChanged { Text text; };
using ShowPlanStartDatePicker = ShowDatePicker<app::PlanStartPicker>;
using CancelPlanStartDatePicker = CancelDatePicker<app::PlanStartPicker>;
using SubmitPlanStartDate = SubmitDate<app::PlanStartPicker>;
using ShowPlanEndDatePicker = ShowDatePicker<app::PlanEndPicker>;
using CancelPlanEndDatePicker = CancelDatePicker<app::PlanEndPicker>;
using SubmitPlanEndDate = SubmitDate<app::PlanEndPicker>;
// clang-format on

}  // namespace msg

namespace app {

using PlanFileMessages = TypeList<msg::NewPlan, msg::OpenPlan, msg::SavePlan, msg::SavePlanAs, msg::Quit,
                                  msg::ClosePlan, msg::Undo, msg::Redo, msg::SaveAndContinue, msg::DiscardAndContinue>;
// The plan's name and dates above the table.
using PlanHeaderMessages = TypeList<msg::PlanNameChanged, msg::ShowPlanStartDatePicker, msg::CancelPlanStartDatePicker,
                                    msg::SubmitPlanStartDate, msg::ShowPlanEndDatePicker, msg::CancelPlanEndDatePicker,
                                    msg::SubmitPlanEndDate>;

}  // namespace app
