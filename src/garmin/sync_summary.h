#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace garmin {

// The result of one sync that got as far as the activity list.
struct GarminSyncSummary {
    // One text per activity whose download or writing failed, in order.
    std::vector<std::string> errors;
    std::uint64_t downloaded = 0;
    std::uint64_t cached = 0;
    std::uint64_t failed = 0;
    // Runs not yet cached that were left for the next sync, past the most
    // one sync downloads.
    std::uint64_t later = 0;
    // Runs with an identifier; downloaded + cached + failed + later.
    std::uint64_t found = 0;

    // The counts, what was left for the next sync, then the first five
    // errors.
    std::string describe() const;
    bool operator==(const GarminSyncSummary&) const = default;
};

}  // namespace garmin
