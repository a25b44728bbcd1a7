#include "io/cached_activities.h"

#include <algorithm>
#include <filesystem>

#include "io/files.h"

namespace io {

CachedActivities read_cached_activities(std::stop_token stop, const std::string& folder) {
    CachedActivities cached;
    for (const std::string& name : list_fit_files_in_cached_workouts_folder(folder)) {
        if (stop.stop_requested()) break;
        const auto bytes = read_file((std::filesystem::path(folder) / name).string(), FileKind::FitActivity);
        auto summary = bytes ? fit_activity::parse_activity(name, *bytes)
                             : util::Result<fit_activity::FitActivitySummary>(
                                   util::fail(name + " could not be read: " + bytes.message()));
        if (summary)
            cached.activities.push_back(std::move(*summary));
        else
            cached.errors.push_back(summary.message());
    }
    std::stable_sort(cached.activities.begin(), cached.activities.end(), [](const auto& a, const auto& b) {
        return a.start_time && (!b.start_time || *a.start_time > *b.start_time);
    });
    return cached;
}

}  // namespace io
