#pragma once

#include "gui/dialogs/dialogs.h"

namespace gui {

// One month of the plan as a grid of days, with the agenda of the selected
// day beside it. It only shows; nothing in it changes the plan.
DialogView calendar_dialog(const app::App& app, const Dispatch& dispatch);

}  // namespace gui
