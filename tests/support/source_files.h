#pragma once

#include <filesystem>
#include <string>

namespace support {

// A file of the repository, such as a golden file the tests compare with.
std::filesystem::path source_path(const std::string& relative);

}  // namespace support
