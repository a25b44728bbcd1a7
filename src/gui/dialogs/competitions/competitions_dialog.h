#pragma once

#include "gui/dialogs/dialogs.h"

namespace gui {

// Lists the plan's competitions, with one form that adds a competition or
// edits the one chosen.
DialogView competitions_dialog(const app::App& app, const Dispatch& dispatch);

}  // namespace gui
