#pragma once

#include <functional>

#include "app/message.h"

namespace gui {

// How widgets report what happened. The runtime queues every message and
// handles it after the current event, so a widget signal never re-enters the
// update while a window is rendering.
using Dispatch = std::function<void(app::Message)>;

// The message `M` made from a control's value, for the many controls whose
// message holds nothing else: `sends<msg::NewWorkoutTypeChanged>`.
template <class M>
inline constexpr auto sends = [](auto value) { return app::Message(M{value}); };

}  // namespace gui
