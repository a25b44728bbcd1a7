#pragma once

#include <optional>

#include "app/message_of.h"
#include "app/progress/progress_messages.h"
#include "app/task.h"
#include "util/date.h"

// The progress window: fitness, fatigue and form over the plan's days, and
// how closely the weeks follow the plan. Its figures come from the plan on
// every drawing; only the chart's cursor is kept.
namespace app {

struct ProgressState {
    // The day whose figures the charts spell out; today until the user
    // points or steps elsewhere.
    std::optional<util::Date> cursor;
};

// Reduces every message of the feature.
Task update(App& app, MessageOf<ProgressMessages> message);

// The day the cursor is on, always one of the plan's days; nothing when the
// plan has no days (or no plan is open).
std::optional<util::Date> progress_cursor_day(const App& app);

}  // namespace app
