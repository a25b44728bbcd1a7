/*
 * Copies workouts from another plan file into the open plan. Opening the dialog loads the chosen
 * file into app.import_workout, ticking changes a set of indices into that loaded plan, and
 * confirming appends one copy per index to the current plan and drops the state. The indices mean
 * nothing without the plan they were ticked in, so both are reset together.
 */
#include "app/app.h"
#include "io/plan_file.h"
#include "util/utf8.h"

namespace app {
namespace {

const FileFilter kPlanFilter{"JSON Plan", "json"};

// A copy belongs to the open plan only: it is placed where the user chose
// and waits for a date of its own.
model::Workout imported_copy(const model::Workout& source, std::uint32_t period, std::uint32_t block) {
    model::Workout copy = source;
    copy.m_period_number = period;
    copy.m_block_number = block;
    copy.m_planned_date.reset();
    copy.m_session_slot = model::SessionSlot::Any;
    return copy;
}

}  // namespace

static Task on(App& app, const msg::OpenImportWorkoutDialog&) {
    app.import_workout = {};
    const auto path = app.platform().choose_file_to_open(kPlanFilter);
    // When no file is chosen the state stays empty and the dialog is not opened; a failed load
    // does open it, to show the error.
    if (!path) return {};
    auto& state = app.import_workout;
    auto loaded = io::load_plan_from_json(*path);
    if (loaded) {
        state.plan = std::move(*loaded);
    } else {
        state.error = "Failed to load plan from " + util::to_valid_utf8(*path) + ": " + loaded.message();
    }
    app.dialog.modal = Modal::ImportWorkout;
    return {};
}

static Task on(App& app, const msg::ImportWorkoutToggled& toggled) {
    auto& selection = app.import_workout.selection;
    if (toggled.selected)
        selection.insert(toggled.workout);
    else
        selection.erase(toggled.workout);
    return {};
}

static Task on(App& app, const msg::ImportSelectAll&) {
    auto& state = app.import_workout;
    if (!state.plan) return {};
    state.selection.clear();
    // Indices, not workouts, are kept: a plan of three workouts gives 0, 1 and 2.
    for (std::size_t i = 0; i < state.plan->m_workouts.size(); ++i) state.selection.insert(i);
    return {};
}

static Task on(App& app, const msg::ImportSelectNone&) {
    app.import_workout.selection.clear();
    return {};
}

static Task on(App& app, const msg::ConfirmImportWorkouts&) {
    const auto& state = app.import_workout;
    if (app.plan.current && state.plan) {
        const auto& source = state.plan->m_workouts;
        for (std::size_t index : state.selection) {
            // Toggling stores an index unchecked, so the range is enforced here, before the source
            // is read.
            if (index >= source.size()) continue;
            app.plan.current->m_workouts.emplace_back(imported_copy(*source[index], state.period, state.block));
        }
    }
    // Comes after the loop, because state and source refer into what this clears.
    app.import_workout = {};
    app.dialog.modal.reset();
    return {};
}

Task update(App& app, MessageOf<ImportMessages> message) { return reduce_with_on(app, message); }

}  // namespace app
