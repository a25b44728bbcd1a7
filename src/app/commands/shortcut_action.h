#pragma once

#include <cstdint>

namespace app {

// What a recognised key combination asks for. The dispatcher decides, from
// the window and the open dialog, which message (if any) it becomes.
enum class ShortcutAction : std::uint8_t {
    NewPlan,
    OpenPlan,
    SavePlan,
    SavePlanAs,
    CloseWindow,
    Quit,
    Undo,
    Redo,
    AddWorkout,
    OpenSettings,
    OpenManual,
    OpenProgress,
    Find,
    FindNext,
    FindPrevious,
    GoToToday,
    MatchRuns,
    Escape,
    Enter,
    FocusNext,
    FocusPrevious,
};

}  // namespace app
