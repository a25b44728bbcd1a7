/*
 * Boils the app state down to three booleans, against which a command's enabling condition is
 * tested.
 */
#include "gui/main_window/commands.h"

namespace gui {

EnablingFacts enabling_facts(const app::App& app) {
    return {app.plan.current.has_value(), !app.history.undo.empty(), !app.history.redo.empty()};
}

bool holds(EnabledWhen condition, const EnablingFacts& facts) {
    switch (condition) {
        case EnabledWhen::Always: return true;
        case EnabledWhen::PlanOpen: return facts.plan_open;
        case EnabledWhen::UndoAvailable: return facts.undo_available;
        case EnabledWhen::RedoAvailable: return facts.redo_available;
    }
    // Only a value outside the enumeration gets here; its command stays disabled.
    return false;
}

}  // namespace gui
