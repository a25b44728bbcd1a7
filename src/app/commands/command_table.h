#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/message.h"
#include "app/commands/shortcut_action.h"

namespace app {

// A key combination a command answers to: Ctrl, with Shift or without, and
// a character as the US layout has it; or a function key, with Shift or
// without.
struct CommandKey {
    // A lower-case letter or a punctuation character; 0 for a function key.
    char character = 0;
    bool shift = false;
    // 1 for F1; 0 for a Ctrl key.
    int function_key = 0;

    bool operator==(const CommandKey&) const = default;
};

// From where a command's key works: any window or only the main one, with
// or without a plan open.
enum class CommandReach : std::uint8_t { AnyWindow, AnyWindowWithPlan, MainWindow, MainWindowWithPlan };

// A menu command that has keys. The menu shows its label and its first key;
// the keyboard recognises the same keys, so the two cannot disagree.
struct Command {
    ShortcutAction action{};
    std::string_view label;
    CommandKey key;
    // A second key that does the same, not shown in the menu.
    std::optional<CommandKey> also;
    Message (*message)() = nullptr;
    CommandReach reach = CommandReach::AnyWindow;
};

std::span<const Command> commands();

// The command of an action, or nullptr for the keys that are no menu command
// (Escape, Enter, Tab).
const Command* command_of(ShortcutAction action);

// The command a key belongs to. With Shift held, a command of the key
// without Shift answers when none takes the shifted key.
const Command* command_for_key(CommandKey key);

// How the menu writes a key: "Shift+Ctrl+N", "Ctrl+,", "F1", "Shift+F3".
std::string key_label(CommandKey key);

}  // namespace app
