#pragma once

#include <cstddef>
#include <string>

// Everything that can happen to the program is one small struct in `msg`,
// named for what happened and declared beside the feature it belongs to.
// Indices: `workout` into the plan's workouts, `activity` into that
// workout's activities, `competition` into the plan's competitions, `row`
// into a dialog's own list.
namespace msg {

using Text = std::string;
using Index = std::size_t;

}  // namespace msg
