#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "fit_activity/activity_summary.h"
#include "io/cached_workouts.h"

namespace io {

// What the cache folder holds, as the link dialog lists it.
struct CachedActivities {
    // Newest first; those without a start time keep their folder order at the end.
    std::vector<fit_activity::FitActivitySummary> activities;
    // One line per file that could not be read or decoded, in folder order.
    std::vector<std::string> errors;
    bool operator==(const CachedActivities&) const = default;
};

// Reads and decodes every FIT file of the folder. Each file goes through the
// bounded reader, so a pipe, a device or a huge file becomes an error line
// instead of a hang. Reading stops between files once `stop` is requested;
// what was read so far is returned.
CachedActivities read_cached_activities(std::stop_token stop, const std::string& folder);

}  // namespace io
