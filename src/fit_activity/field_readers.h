#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "fit_activity/fit_reader.h"
#include "util/duration.h"

// Readers of single values from a decoded message. Odd or missing fields
// never fail: they read as nothing and the caller falls back.
namespace fit_activity {

// A preferred field and the one to use when it holds no number.
struct FieldNames {
    std::string_view first;
    std::string_view second;
};

inline constexpr FieldNames kDistanceFields{"total_distance", "enhanced_total_distance"};
// Moving (timer) time before elapsed time.
inline constexpr FieldNames kTimeFields{"total_timer_time", "total_elapsed_time"};

// The number of the first field named `names.first`, or when that is absent
// or holds no number, of the first field named `names.second`. A value that
// is not finite reads as nothing.
std::optional<double> first_float_field(const std::vector<fit_activity::Field>& fields, FieldNames names);

// The first field called `name`, rounded to whole beats (halves away from
// zero) and clamped to 32 bits; nothing when negative or no number.
std::optional<std::uint32_t> heart_rate_field(const fit_activity::Message& message, std::string_view name);

// The first field called `name` as a point in time, counted from the Unix
// epoch; nothing when it is absent, holds no time stamp or lies beyond the
// clock's range. A local_date_time field reads the same way, as the
// wall-clock reading it is.
std::optional<std::chrono::sys_seconds> time_field(const std::vector<fit_activity::Field>& fields,
                                                   std::string_view name);

// Whole metres: negative counts as 0, halves round away from zero, and the
// largest values saturate; no value gives 0.
std::uint64_t to_metres(std::optional<double> value);
// Whole seconds, read the same way; beyond the duration range the largest
// whole second.
util::Duration to_seconds(std::optional<double> value);

}  // namespace fit_activity
