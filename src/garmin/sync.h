#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "garmin/activity_list.h"  // is_run_type, which picks what a sync downloads
#include "garmin/environment.h"
#include "garmin/retry.h"
#include "garmin/sync_summary.h"
#include "util/result.h"

namespace garmin {

// Each download takes a second or more with its pause; a list of thousands
// of new runs would otherwise keep one sync busy for hours. The rest wait
// for the next sync.
inline constexpr std::uint64_t kMaxDownloadsPerSync = 1000;

// What a sync needs besides its folder; all of it is copied into the
// background task.
struct SyncContext {
    // Reads the API key, the API base and the extra certificates.
    Environment environment = process_environment();
    // The .env file that may hold the key.
    std::string dotenv_path;
    // A stop request ends the run within moments, waits and transfers alike.
    std::stop_token stop;
    // The waits between retries and between downloads; empty: real waits
    // that `stop` cuts short.
    Sleeper sleep;
    // Downloads tried in one run before the rest is left for the next.
    std::uint64_t max_downloads = kMaxDownloadsPerSync;
    // Runs processed so far of those found, before each download.
    std::function<void(std::uint64_t done, std::uint64_t total)> progress;
};

// The text of a run that was stopped before it finished.
inline constexpr std::string_view kSyncCancelledText = "The download was cancelled.";

// Downloads every running activity that has no file in `cache_folder` yet,
// as "{id}.fit", 250 ms apart, at most `context.max_downloads` of them; a
// download is kept only when it reads as an activity. Fails only when the
// folder, the key, the token or the list cannot be had; single activities
// fail into the summary. Blocks for the whole run: never call it on the GUI
// thread.
util::Result<GarminSyncSummary> sync_run_activities(const std::string& cache_folder, const SyncContext& context);

}  // namespace garmin
