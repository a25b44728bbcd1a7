#pragma once

#include "app/message_types.h"
#include "app/type_list.h"
#include "calculators/plan_filter.h"
#include "model/plan_choices.h"

// The filter dialog and the filter itself.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenFilterDialog {};
struct FilterWorkoutTypeToggled { model::WorkoutType type{}; bool included = false; };
struct FilterActivityPartToggled { model::ActivityPart part{}; bool included = false; };
struct FilterPeriodChanged { calculators::NumberFilter period; };
struct FilterBlockChanged { calculators::NumberFilter block; };
struct FilterActivityDoneChanged { calculators::ActivityDoneFilter done_state{}; };
struct ResetFilter {};
// clang-format on

}  // namespace msg

namespace app {

using FilterMessages =
    TypeList<msg::OpenFilterDialog, msg::FilterWorkoutTypeToggled, msg::FilterActivityPartToggled,
             msg::FilterPeriodChanged, msg::FilterBlockChanged, msg::FilterActivityDoneChanged, msg::ResetFilter>;

}  // namespace app
