#pragma once

#include <cstdint>
#include <optional>

#include <Qt>

#include "app/commands/shortcut_action.h"

class QKeyEvent;

namespace gui {

// One key press as the recogniser sees it: Qt's key code, the modifiers and
// the key's position on the keyboard (the X keycode, which Wayland shares).
struct KeyPress {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    std::uint32_t native_scan_code = 0;
};

KeyPress key_press_of(const QKeyEvent& event);

// The keyboard shortcut a key press stands for, or nothing. With Ctrl the key
// is reduced to a Latin character first: a key of a non-Latin layout counts
// as the letter at the same position on a US keyboard, so the shortcuts work
// on Cyrillic or Greek layouts too.
std::optional<app::ShortcutAction> recognise_shortcut(const KeyPress& press);

}  // namespace gui
