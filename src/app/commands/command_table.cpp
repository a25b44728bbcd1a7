#include "app/commands/command_table.h"

#include <algorithm>
#include <cctype>

namespace app {
namespace {

template <class M>
Message make() {
    return M{};
}

constexpr CommandKey ctrl(char character) { return {.character = character}; }
constexpr CommandKey shift_ctrl(char character) { return {.character = character, .shift = true}; }

using enum CommandReach;

constexpr Command kCommands[] = {
    {ShortcutAction::NewPlan, "New Plan", shift_ctrl('n'), {}, &make<msg::NewPlan>, MainWindow},
    {ShortcutAction::OpenPlan, "Open Plan…", ctrl('o'), {}, &make<msg::OpenPlan>, MainWindow},
    {ShortcutAction::SavePlan, "Save Plan", ctrl('s'), {}, &make<msg::SavePlan>, MainWindowWithPlan},
    {ShortcutAction::SavePlanAs, "Save Plan As…", shift_ctrl('s'), {}, &make<msg::SavePlanAs>, MainWindowWithPlan},
    {ShortcutAction::CloseWindow, "Close Plan", ctrl('w'), {}, &make<msg::ClosePlan>, AnyWindowWithPlan},
    {ShortcutAction::Quit, "Quit", ctrl('q'), {}, &make<msg::Quit>, AnyWindow},
    {ShortcutAction::Undo, "Undo", ctrl('z'), {}, &make<msg::Undo>, MainWindowWithPlan},
    {ShortcutAction::Redo, "Redo", shift_ctrl('z'), ctrl('y'), &make<msg::Redo>, MainWindowWithPlan},
    {ShortcutAction::AddWorkout, "Add Workout…", ctrl('n'), {}, &make<msg::OpenNewWorkoutDialog>, MainWindowWithPlan},
    {ShortcutAction::OpenSettings, "Settings…", ctrl(','), {}, &make<msg::OpenSettingsDialog>, MainWindow},
    {ShortcutAction::OpenProgress, "Progress…", ctrl('p'), {}, &make<msg::OpenProgressDialog>, MainWindowWithPlan},
    {ShortcutAction::Find, "Find…", ctrl('f'), {}, &make<msg::OpenFind>, MainWindowWithPlan},
    {ShortcutAction::FindNext, "Find Next", {.function_key = 3}, {}, &make<msg::FindNext>, MainWindowWithPlan},
    {ShortcutAction::FindPrevious,
     "Find Previous",
     {.shift = true, .function_key = 3},
     {},
     &make<msg::FindPrevious>,
     MainWindowWithPlan},
    {ShortcutAction::GoToToday, "Go to Today", ctrl('t'), {}, &make<msg::GoToToday>, MainWindowWithPlan},
    {ShortcutAction::MatchRuns,
     "Match Downloaded Runs…",
     ctrl('m'),
     {},
     &make<msg::OpenMatchRunsDialog>,
     MainWindowWithPlan},
    {ShortcutAction::OpenManual, "User Manual", {.function_key = 1}, {}, &make<msg::OpenManual>, AnyWindow},
};

const Command* find(CommandKey key) {
    const auto* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [&](const Command& command) { return command.key == key || command.also == key; });
    return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace

std::span<const Command> commands() { return kCommands; }

const Command* command_of(ShortcutAction action) {
    const auto* found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [&](const Command& command) { return command.action == action; });
    return found == std::end(kCommands) ? nullptr : found;
}

const Command* command_for_key(CommandKey key) {
    if (const Command* exact = find(key)) return exact;
    if (!key.shift) return nullptr;
    key.shift = false;
    return find(key);
}

std::string key_label(CommandKey key) {
    if (key.function_key != 0) return (key.shift ? "Shift+F" : "F") + std::to_string(key.function_key);
    std::string label = key.shift ? "Shift+Ctrl+" : "Ctrl+";
    label += static_cast<char>(std::toupper(static_cast<unsigned char>(key.character)));
    return label;
}

}  // namespace app
