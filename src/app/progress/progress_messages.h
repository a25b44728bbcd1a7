#pragma once

#include <cstdint>

#include "app/type_list.h"
#include "util/date.h"

// What happens in the progress window.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenProgressDialog {};
// The arrow keys move the chart's cursor by whole days.
struct ProgressCursorStepped { std::int64_t days = 0; };
// The pointer rests over a day of the chart.
struct ProgressDayPointed { util::Date day; };
// clang-format on

}  // namespace msg

namespace app {

using ProgressMessages = TypeList<msg::OpenProgressDialog, msg::ProgressCursorStepped, msg::ProgressDayPointed>;

}  // namespace app
