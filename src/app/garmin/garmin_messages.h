#pragma once

#include <cstdint>
#include <string>

#include "app/message_types.h"
#include "app/type_list.h"
#include "garmin/sync_summary.h"
#include "io/cached_activities.h"
#include "util/result.h"

// Downloading runs from Garmin Connect and linking them to workouts.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct StartGarminDownload {};
// Runs handled so far of those found, while the sync downloads.
struct GarminDownloadProgress { std::uint64_t done = 0; std::uint64_t total = 0; };
struct CancelGarminDownload {};
struct GarminDownloadFinished { util::Result<garmin::GarminSyncSummary> result = garmin::GarminSyncSummary{}; };
struct OpenLinkGarminActivityDialog {};
// The link dialog's reading of the cache folder ended.
struct CachedActivitiesRead { std::uint64_t job = 0; io::CachedActivities cached; };
struct LinkGarminWorkoutSelectionChanged { Text text; };
struct LinkGarminActivitySelectionChanged { Text text; };
struct LinkGarminWorkoutSearchEdited { Text text; };
struct LinkGarminActivitySearchEdited { Text text; };
struct LinkGarminShowAllRunsToggled { bool on = false; };
struct LinkGarminActivity {};
// The answer to "Link a run to a Mobility workout?".
struct LinkGarminTypeConfirmed { bool link = false; };
struct UnlinkGarminActivity {};
// clang-format on

}  // namespace msg

namespace app {

using GarminDownloadMessages = TypeList<msg::StartGarminDownload, msg::GarminDownloadProgress,
                                        msg::CancelGarminDownload, msg::GarminDownloadFinished>;
using GarminLinkMessages =
    TypeList<msg::OpenLinkGarminActivityDialog, msg::CachedActivitiesRead, msg::LinkGarminWorkoutSelectionChanged,
             msg::LinkGarminActivitySelectionChanged, msg::LinkGarminWorkoutSearchEdited,
             msg::LinkGarminActivitySearchEdited, msg::LinkGarminShowAllRunsToggled, msg::LinkGarminActivity,
             msg::LinkGarminTypeConfirmed, msg::UnlinkGarminActivity>;

}  // namespace app
