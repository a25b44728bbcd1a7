#include "calculators/duration_total.h"

namespace calculators {

util::Duration DurationTotal::value() const {
    const __int128 seconds = m_seconds + m_nanos / util::Duration::kNanosPerSecond;
    const std::int64_t nanos = m_nanos % util::Duration::kNanosPerSecond;
    const util::Duration max = util::Duration::max();
    const util::Duration min = util::Duration::min();
    // Durations keep their nanosecond part non-negative, so the pair
    // (seconds, nanos) orders like the durations themselves.
    if (seconds > max.seconds() || (seconds == max.seconds() && nanos > max.nanos())) return max;
    if (seconds < min.seconds() || (seconds == min.seconds() && nanos < min.nanos())) return min;
    return *util::Duration::from_parts(static_cast<std::int64_t>(seconds), nanos);
}

}  // namespace calculators
