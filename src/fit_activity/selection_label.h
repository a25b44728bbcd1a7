#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "fit_activity/activity_summary.h"
#include "util/date.h"
#include "util/duration.h"

namespace fit_activity {

// "3: 2025-05-14 / 10.02 km / 52:13", numbered from 1, with the day the run
// was recorded on; "No date" without one. Parsed back with
// app::parse_workout_selection_index.
std::string fit_selection_label(std::size_t index, const FitActivitySummary& summary, std::optional<util::Date> day);

// The time of an activity: "52:13" below one hour, "01:02:03" from one hour
// on; whole seconds, the sign dropped.
std::string activity_time_text(util::Duration duration);

}  // namespace fit_activity
