#pragma once

#include "app/message_types.h"
#include "app/type_list.h"
#include "util/date.h"

// The calendar dialog.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenCalendarDialog {};
struct CalendarPreviousMonth {};
struct CalendarNextMonth {};
struct CalendarDaySelected { util::Date date; };
// clang-format on

}  // namespace msg

namespace app {

using CalendarMessages =
    TypeList<msg::OpenCalendarDialog, msg::CalendarPreviousMonth, msg::CalendarNextMonth, msg::CalendarDaySelected>;

}  // namespace app
