#pragma once

#include <cstddef>
#include <cstdint>

#include "app/message_types.h"
#include "app/type_list.h"
#include "util/date.h"

namespace app {

// Which workout (its place in the plan's list) or competition (its place in
// the plan's competitions) a calendar entry shows. Moving an entry to another
// day keeps both lists in their order, so the reference stays good.
struct CalendarEntryRef {
    bool competition = false;
    std::size_t index = 0;

    bool operator==(const CalendarEntryRef&) const = default;
};

}  // namespace app

// The calendar dialog.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenCalendarDialog {};
struct CalendarPreviousMonth {};
struct CalendarNextMonth {};
struct CalendarDaySelected { util::Date date; };
struct CalendarShowToday {};
// An entry dragged onto a day.
struct CalendarEntryDropped { app::CalendarEntryRef entry; util::Date day; };
// An entry moved from the keyboard, by a day or a week either way.
struct CalendarEntryShifted { app::CalendarEntryRef entry; std::int64_t days = 0; };
struct CalendarAddWorkoutOn { util::Date day; };
struct CalendarEditWorkout { Index workout = 0; };
// clang-format on

}  // namespace msg

namespace app {

using CalendarMessages = TypeList<msg::OpenCalendarDialog, msg::CalendarPreviousMonth, msg::CalendarNextMonth,
                                  msg::CalendarDaySelected, msg::CalendarShowToday, msg::CalendarEntryDropped,
                                  msg::CalendarEntryShifted, msg::CalendarAddWorkoutOn, msg::CalendarEditWorkout>;

}  // namespace app
