#pragma once

#include <cstddef>
#include <cstdint>

#include "app/message_types.h"
#include "app/type_list.h"

// Copying workouts from another plan file.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenImportWorkoutDialog {};
struct ImportWorkoutToggled { Index workout = 0; bool selected = false; };
struct ImportSelectAll {};
struct ImportSelectNone {};
struct ImportWorkoutPeriodChanged { std::uint32_t value = 0; };
struct ImportWorkoutBlockChanged { std::uint32_t value = 0; };
struct ConfirmImportWorkouts {};
// clang-format on

}  // namespace msg

namespace app {

using ImportMessages =
    TypeList<msg::OpenImportWorkoutDialog, msg::ImportWorkoutToggled, msg::ImportSelectAll, msg::ImportSelectNone,
             msg::ImportWorkoutPeriodChanged, msg::ImportWorkoutBlockChanged, msg::ConfirmImportWorkouts>;

}  // namespace app
