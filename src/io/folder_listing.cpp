#include "io/folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "util/utf8.h"

namespace io {
namespace {

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool has_extension(std::string_view name, std::string_view extension) {
    const auto dot = name.rfind('.');
    // A leading dot starts a hidden name, not an extension.
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view found = name.substr(dot + 1);
    return std::equal(found.begin(), found.end(), extension.begin(), extension.end(),
                      [](char a, char b) { return ascii_lower(a) == ascii_lower(b); });
}

}  // namespace

std::vector<std::string> list_file_names(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return names;
    for (const std::filesystem::directory_iterator end; entries != end; entries.increment(error)) {
        if (error) break;
        std::string name = entries->path().filename().string();
        if (has_extension(name, extension) && util::is_valid_utf8(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace io
