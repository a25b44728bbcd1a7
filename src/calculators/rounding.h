#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "util/duration.h"

namespace calculators {

// Rounds to the nearest integer, halves away from zero, clamping to the
// 64-bit range; not-a-number gives 0. Estimates built from hand-edited model
// factors can be anything, and a clamped value beats undefined behaviour.
inline std::int64_t round_saturating(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::round(value);
    // 2^63 is exactly representable; anything at or beyond it clamps.
    if (rounded >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (rounded <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

// A whole number of seconds as a duration. Beyond the duration's range it
// stops at the largest (smallest) whole second, so clamped values stay whole.
inline util::Duration saturating_whole_seconds(std::int64_t seconds) {
    const std::int64_t largest = util::Duration::max().whole_seconds();
    return util::Duration::from_seconds(seconds > largest ? largest : seconds < -largest ? -largest : seconds);
}

}  // namespace calculators
