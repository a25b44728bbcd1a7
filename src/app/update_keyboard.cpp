#include "app/shortcut_translation.h"

#include "app/app.h"

namespace app {
namespace {

// The confirming message of each dialog that has one; Enter does nothing in
// the others.
std::optional<Message> enter_message(Modal modal) {
    switch (modal) {
        case Modal::EditWorkout: return msg::ConfirmEditWorkout{};
        case Modal::DuplicateWorkout: return msg::ConfirmDuplicateWorkout{};
        case Modal::MoveWorkout: return msg::ConfirmMoveWorkout{};
        case Modal::ImportWorkout: return msg::ConfirmImportWorkouts{};
        case Modal::Settings: return msg::SaveSettings{};
        case Modal::User: return msg::SaveUser{};
        case Modal::UnsavedChanges: return msg::SaveAndContinue{};
        case Modal::About:
        case Modal::FixTimeResult:
        case Modal::GarminDownload:
        case Modal::Notice: return msg::CloseModal{};
        default: return std::nullopt;
    }
}

}  // namespace

ShortcutOutcome translate_shortcut(const App& app, const msg::KeyboardShortcut& shortcut) {
    const bool from_main = !app.windows.main || shortcut.window == *app.windows.main;
    const bool from_other = !from_main;
    const auto& modal = app.dialog.modal;
    const bool dialog_open = modal.has_value();
    const bool has_plan = app.plan.current.has_value();

    std::optional<Message> translated;
    switch (shortcut.action) {
        case ShortcutAction::Escape:
            if (from_main && dialog_open)
                translated = *modal == Modal::EditWorkout ? Message(msg::CancelEditWorkout{}) : msg::CloseModal{};
            break;
        case ShortcutAction::Enter:
            if (from_main && dialog_open) translated = enter_message(*modal);
            break;
        case ShortcutAction::FocusNext: translated = msg::FocusNext{}; break;
        case ShortcutAction::FocusPrevious: translated = msg::FocusPrevious{}; break;
        default: {
            // Everything else waits while a dialog covers the main window,
            // but a tool window's keys are its own.
            if (dialog_open && !from_other) break;
            switch (shortcut.action) {
                case ShortcutAction::CloseWindow:
                    if (from_other) return effect::CloseWindow{shortcut.window};
                    if (has_plan) translated = msg::ClosePlan{};
                    break;
                case ShortcutAction::Quit: translated = msg::Quit{}; break;
                case ShortcutAction::OpenManual: translated = msg::OpenManual{}; break;
                case ShortcutAction::NewPlan:
                    if (from_main) translated = msg::NewPlan{};
                    break;
                case ShortcutAction::OpenPlan:
                    if (from_main) translated = msg::OpenPlan{};
                    break;
                case ShortcutAction::OpenSettings:
                    if (from_main) translated = msg::OpenSettingsDialog{};
                    break;
                case ShortcutAction::SavePlan:
                    if (from_main && has_plan) translated = msg::SavePlan{};
                    break;
                case ShortcutAction::SavePlanAs:
                    if (from_main && has_plan) translated = msg::SavePlanAs{};
                    break;
                case ShortcutAction::Undo:
                    if (from_main && has_plan) translated = msg::Undo{};
                    break;
                case ShortcutAction::Redo:
                    if (from_main && has_plan) translated = msg::Redo{};
                    break;
                case ShortcutAction::AddWorkout:
                    if (from_main && has_plan) translated = msg::OpenNewWorkoutDialog{};
                    break;
                default: break;
            }
        }
    }
    if (!translated) return std::monostate{};
    return *translated;
}

Task App::on(const msg::FocusNext&) { return effect::FocusNextWidget{}; }
Task App::on(const msg::FocusPrevious&) { return effect::FocusPreviousWidget{}; }

}  // namespace app
