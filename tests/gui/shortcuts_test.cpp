/*
 * Checks gui::recognise_shortcut, which turns a key press into an action or into nothing, from two
 * sides. The first test feeds it presses written out by hand, among them many that must not count
 * as a shortcut. The second builds its presses from app::commands() and expects the action of the
 * command each one came from. The presses are plain values, so no window or key event is involved.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "app/commands/command_table.h"
#include "gui/runtime/shortcuts.h"

using app::ShortcutAction;
using gui::KeyPress;

namespace {

constexpr auto kNone = Qt::NoModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kLogo = Qt::MetaModifier;

struct Case {
    // Printed when the row fails; it plays no part in the comparison.
    const char* name;
    // Qt key, modifiers, then a number that goes with the key's place: the Latin S row and the
    // Cyrillic row at the S position both carry 39, though their Qt keys differ.
    KeyPress press;
    // Empty means that the press must not be taken as a shortcut.
    std::optional<ShortcutAction> expected;
};

TEST(Shortcuts, recognisesTheKeyTable) {
    // Keys are given as Qt reports them: Shift+Tab arrives as Key_Backtab, and Shift with the
    // comma key as Key_Less. That last row carries 59 like Ctrl+, and must still give nothing.
    const std::vector<Case> cases{
        {"Ctrl+N", {Qt::Key_N, kCtrl, 57}, ShortcutAction::AddWorkout},
        {"Ctrl+Shift+N", {Qt::Key_N, kCtrl | kShift, 57}, ShortcutAction::NewPlan},
        {"Ctrl+O", {Qt::Key_O, kCtrl, 32}, ShortcutAction::OpenPlan},
        {"Ctrl+Shift+O", {Qt::Key_O, kCtrl | kShift, 32}, ShortcutAction::OpenPlan},
        {"Ctrl+S", {Qt::Key_S, kCtrl, 39}, ShortcutAction::SavePlan},
        {"Ctrl+Alt+S", {Qt::Key_S, kCtrl | kAlt, 39}, ShortcutAction::SavePlan},
        {"Ctrl+Shift+S", {Qt::Key_S, kCtrl | kShift, 39}, ShortcutAction::SavePlanAs},
        {"Ctrl+W", {Qt::Key_W, kCtrl, 25}, ShortcutAction::CloseWindow},
        {"Ctrl+Q", {Qt::Key_Q, kCtrl, 24}, ShortcutAction::Quit},
        {"Ctrl+Z", {Qt::Key_Z, kCtrl, 52}, ShortcutAction::Undo},
        {"Ctrl+Shift+Z", {Qt::Key_Z, kCtrl | kShift, 52}, ShortcutAction::Redo},
        {"Ctrl+Y", {Qt::Key_Y, kCtrl, 29}, ShortcutAction::Redo},
        {"Ctrl+Shift+Y", {Qt::Key_Y, kCtrl | kShift, 29}, ShortcutAction::Redo},
        {"Ctrl+,", {Qt::Key_Comma, kCtrl, 59}, ShortcutAction::OpenSettings},
        {"Ctrl+M", {Qt::Key_M, kCtrl, 58}, ShortcutAction::MatchRuns},
        {"Ctrl+Shift+, is <", {Qt::Key_Less, kCtrl | kShift, 59}, std::nullopt},
        {"Ctrl+X", {Qt::Key_X, kCtrl, 53}, std::nullopt},
        {"Ctrl+ä", {Qt::Key_Adiaeresis, kCtrl, 48}, std::nullopt},
        // Cyrillic layout: the keys at the S and Q positions.
        {"Ctrl+ы", {0x42b, kCtrl, 39}, ShortcutAction::SavePlan},
        {"Ctrl+й", {0x419, kCtrl, 24}, ShortcutAction::Quit},
        {"Ctrl+Enter", {Qt::Key_Return, kCtrl, 36}, std::nullopt},
        {"Ctrl+Escape", {Qt::Key_Escape, kCtrl, 9}, std::nullopt},
        {"Ctrl+F1", {Qt::Key_F1, kCtrl, 67}, std::nullopt},
        {"Enter", {Qt::Key_Return, kNone, 36}, ShortcutAction::Enter},
        {"keypad Enter", {Qt::Key_Enter, Qt::KeypadModifier, 104}, ShortcutAction::Enter},
        {"Shift+Enter", {Qt::Key_Return, kShift, 36}, std::nullopt},
        {"Alt+Enter", {Qt::Key_Return, kAlt, 36}, std::nullopt},
        {"Tab", {Qt::Key_Tab, kNone, 23}, ShortcutAction::FocusNext},
        {"Shift+Tab", {Qt::Key_Backtab, kShift, 23}, ShortcutAction::FocusPrevious},
        {"Shift+Alt+Tab", {Qt::Key_Backtab, kShift | kAlt, 23}, ShortcutAction::FocusPrevious},
        {"Alt+Tab", {Qt::Key_Tab, kAlt, 23}, std::nullopt},
        {"Logo+Tab", {Qt::Key_Tab, kLogo, 23}, std::nullopt},
        {"Escape", {Qt::Key_Escape, kNone, 9}, ShortcutAction::Escape},
        {"Shift+Escape", {Qt::Key_Escape, kShift, 9}, ShortcutAction::Escape},
        {"F1", {Qt::Key_F1, kNone, 67}, ShortcutAction::OpenManual},
        {"plain S", {Qt::Key_S, kNone, 39}, std::nullopt},
        {"F2", {Qt::Key_F2, kNone, 68}, std::nullopt},
        {"Shift+F1", {Qt::Key_F1, kShift, 67}, ShortcutAction::OpenManual},
        {"F3", {Qt::Key_F3, kNone, 69}, ShortcutAction::FindNext},
        {"Shift+F3", {Qt::Key_F3, kShift, 69}, ShortcutAction::FindPrevious},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const Case& c : cases) EXPECT_EQ(gui::recognise_shortcut(c.press), c.expected) << c.name;
}

// The menu shows each command's keys from the same table the recogniser
// reads; pressing what the menu shows must run that command.
TEST(Shortcuts, everyKeyTheMenuShowsRunsItsCommand) {
    for (const app::Command& command : app::commands()) {
        // The second key is optional, so the first is wrapped as an optional too and both go
        // through one loop.
        for (const auto& key : {std::optional(command.key), command.also}) {
            if (!key) continue;
            // Just the Qt key and the modifiers are filled in below, so the command has to be
            // found from these two.
            KeyPress press;
            if (key->function_key != 0) {
                // Qt numbers its function keys in sequence: 3 gives Key_F1 + 3 - 1, which is
                // Key_F3.
                press.key = Qt::Key_F1 + key->function_key - 1;
                press.modifiers = key->shift ? kShift : kNone;
            } else {
                // Qt's codes for letter keys are the capital ASCII letters, so 's' becomes 'S',
                // which equals Key_S, while ',' stays as it is. The cast matters because toupper
                // is undefined for negative values.
                press.key = std::toupper(static_cast<unsigned char>(key->character));
                press.modifiers = key->shift ? kCtrl | kShift : kCtrl;
            }
            EXPECT_EQ(gui::recognise_shortcut(press), command.action) << app::key_label(*key);
        }
    }
}

}  // namespace
