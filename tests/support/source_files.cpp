#include "support/source_files.h"

namespace support {

std::filesystem::path source_path(const std::string& relative) {
    return std::filesystem::path(PACEWRIGHT_SOURCE_DIR) / relative;
}

}  // namespace support
