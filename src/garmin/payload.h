#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "util/result.h"

namespace garmin {

// The largest FIT file taken out of a downloaded archive.
inline constexpr std::size_t kExtractedFileLimit = 64 * 1024 * 1024;

// The FIT file a download holds: the body itself when it is a FIT file, or
// the first entry whose name ends in ".fit" (any letter case) when it is a
// ZIP archive. A file that does not read as an activity with a distance or
// a duration fails with the FIT reader's text ("the downloaded file is not
// a readable FIT file: ...").
util::Result<std::string> extract_fit_file(std::string_view payload, std::size_t limit = kExtractedFileLimit);

}  // namespace garmin
