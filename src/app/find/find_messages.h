#pragma once

#include <cstdint>

#include "app/message_types.h"
#include "app/type_list.h"

// Finding workouts in the plan table, and going to today's block.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenFind {};
struct FindQueryChanged { Text text; };
struct FindNext {};
struct FindPrevious {};
struct CloseFind {};
struct GoToToday {};
// From a report that names the block: closes the report and shows the block.
struct ShowBlockInPlan { std::uint32_t period = 0; std::uint32_t block = 0; };
// clang-format on

}  // namespace msg

namespace app {

using FindMessages = TypeList<msg::OpenFind, msg::FindQueryChanged, msg::FindNext, msg::FindPrevious, msg::CloseFind,
                              msg::GoToToday, msg::ShowBlockInPlan>;

}  // namespace app
