#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fit_activity/fit_reader.h"
#include "util/duration.h"
#include "util/result.h"

namespace fit_activity {

// One lap of a recorded activity.
struct FitLap {
    std::optional<std::uint32_t> avg_heart_rate;  // beats per minute
    std::uint64_t distance = 0;                   // whole metres
    util::Duration duration;                      // whole seconds

    bool operator==(const FitLap&) const = default;
};

// The few numbers of one activity file that a planned workout takes over.
// Only per-lap totals are kept, never the record stream, so hundreds of
// cached activities stay small.
struct FitActivitySummary {
    // The name inside the cache folder, with its .fit ending; a linked
    // workout refers to the file by it.
    std::string file_name;
    // The profile's name of the session's sport ("running"); empty without
    // a session.
    std::string sport;
    std::vector<FitLap> laps;
    std::optional<std::uint32_t> avg_heart_rate;
    std::uint64_t distance = 0;
    util::Duration duration;
    // When the recording began, UTC: the session's start, else the first
    // lap's, else the first record's time stamp.
    std::optional<std::chrono::sys_seconds> start_time;
    // How far the watch's clock was ahead of UTC, as the activity message's
    // local time stamp tells; nothing when the file does not say, or says
    // more than any time zone is.
    std::optional<std::chrono::seconds> utc_offset;

    bool operator==(const FitActivitySummary&) const = default;
};

// Reads one activity file. Errors: "{file} is not a readable FIT file:
// {reason}" and "{file} holds no distance or duration to import.".
util::Result<FitActivitySummary> parse_activity(std::string_view file_name, std::string_view bytes);

// One lap per `lap` message, in file order.
std::vector<FitLap> read_laps(const std::vector<fit_activity::Message>& messages);

}  // namespace fit_activity
