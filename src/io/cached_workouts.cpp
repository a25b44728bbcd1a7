#include "io/cached_workouts.h"

#include <algorithm>
#include <filesystem>

#include "util/utf8.h"

namespace io {
namespace {

bool has_fit_extension(const std::filesystem::path& name) {
    std::string extension = name.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extension == ".fit";
}

}  // namespace

std::vector<std::string> list_fit_files_in_cached_workouts_folder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return names;
    for (auto entry = entries; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (error) break;
        const std::filesystem::path name = entry->path().filename();
        if (has_fit_extension(name) && util::is_valid_utf8(name.native())) names.push_back(name.native());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace io
