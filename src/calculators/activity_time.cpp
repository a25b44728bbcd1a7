#include "calculators/activity_time.h"

#include "calculators/distances.h"
#include "calculators/rounding.h"

namespace calculators {

std::int64_t implied_seconds(std::uint32_t reps, std::uint64_t distance, util::Duration pace) {
    const float kilometres = static_cast<float>(saturating_multiply(reps, distance)) / 1000.0f;
    return round_saturating(kilometres * static_cast<float>(pace.whole_seconds()));
}

util::Duration completed_pace(util::Duration time, std::uint64_t distance) {
    if (distance == 0) return util::Duration::zero();
    const float kilometres = static_cast<float>(distance) / 1000.0f;
    return saturating_whole_seconds(round_saturating(static_cast<float>(time.whole_seconds()) / kilometres));
}

}  // namespace calculators
