#pragma once

#include <cstdint>

namespace app {

// The one dialog shown over the main window. Opening another replaces it.
enum class Modal : std::uint8_t {
    NewWorkout,
    EditWorkout,
    DuplicateWorkout,
    MoveWorkout,
    ImportWorkout,
    Filter,
    Summary,
    BlockSummary,
    About,
    Competitions,
    Settings,
    User,
    Calendar,
    PlanValidation,
    Progress,
    FixTimeResult,
    GarminDownload,
    LinkGarminActivity,
    MatchRuns,
    UnsavedChanges,
    Notice,
};

}  // namespace app
