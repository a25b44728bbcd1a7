#pragma once

#include <optional>
#include <string>

#include "app/activity_times/activity_times_messages.h"
#include "app/message_of.h"
#include "app/task.h"

namespace app {

struct ActivityTimesState {
    // What the last "Fix Activity Times" did, for its result dialog.
    std::optional<std::string> fix_time_result;
};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<ActivityTimesMessages> message);

}  // namespace app
