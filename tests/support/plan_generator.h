#pragma once

#include <cstddef>

#include "model/plan.h"

namespace support {

// A deterministic, realistic plan of the given size: periods of 8 blocks,
// about 5 workouts per 7-day block, every workout with `activities_per_workout`
// activities (some completed), a competition every 12 blocks, and tapers and
// deloads recorded in the block metadata.
model::Plan make_large_plan(std::size_t workouts, std::size_t activities_per_workout = 4);

}  // namespace support
