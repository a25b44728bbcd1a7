/*
 * Turns a key combination pressed in some window into the message, window close or nothing that it
 * stands for, and moves the keyboard focus. The translation reads the app without changing it: it
 * first works out whether the key came from the main window, whether a dialog is open and whether
 * there is a plan, then picks an outcome by action. Escape and Enter answer the open dialog, focus
 * keys pass straight through, and the rest are looked up as menu commands. Focus messages are then
 * reduced to effects that move between widgets.
 */
#include "app/commands/shortcut_translation.h"

#include "app/app.h"
#include "app/commands/command_table.h"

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
        case Modal::NewWorkout:
        case Modal::Filter:
        case Modal::Summary:
        case Modal::BlockSummary:
        case Modal::Competitions:
        case Modal::Calendar:
        case Modal::PlanValidation:
        case Modal::Progress:
        case Modal::LinkGarminActivity:
        // Enter also ends editing a row's workout; it must not link them all.
        case Modal::MatchRuns: return std::nullopt;
    }
    // Reached only by a value outside the enumerators, since the switch names each of them.
    return std::nullopt;
}

// The message of a menu command's key, where the command applies from the
// window it was pressed in.
std::optional<Message> command_message(ShortcutAction action, bool from_main, bool has_plan) {
    // An action without an entry in the command table yields nothing. Otherwise the entry's reach
    // decides: a MainWindowWithPlan command pressed in a tool window is dropped even when a plan
    // is open.
    const Command* command = command_of(action);
    if (!command) return std::nullopt;
    bool applies = true;
    switch (command->reach) {
        case CommandReach::AnyWindow: break;
        case CommandReach::AnyWindowWithPlan: applies = has_plan; break;
        case CommandReach::MainWindow: applies = from_main; break;
        case CommandReach::MainWindowWithPlan: applies = from_main && has_plan; break;
    }
    if (!applies) return std::nullopt;
    return command->message();
}

}  // namespace

ShortcutOutcome translate_shortcut(const App& app, const msg::KeyboardShortcut& shortcut) {
    // While no main window is recorded, every key counts as coming from it, so from_other is true
    // only for a window known to differ from the main one.
    const bool from_main = !app.windows.main || shortcut.window == *app.windows.main;
    const bool from_other = !from_main;
    const auto& modal = app.dialog.modal;
    const bool dialog_open = modal.has_value();
    const bool has_plan = app.plan.current.has_value();

    std::optional<Message> translated;
    switch (shortcut.action) {
        case ShortcutAction::Escape:
            // A dialog lies over the main window, so Escape in a tool window leaves it open.
            // Editing a workout has its own cancel message; the other dialogs share CloseModal.
            if (from_main && dialog_open)
                translated = *modal == Modal::EditWorkout ? Message(msg::CancelEditWorkout{}) : msg::CloseModal{};
            break;
        case ShortcutAction::Enter:
            if (from_main && dialog_open) translated = enter_message(*modal);
            break;
        // Focus moves whatever the window and with or without a dialog.
        case ShortcutAction::FocusNext: translated = msg::FocusNext{}; break;
        case ShortcutAction::FocusPrevious: translated = msg::FocusPrevious{}; break;
        case ShortcutAction::CloseWindow:
        case ShortcutAction::Quit:
        case ShortcutAction::OpenManual:
        case ShortcutAction::NewPlan:
        case ShortcutAction::OpenPlan:
        case ShortcutAction::OpenSettings:
        case ShortcutAction::SavePlan:
        case ShortcutAction::SavePlanAs:
        case ShortcutAction::Undo:
        case ShortcutAction::Redo:
        case ShortcutAction::AddWorkout:
        case ShortcutAction::OpenProgress:
        case ShortcutAction::Find:
        case ShortcutAction::FindNext:
        case ShortcutAction::FindPrevious:
        case ShortcutAction::GoToToday:
        case ShortcutAction::MatchRuns:
            // Commands wait while a dialog covers the main window, but a
            // tool window's keys are its own.
            if (dialog_open && !from_other) break;
            // A tool window closes directly, without the command table, even while a dialog is
            // open. The same key in the main window goes on to the table like other commands.
            if (shortcut.action == ShortcutAction::CloseWindow && from_other)
                return effect::CloseWindow{shortcut.window};
            translated = command_message(shortcut.action, from_main, has_plan);
            break;
    }
    if (!translated) return std::monostate{};
    return *translated;
}

static Task on(App&, const msg::FocusNext&) { return effect::FocusNextWidget{}; }
static Task on(App&, const msg::FocusPrevious&) { return effect::FocusPreviousWidget{}; }

Task update(App& app, MessageOf<KeyboardMessages> message) { return reduce_with_on(app, message); }

}  // namespace app
