/*
 * Describes what the move and duplicate dialogs can send, as templates over an empty tag type:
 * each tag makes its own distinct message types, while one set of reducer templates serves both
 * dialogs. The day pop-up's messages come from the shared date picker templates, filled in with
 * the same tags. The type lists at the end gather each dialog's messages and join them into one
 * list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/date_picker/date_picker_messages.h"
#include "app/type_list.h"

namespace app {

// The two dialogs that put a chosen workout elsewhere in the plan: Move
// changes it in place, Duplicate appends a copy. Everything else about them
// is the same, so their messages differ only by one of these tags.
struct MoveDialog {};
struct DuplicateDialog {};

}  // namespace app

namespace msg {

// The reducer empties the dialog's draft before showing it, so nothing from an earlier use carries
// over.
template <class Dialog>
struct OpenPlacementDialog {};
template <class Dialog>
struct PlacementSelectionChanged {
    // The whole label, not an index: WorkoutPlacement::choose parses the workout's index out of
    // it.
    std::string text;
};
template <class Dialog>
struct PlacementPeriodChanged {
    // The reducer clamps this to 1..100 before storing it, so the default 0 would arrive in the
    // draft as 1.
    std::uint32_t value = 0;
};
template <class Dialog>
struct PlacementBlockChanged {
    // Clamped to 1..100 in the same way as the period.
    std::uint32_t value = 0;
};
// Carries no data because the reducer reads the workout and its destination from the draft. The
// draft is cleared and the dialog closed even when no workout was chosen.
template <class Dialog>
struct ConfirmPlacement {};

using OpenMoveWorkoutDialog = OpenPlacementDialog<app::MoveDialog>;
using MoveWorkoutSelectionChanged = PlacementSelectionChanged<app::MoveDialog>;
using MoveWorkoutPeriodChanged = PlacementPeriodChanged<app::MoveDialog>;
using MoveWorkoutBlockChanged = PlacementBlockChanged<app::MoveDialog>;
using ShowMoveWorkoutDatePicker = ShowDatePicker<app::MoveDialog>;
using CancelMoveWorkoutDatePicker = CancelDatePicker<app::MoveDialog>;
using SubmitMoveWorkoutDate = SubmitDate<app::MoveDialog>;
using ClearMoveWorkoutDate = ClearDate<app::MoveDialog>;
using ConfirmMoveWorkout = ConfirmPlacement<app::MoveDialog>;

using OpenDuplicateWorkoutDialog = OpenPlacementDialog<app::DuplicateDialog>;
using DuplicateWorkoutSelectionChanged = PlacementSelectionChanged<app::DuplicateDialog>;
using DuplicateWorkoutPeriodChanged = PlacementPeriodChanged<app::DuplicateDialog>;
using DuplicateWorkoutBlockChanged = PlacementBlockChanged<app::DuplicateDialog>;
using ShowDuplicateWorkoutDatePicker = ShowDatePicker<app::DuplicateDialog>;
using CancelDuplicateWorkoutDatePicker = CancelDatePicker<app::DuplicateDialog>;
using SubmitDuplicateWorkoutDate = SubmitDate<app::DuplicateDialog>;
using ClearDuplicateWorkoutDate = ClearDate<app::DuplicateDialog>;
using ConfirmDuplicateWorkout = ConfirmPlacement<app::DuplicateDialog>;

}  // namespace msg

namespace app {

// A message added to this list joins PlacementMessages for both tags at once.
template <class Dialog>
using PlacementMessagesOf = TypeList<msg::OpenPlacementDialog<Dialog>, msg::PlacementSelectionChanged<Dialog>,
                                     msg::PlacementPeriodChanged<Dialog>, msg::PlacementBlockChanged<Dialog>,
                                     msg::ShowDatePicker<Dialog>, msg::CancelDatePicker<Dialog>,
                                     msg::SubmitDate<Dialog>, msg::ClearDate<Dialog>, msg::ConfirmPlacement<Dialog>>;

using PlacementMessages = ConcatT<PlacementMessagesOf<MoveDialog>, PlacementMessagesOf<DuplicateDialog>>;

}  // namespace app
