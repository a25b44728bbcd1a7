/*
 * Writes a FitActivitySummary as one line of text for GoogleTest, which finds PrintTo through the
 * argument's namespace, so the function has to stay in fit_activity.
 */
#pragma once

#include <ostream>

#include "fit_activity/activity_summary.h"
#include "util/date.h"

namespace fit_activity {

// Readable test failures.
inline void PrintTo(const FitActivitySummary& s, std::ostream* out) {
    *out << "{" << s.file_name << ", sport '" << s.sport << "', " << s.distance << " m, " << s.duration.seconds()
         << " s, hr " << (s.avg_heart_rate ? std::to_string(*s.avg_heart_rate) : "none") << ", start ";
    if (s.start_time) {
        // Splits the start into its calendar day and the rest since midnight; floor rounds down,
        // so the rest is not negative even before 1970.
        const auto day = std::chrono::floor<std::chrono::days>(*s.start_time);
        *out << util::format_iso_date(std::chrono::year_month_day{day}) << " +" << (*s.start_time - day).count()
             << " s";
    } else {
        *out << "none";
    }
    *out << ", laps";
    for (const FitLap& lap : s.laps)
        *out << " [" << lap.distance << " m, " << lap.duration.seconds() << " s, hr "
             << (lap.avg_heart_rate ? std::to_string(*lap.avg_heart_rate) : "none") << "]";
    *out << "}";
}

}  // namespace fit_activity
