#pragma once

#include <variant>

#include "app/message.h"
#include "app/task.h"

namespace app {

class App;

// A recognised key combination becomes another message, closes the tool
// window it was pressed in, or does nothing, depending on the window, the
// open dialog and whether a plan is open.
using ShortcutOutcome = std::variant<std::monostate, Message, effect::CloseWindow>;

ShortcutOutcome translate_shortcut(const App& app, const msg::KeyboardShortcut&);

}  // namespace app
