#pragma once

#include "gui/dialogs/dialogs.h"

namespace gui {

// The athlete's profile: name, heart rates, lactate paces, personal bests
// and the five training zones, loaded from any user file and saved under
// users/.
DialogView user_dialog(const app::App& app, const Dispatch& dispatch);

}  // namespace gui
