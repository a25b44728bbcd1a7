#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "app/field_setter.h"
#include "app/import/import_messages.h"
#include "app/message_of.h"
#include "app/task.h"
#include "model/plan.h"

namespace app {

// Copying workouts from another plan file: the plan read from it, the
// workouts ticked and where the copies go.
struct ImportWorkoutState {
    std::optional<model::Plan> plan;
    std::optional<std::string> error;
    std::set<std::size_t> selection;
    std::uint32_t period = 1;
    std::uint32_t block = 1;
};

template <>
struct FieldsOf<ImportWorkoutState> {
    using type = TypeList<Reset<msg::ImportSelectNone, &ImportWorkoutState::selection>,
                          Field<&msg::ImportWorkoutPeriodChanged::value, &ImportWorkoutState::period>,
                          Field<&msg::ImportWorkoutBlockChanged::value, &ImportWorkoutState::block>>;
};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<ImportMessages> message);

}  // namespace app
