#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace io {

// The folder, under the working folder, that holds downloaded activities
// and those copied in by hand.
inline constexpr std::string_view kCachedWorkoutsFolder = ".cached_workouts";

// The names of the folder's entries that end in ".fit" (any letter case)
// and are valid UTF-8, sorted by their bytes. A missing or unreadable
// folder has none.
std::vector<std::string> list_fit_files_in_cached_workouts_folder(
    const std::string& folder = std::string(kCachedWorkoutsFolder));

}  // namespace io
