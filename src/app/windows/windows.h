#pragma once

#include <optional>

#include "app/field_setter.h"
#include "app/message_of.h"
#include "app/task.h"
#include "app/windows/window.h"
#include "app/windows/windows_messages.h"

namespace app {

struct WindowsState {
    std::optional<WindowId> main;
    std::optional<WindowId> calculator;
    std::optional<WindowId> manual;
    ThemeMode theme = ThemeMode::Light;
    WindowId next_id = 1;
};

template <>
struct FieldsOf<WindowsState> {
    using type = TypeList<Field<&msg::SystemThemeChanged::mode, &WindowsState::theme>>;
};

// Asks for a window of `kind`, or focuses the one already in `slot`.
Task open_window(App& app, WindowKind kind, std::optional<WindowId>& slot);

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<WindowMessages> message);

}  // namespace app
