#pragma once

#include <cstdint>

#include "app/type_list.h"
#include "io/cached_activities.h"

// Matching the downloaded runs that no workout links to the workouts
// planned on their days.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenMatchRunsDialog {};
// The dialog's reading of the cache folder ended.
struct MatchRunsRead { std::uint64_t job = 0; io::CachedActivities cached; };
struct MatchRunChecked { std::uint64_t row = 0; bool checked = false; };
// The user picked another of the day's workouts for the row.
struct MatchRunWorkoutPicked { std::uint64_t row = 0; std::uint64_t workout = 0; };
struct LinkSelectedRuns {};
// clang-format on

}  // namespace msg

namespace app {

using MatchRunsMessages = TypeList<msg::OpenMatchRunsDialog, msg::MatchRunsRead, msg::MatchRunChecked,
                                   msg::MatchRunWorkoutPicked, msg::LinkSelectedRuns>;

}  // namespace app
