#pragma once

#include <string_view>

namespace io {

// The folder, under the working folder, that holds downloaded activities
// and those copied in by hand.
inline constexpr std::string_view kCachedWorkoutsFolder = ".cached_workouts";

}  // namespace io
