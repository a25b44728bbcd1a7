#pragma once

#include <optional>

#include "app/calendar/calendar_index.h"
#include "app/calendar/calendar_messages.h"
#include "app/message_of.h"
#include "app/task.h"
#include "util/date.h"

namespace app {

struct CalendarState {
    // Always the first day of the month on display.
    util::Date shown_month = util::make_date(1970, 1, 1);
    // The day whose agenda is shown; the shown month's first day when absent.
    std::optional<util::Date> selected_day;
    CalendarIndex index;
};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<CalendarMessages> message);

}  // namespace app
