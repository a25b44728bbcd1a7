#pragma once

#include "gui/dialogs/dialogs.h"

// Dialogs that only show or adjust views of the plan and never edit it.
namespace gui {

// Edits the plan table's filter; the table follows each change at once.
DialogView filter_dialog(const app::App& app, const Dispatch& dispatch);
// Block totals of all, completed and not completed workouts.
DialogView summary_dialog(const app::App& app, const Dispatch& dispatch);
// The workouts of one chosen block.
DialogView block_summary_dialog(const app::App& app, const Dispatch& dispatch);
// The planning rules, each with its verdict.
DialogView plan_validation_dialog(const app::App& app, const Dispatch& dispatch);

}  // namespace gui
