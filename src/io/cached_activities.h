#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

#include "fit_activity/activity_summary.h"
#include "io/cached_workouts.h"

namespace io {

// A file of the cache folder that gives no summary.
struct UnreadableActivity {
    std::string file_name;
    // "a.fit is not a readable FIT file: …", "a.fit could not be read: …".
    std::string reason;
    bool operator==(const UnreadableActivity&) const = default;
};

// What one file gave when it was last read, with the size and modification
// time it had then. A file that still has both is not decoded again.
struct KnownActivityFile {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;                                         // ticks of the file system's clock
    std::variant<fit_activity::FitActivitySummary, std::string> read;  // the summary, or why there is none
    bool operator==(const KnownActivityFile&) const = default;
};

// Keyed by file name.
using ActivitySummaryCache = std::map<std::string, KnownActivityFile, std::less<>>;

// What the cache folder holds, as the link and match dialogs list it.
struct CachedActivities {
    // Newest first; those without a start time keep their folder order at the end.
    std::vector<fit_activity::FitActivitySummary> activities;
    // In folder order.
    std::vector<UnreadableActivity> unreadable;
    // Every file read now, for the next reading to start from.
    ActivitySummaryCache known;
    bool operator==(const CachedActivities&) const = default;
};

// Reads and decodes every FIT file of the folder that `known` does not
// already hold at its current size and modification time. A link or a
// folder whose name ends in ".fit" is passed over. Each file goes through
// the bounded reader, so a pipe, a device or a huge file becomes an
// unreadable entry instead of a hang. Reading stops between files
// once `stop` is requested; what was read so far is returned. Nothing in the
// folder is ever written.
CachedActivities read_cached_activities(std::stop_token stop, const std::string& folder,
                                        const ActivitySummaryCache& known = {});

}  // namespace io
