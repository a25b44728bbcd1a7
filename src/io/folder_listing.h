#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace io {

// The names of the entries in `folder` that end in "." and `extension`, in
// any letter case, sorted; names that are not valid UTF-8 and hidden names
// such as ".fit" are left out. None when the folder cannot be read.
std::vector<std::string> list_file_names(const std::string& folder, std::string_view extension);

}  // namespace io
