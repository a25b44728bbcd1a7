#pragma once

#include <string>
#include <vector>

namespace io {

// The names of the entries of the folder of downloaded activities (and those
// copied in by hand) that end in ".fit" (any letter case) and are valid
// UTF-8, sorted by their bytes. A missing or unreadable folder has none.
std::vector<std::string> list_fit_files_in_cached_workouts_folder(const std::string& folder);

}  // namespace io
