#pragma once

#include "app/commands/shortcut_action.h"
#include "app/message_types.h"
#include "app/type_list.h"
#include "app/windows/window.h"

// Keys that are not menu commands.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct KeyboardShortcut { app::WindowId window = 0; app::ShortcutAction action{}; };
struct FocusNext {};
struct FocusPrevious {};
// clang-format on

}  // namespace msg

namespace app {

using KeyboardMessages = TypeList<msg::KeyboardShortcut, msg::FocusNext, msg::FocusPrevious>;

}  // namespace app
