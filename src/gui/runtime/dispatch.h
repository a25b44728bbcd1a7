#pragma once

#include <functional>

#include "app/message.h"

namespace gui {

// How widgets report what happened. The runtime queues every message and
// handles it after the current event, so a widget signal never re-enters the
// update while a window is rendering.
using Dispatch = std::function<void(app::Message)>;

}  // namespace gui
