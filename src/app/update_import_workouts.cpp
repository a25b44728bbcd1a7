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

void App::clear_import_workout_state() { import_workout = {}; }

Task App::on(const msg::OpenImportWorkoutDialog&) {
    clear_import_workout_state();
    const auto path = m_platform.choose_file_to_open(kPlanFilter);
    if (!path) return {};
    auto& state = import_workout;
    auto loaded = io::load_plan_from_json(*path);
    if (loaded) {
        state.plan = std::move(*loaded);
    } else {
        state.error = "Failed to load plan from " + util::to_valid_utf8(*path) + ": " + loaded.message();
    }
    dialog.modal = Modal::ImportWorkout;
    return {};
}

Task App::on(const msg::ImportWorkoutToggled& toggled) {
    auto& selection = import_workout.selection;
    if (toggled.selected)
        selection.insert(toggled.workout);
    else
        selection.erase(toggled.workout);
    return {};
}

Task App::on(const msg::ImportSelectAll&) {
    auto& state = import_workout;
    if (!state.plan) return {};
    state.selection.clear();
    for (std::size_t i = 0; i < state.plan->m_workouts.size(); ++i) state.selection.insert(i);
    return {};
}

Task App::on(const msg::ImportSelectNone&) {
    import_workout.selection.clear();
    return {};
}

Task App::on(const msg::ConfirmImportWorkouts&) {
    const auto& state = import_workout;
    if (plan.current && state.plan) {
        const auto& source = state.plan->m_workouts;
        for (std::size_t index : state.selection) {
            if (index >= source.size()) continue;
            plan.current->m_workouts.emplace_back(imported_copy(*source[index], state.period, state.block));
        }
    }
    clear_import_workout_state();
    dialog.modal.reset();
    return {};
}

}  // namespace app
