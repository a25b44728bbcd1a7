#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/task.h"
#include "fit_activity/activity_summary.h"
#include "util/date.h"

namespace app {

inline constexpr const char* kGarminDownloadStartedText =
    "Downloading running activities from Garmin Connect.\n\nAlready cached activities are skipped. This can take a "
    "while on the first run; the window stays usable and the result appears here when it is done.";

struct GarminDownloadProgress {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool operator==(const GarminDownloadProgress&) const = default;
};

struct GarminDownloadIdle {
    bool operator==(const GarminDownloadIdle&) const = default;
};

struct GarminDownloadRunning {
    // For cancelling the sync.
    JobId job = 0;
    // Known once the list is in.
    std::optional<GarminDownloadProgress> progress;
    bool operator==(const GarminDownloadRunning&) const = default;
};

// The sync in the background and what the download dialog shows of it.
struct GarminDownloadState {
    std::variant<GarminDownloadIdle, GarminDownloadRunning> sync;
    // Kept until the next download starts.
    std::optional<std::string> status;
    // A finished download waits while another dialog is open, and is shown
    // as soon as none is.
    bool dialog_waiting = false;

    bool running() const { return std::holds_alternative<GarminDownloadRunning>(sync); }
    std::optional<GarminDownloadProgress> progress() const {
        const auto* running = std::get_if<GarminDownloadRunning>(&sync);
        return running ? running->progress : std::nullopt;
    }
};

// A cached run and the local day it started on.
struct DatedRun {
    fit_activity::FitActivitySummary summary;
    std::optional<util::Date> day;
    bool operator==(const DatedRun&) const = default;
};

// What the link dialog works with; all of it is forgotten when the dialog
// closes.
struct GarminLinkState {
    // The job reading the cache, while it runs; the dialog waits for it.
    std::optional<JobId> reading;
    // Read from the cache when the dialog opens, newest first.
    std::vector<DatedRun> cached_activities;
    // What the lists are narrowed to; the activity list holds only the runs
    // within the plan's days unless `show_all_runs`.
    std::string workout_search;
    std::string activity_search;
    bool show_all_runs = false;
    // Linking waits for the user to confirm a workout that is not a run.
    bool confirming_type = false;
    // Replaces the dialog's content when set.
    std::optional<std::string> error;
    std::optional<std::size_t> workout;
    std::optional<std::string> workout_label;
    std::optional<std::size_t> activity;
    std::optional<std::string> activity_label;
};

}  // namespace app
