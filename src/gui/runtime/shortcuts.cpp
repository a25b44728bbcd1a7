/*
 * Turns a key press into an application action by one of two routes. With Ctrl held, the key is
 * reduced to one Latin character and looked up in the command table together with Shift; without
 * Ctrl, a fixed set of named keys is matched and function keys go to the same table. Either route
 * gives nothing for a key it does not know, and no state is kept between presses.
 */
#include "gui/runtime/shortcuts.h"

#include <array>
#include <utility>

#include <QKeyEvent>

#include "app/commands/command_table.h"

namespace gui {
namespace {

using app::ShortcutAction;

// X keycodes (evdev code + 8) of the US layout's character keys.
constexpr std::array<std::pair<std::uint32_t, char>, 47> kUsLayout{{
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'},  {15, '6'}, {16, '7'},  {17, '8'}, {18, '9'}, {19, '0'},
    {20, '-'}, {21, '='}, {24, 'q'}, {25, 'w'}, {26, 'e'},  {27, 'r'}, {28, 't'},  {29, 'y'}, {30, 'u'}, {31, 'i'},
    {32, 'o'}, {33, 'p'}, {34, '['}, {35, ']'}, {38, 'a'},  {39, 's'}, {40, 'd'},  {41, 'f'}, {42, 'g'}, {43, 'h'},
    {44, 'j'}, {45, 'k'}, {46, 'l'}, {47, ';'}, {48, '\''}, {49, '`'}, {51, '\\'}, {52, 'z'}, {53, 'x'}, {54, 'c'},
    {55, 'v'}, {56, 'b'}, {57, 'n'}, {58, 'm'}, {59, ','},  {60, '.'}, {61, '/'},
}};

// Qt's key codes below this are Unicode characters; above it are named keys.
constexpr int kFirstNamedKey = Qt::Key_Escape;
constexpr int kFirstNonLatinCharacter = 0x370;

std::optional<char> latin_character(const KeyPress& press) {
    // Space, control codes and an unset key of 0 stop here, as do named keys such as Tab, so
    // Ctrl+Tab and Ctrl+F1 give no shortcut.
    if (press.key <= 0x20 || press.key >= kFirstNamedKey) return std::nullopt;
    if (press.key < kFirstNonLatinCharacter) {
        const int c = press.key;
        // Letters are folded to lower case, so Ctrl+Shift+Z looks up 'z' and Shift travels
        // separately.
        if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
        if (c < 0x80) return static_cast<char>(c);
        return '\0';  // a Latin-1 letter such as ä: a character, but no shortcut
    }
    // From here on the position decides: Cyrillic Es (0x421) on keycode 54 gives 'c'.
    for (const auto& [code, character] : kUsLayout)
        if (code == press.native_scan_code) return character;
    return std::nullopt;
}

std::optional<ShortcutAction> command_action(const app::CommandKey& key) {
    const app::Command* command = app::command_for_key(key);
    return command ? std::optional(command->action) : std::nullopt;
}

std::optional<ShortcutAction> with_control(const KeyPress& press) {
    const auto character = latin_character(press);
    if (!character || *character == '\0') return std::nullopt;
    return command_action({.character = *character, .shift = press.modifiers.testFlag(Qt::ShiftModifier)});
}

std::optional<ShortcutAction> without_control(const KeyPress& press) {
    // Enter on the number pad carries KeypadModifier, which would fail the NoModifier test below.
    const auto modifiers = press.modifiers & ~Qt::KeypadModifier;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt_or_logo = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier);
    switch (press.key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (modifiers == Qt::NoModifier) return ShortcutAction::Enter;
            return std::nullopt;
        // Shift+Tab can arrive as Backtab or as Tab with Shift; both move the focus back.
        case Qt::Key_Backtab: return ShortcutAction::FocusPrevious;
        case Qt::Key_Tab:
            if (shift) return ShortcutAction::FocusPrevious;
            if (alt_or_logo) return std::nullopt;
            return ShortcutAction::FocusNext;
        case Qt::Key_Escape: return ShortcutAction::Escape;
        default:
            // Qt numbers these keys consecutively, so F1 gives 1 and F5 gives 5.
            if (press.key >= Qt::Key_F1 && press.key <= Qt::Key_F35)
                return command_action({.shift = shift, .function_key = press.key - Qt::Key_F1 + 1});
            return std::nullopt;
    }
}

}  // namespace

KeyPress key_press_of(const QKeyEvent& event) {
    return KeyPress{event.key(), event.modifiers(), event.nativeScanCode()};
}

std::optional<app::ShortcutAction> recognise_shortcut(const KeyPress& press) {
    if (press.modifiers.testFlag(Qt::ControlModifier)) return with_control(press);
    return without_control(press);
}

}  // namespace gui
