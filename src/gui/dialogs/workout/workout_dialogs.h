#pragma once

#include "gui/dialogs/dialogs.h"

namespace gui {

// Builds a workout with its activities and appends it to the plan.
DialogView new_workout_dialog(const app::App& app, const Dispatch& dispatch);
// Edits a copy of one workout, planned and completed values alike.
DialogView edit_workout_dialog(const app::App& app, const Dispatch& dispatch);
// Puts one workout into another period, block and day.
DialogView move_workout_dialog(const app::App& app, const Dispatch& dispatch);
// Appends a copy of one workout, placed into another period, block and day.
DialogView duplicate_workout_dialog(const app::App& app, const Dispatch& dispatch);

}  // namespace gui
