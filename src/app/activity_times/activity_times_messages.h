#pragma once

#include "app/message_types.h"
#include "app/type_list.h"

// Fixing activity times from their distance and pace.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct FixActivityTimes {};
// clang-format on

}  // namespace msg

namespace app {

using ActivityTimesMessages = TypeList<msg::FixActivityTimes>;

}  // namespace app
