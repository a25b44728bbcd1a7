#pragma once

#include <optional>
#include <string>

#include "app/message_types.h"
#include "app/type_list.h"

// Exports of the plan to other formats.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct ExportGarminWorkouts {};
struct ExportHtml {};
struct ExportCalendar {};
// An export ran off the GUI thread: what it wrote, or its error.
struct GarminWorkoutsExported { Text folder; std::size_t file_count = 0; std::optional<Text> error; };
struct PlanFileExported { Text path; std::optional<Text> error; };
// clang-format on

}  // namespace msg

namespace app {

using ExportMessages = TypeList<msg::ExportGarminWorkouts, msg::ExportHtml, msg::ExportCalendar,
                                msg::GarminWorkoutsExported, msg::PlanFileExported>;

}  // namespace app
