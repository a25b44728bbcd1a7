/*
 * Formats one activity as a single line of number, day, distance in kilometres and time, of which
 * the time can also be had alone.
 */
#include "fit_activity/selection_label.h"

#include <fmt/format.h>

#include "util/date.h"

namespace fit_activity {

std::string activity_time_text(util::Duration duration) {
    std::int64_t seconds = duration.whole_seconds();
    if (seconds < 0) seconds = -seconds;  // whole_seconds() never reaches the 64-bit minimum
    constexpr std::int64_t kHour = 3600;
    // 3133 s gives 52:13 and 3599 s gives 59:59; 3600 s gives 01:00:00.
    if (seconds < kHour) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / 60, seconds % 60);
}

std::string fit_selection_label(std::size_t index, const FitActivitySummary& summary, std::optional<util::Date> day) {
    // Index 2 shows as 3, and a distance of 10020 as 10.02 km.
    return fmt::format("{}: {} / {:.2f} km / {}", index + 1, day ? util::format_iso_date(*day) : "No date",
                       static_cast<double>(summary.distance) / 1000.0, activity_time_text(summary.duration));
}

}  // namespace fit_activity
