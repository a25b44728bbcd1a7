#pragma once

#include "app/field_setter.h"
#include "app/filter/filter_messages.h"
#include "app/message_of.h"
#include "app/task.h"
#include "calculators/plan_filter.h"

namespace app {

struct FilterState {
    // What the plan table shows; never saved.
    calculators::PlanFilter plan_filter;
};

template <>
struct FieldsOf<FilterState> {
    using type =
        TypeList<Reset<msg::ResetFilter, &FilterState::plan_filter>,
                 Field<&msg::FilterPeriodChanged::period, &FilterState::plan_filter, &calculators::PlanFilter::period>,
                 Field<&msg::FilterBlockChanged::block, &FilterState::plan_filter, &calculators::PlanFilter::block>,
                 Field<&msg::FilterActivityDoneChanged::done_state, &FilterState::plan_filter,
                       &calculators::PlanFilter::done_state>>;
};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<FilterMessages> message);

}  // namespace app
