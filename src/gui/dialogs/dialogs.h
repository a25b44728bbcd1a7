#pragma once

#include <functional>

#include "app/app.h"
#include "app/dialogs/modal.h"
#include "gui/runtime/dispatch.h"

class QWidget;

// Every dialog of the main window, one builder each. A dialog is built when
// it opens and drawn again from the state after every message.
namespace gui {

// A dialog's widgets, built when the dialog opens, and how to bring them up
// to date with the state after each message while it stays open.
struct DialogView {
    QWidget* widget = nullptr;
    std::function<void(const app::App&)> render;
};

// The dialog of `modal`.
DialogView build_dialog(app::Modal modal, const app::App& app, const Dispatch& dispatch);

// Builds a workout with its activities and appends it to the plan.
DialogView new_workout_dialog(const app::App& app, const Dispatch& dispatch);
// Edits a copy of one workout, planned and completed values alike.
DialogView edit_workout_dialog(const app::App& app, const Dispatch& dispatch);
// Puts one workout into another period, block and day.
DialogView move_workout_dialog(const app::App& app, const Dispatch& dispatch);
// Appends a copy of one workout, placed into another period, block and day.
DialogView duplicate_workout_dialog(const app::App& app, const Dispatch& dispatch);
DialogView import_workout_dialog(const app::App& app, const Dispatch& dispatch);

// Views of the plan that never edit it.
// Edits the plan table's filter; the table follows each change at once.
DialogView filter_dialog(const app::App& app, const Dispatch& dispatch);
// Block totals of all, completed and not completed workouts.
DialogView summary_dialog(const app::App& app, const Dispatch& dispatch);
// The workouts of one chosen block.
DialogView block_summary_dialog(const app::App& app, const Dispatch& dispatch);
// The planning rules, each with its verdict.
DialogView plan_validation_dialog(const app::App& app, const Dispatch& dispatch);
// One month of the plan as a grid of days, with the agenda of the selected
// day beside it. It only shows; nothing in it changes the plan.
DialogView calendar_dialog(const app::App& app, const Dispatch& dispatch);
// Fitness, fatigue and form over the plan's days, the weeks' volume against
// the plan, and the form each race is headed for.
DialogView progress_dialog(const app::App& app, const Dispatch& dispatch);

// Lists the plan's competitions, with one form that adds a competition or
// edits the one chosen.
DialogView competitions_dialog(const app::App& app, const Dispatch& dispatch);
// The athlete's profile: name, heart rates, lactate paces, personal bests
// and the five training zones, loaded from any user file and saved in the
// users folder.
DialogView user_dialog(const app::App& app, const Dispatch& dispatch);
DialogView settings_dialog(const app::App& app, const Dispatch& dispatch);

// What the background download is doing, or what it found.
DialogView garmin_download_dialog(const app::App& app, const Dispatch& dispatch);
// Fills a workout's completed values from a downloaded activity.
DialogView link_garmin_activity_dialog(const app::App& app, const Dispatch& dispatch);
// Proposes, for each downloaded run no workout links, the run planned that
// day, and links the checked ones.
DialogView match_runs_dialog(const app::App& app, const Dispatch& dispatch);

DialogView notice_dialog(const app::App& app, const Dispatch& dispatch);
DialogView fix_time_result_dialog(const app::App& app, const Dispatch& dispatch);
DialogView unsaved_changes_dialog(const app::App& app, const Dispatch& dispatch);
DialogView about_dialog(const app::App& app, const Dispatch& dispatch);

}  // namespace gui
