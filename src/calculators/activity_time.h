#pragma once

#include <cstdint>

#include "util/duration.h"

// Times and paces that follow from repetitions, distance and pace. They are
// worked out in 32-bit floats on whole seconds, as the stored values were
// first computed, so recomputing them gives the same seconds; absurd inputs
// saturate instead of overflowing.
namespace calculators {

// Seconds that `reps` × `distance` metres take at `pace` (its whole seconds
// per kilometre), rounded half away from zero.
std::int64_t implied_seconds(std::uint32_t reps, std::uint64_t distance, util::Duration pace);

// The pace per kilometre of covering `distance` metres in `time` (its whole
// seconds), rounded to whole seconds; 0 s without a distance.
util::Duration completed_pace(util::Duration time, std::uint64_t distance);

}  // namespace calculators
