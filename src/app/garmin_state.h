#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/task.h"
#include "fit_activity/activity_summary.h"

namespace app {

inline constexpr const char* kGarminDownloadStartedText =
    "Downloading running activities from Garmin Connect.\n\nAlready cached activities are skipped. This can take a "
    "while on the first run; the window stays usable and the result appears here when it is done.";

struct GarminDownloadProgress {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool operator==(const GarminDownloadProgress&) const = default;
};

// The sync in the background and what the download dialog shows of it.
struct GarminDownloadState {
    bool running = false;
    // The job of the running sync, for cancelling it.
    std::optional<JobId> job;
    // Kept until the next download starts.
    std::optional<std::string> status;
    // Known once the list is in, while the sync runs.
    std::optional<GarminDownloadProgress> progress;
};

// What the link dialog works with; all of it is forgotten when the dialog
// closes.
struct GarminLinkState {
    // The job reading the cache, while it runs; the dialog waits for it.
    std::optional<JobId> reading;
    // Read from the cache when the dialog opens, newest first.
    std::vector<fit_activity::FitActivitySummary> cached_activities;
    // Replaces the dialog's content when set.
    std::optional<std::string> error;
    std::optional<std::size_t> workout;
    std::optional<std::string> workout_label;
    std::optional<std::size_t> activity;
    std::optional<std::string> activity_label;
};

}  // namespace app
