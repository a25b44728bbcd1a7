/*
 * Builds the list of activities in the cache folder, decoding only new files and those whose size
 * or modification time differs from the known entry. The outcome for a file, a summary or a
 * failure text, goes both into the lists to show and into a fresh cache for the next reading. The
 * summaries are sorted once the loop ends, even after a stop.
 */
#include "io/cached_activities.h"

#include <algorithm>
#include <filesystem>

#include "io/files.h"

namespace io {
namespace {

std::variant<fit_activity::FitActivitySummary, std::string> decode(const std::filesystem::path& path,
                                                                   const std::string& name) {
    const auto bytes = read_file(path.string(), FileKind::FitActivity);
    if (!bytes) return name + " could not be read: " + bytes.message();
    auto summary = fit_activity::parse_activity(name, *bytes);
    if (!summary) return summary.message();
    return std::move(*summary);
}

}  // namespace

CachedActivities read_cached_activities(std::stop_token stop, const std::string& folder,
                                        const ActivitySummaryCache& known) {
    CachedActivities cached;
    for (const std::string& name : list_fit_files_in_cached_workouts_folder(folder)) {
        if (stop.stop_requested()) break;
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        std::error_code error;
        // symlink_status looks at the entry itself, where status would report a link's target.
        const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
        // A link could lead anywhere, and a folder holds no run. Anything
        // else that is no regular file becomes an unreadable entry.
        if (error || type == std::filesystem::file_type::symlink || type == std::filesystem::file_type::directory)
            continue;
        const bool regular = type == std::filesystem::file_type::regular;
        const std::uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
        const std::int64_t modified =
            regular ? std::filesystem::last_write_time(path, error).time_since_epoch().count() : 0;
        if (error) continue;
        const auto found = known.find(name);
        // Size and time were taken before decoding, so a file rewritten meanwhile is stored under
        // its old stamp and decoded again next time. Failures are reused like summaries.
        KnownActivityFile file =
            found != known.end() && found->second.size == size && found->second.modified == modified
                ? found->second
                : KnownActivityFile{size, modified, decode(path, name)};
        if (const auto* summary = std::get_if<fit_activity::FitActivitySummary>(&file.read))
            cached.activities.push_back(*summary);
        else
            cached.unreadable.push_back({name, std::get<std::string>(file.read)});
        // Moved only now, because `summary` points into `file`. Names gone from the folder never
        // enter the new cache.
        cached.known.emplace(name, std::move(file));
    }
    // Start times 10, none, 30 become 30, 10, none. Equal times compare false both ways, so the
    // stable sort keeps their folder order.
    std::stable_sort(cached.activities.begin(), cached.activities.end(), [](const auto& a, const auto& b) {
        return a.start_time && (!b.start_time || *a.start_time > *b.start_time);
    });
    return cached;
}

}  // namespace io
