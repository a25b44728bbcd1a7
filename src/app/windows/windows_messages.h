#pragma once

#include <optional>

#include "app/message_types.h"
#include "app/type_list.h"
#include "app/windows/window.h"

// Windows opening and closing, and the desktop's theme.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenCalculator {};
struct WindowOpened { app::WindowKind kind = app::WindowKind::Main; app::WindowId window = 0; };
struct WindowClosed { app::WindowId window = 0; };
struct WindowCloseRequested { app::WindowId window = 0; };
// No value: the desktop states no preference.
struct SystemThemeChanged { std::optional<app::ThemeMode> mode; };
// clang-format on

}  // namespace msg

namespace app {

using WindowMessages = TypeList<msg::OpenCalculator, msg::WindowOpened, msg::WindowClosed, msg::WindowCloseRequested,
                                msg::SystemThemeChanged>;

}  // namespace app
