#include "calculators/compliance.h"

#include <limits>

namespace calculators {
namespace {

// Nanoseconds or metres. Every term is below 2^96 and a plan cannot hold
// enough activities for a sum to reach 2^127, so the band tests below
// compare exactly, without rounding at the edges.
using Amount = unsigned __int128;

struct Amounts {
    Amount planned = 0;
    Amount done = 0;
};

// A negative time, which only a hand-edited file holds, counts as nothing.
Amount nanoseconds_of(util::Duration duration) {
    if (!duration.is_positive()) return 0;
    return static_cast<Amount>(duration.seconds()) * util::Duration::kNanosPerSecond +
           static_cast<Amount>(duration.nanos());
}

Amounts amounts_of(const model::Workout& workout) {
    util::Duration planned_time;
    util::Duration done_time;
    Amounts distance;
    for (const auto& a : workout.m_activities) {
        planned_time += a.m_duration;
        done_time += a.m_time_needed;
        distance.planned += static_cast<Amount>(a.m_num_reps) * a.m_distance;
        distance.done += static_cast<Amount>(a.m_num_reps_completed) * a.m_distance_covered;
    }
    if (planned_time.is_positive()) return {nanoseconds_of(planned_time), nanoseconds_of(done_time)};
    return distance;
}

// round(100 × done / planned), halves away from zero, at most the largest
// percentage a 64-bit integer holds.
std::int64_t percent_of(const Amounts& a) {
    const Amount percent = (200 * a.done + a.planned) / (2 * a.planned);
    constexpr auto kLargest = static_cast<Amount>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(percent < kLargest ? percent : kLargest);
}

ComplianceMark band_of(const Amounts& a) {
    // 0.8 ≤ done / planned ≤ 1.2, and 0.5 ≤ done / planned ≤ 1.5.
    if (5 * a.done >= 4 * a.planned && 5 * a.done <= 6 * a.planned) return ComplianceMark::Green;
    if (2 * a.done >= a.planned && 2 * a.done <= 3 * a.planned) return ComplianceMark::Yellow;
    return ComplianceMark::Red;
}

}  // namespace

Compliance workout_compliance(const model::Workout& workout, util::Date today) {
    if (!workout.m_planned_date) return {};
    const Amounts a = amounts_of(workout);
    if (a.planned == 0) return {a.done == 0 ? ComplianceMark::None : ComplianceMark::Unplanned, std::nullopt};
    if (a.done == 0) {
        if (*workout.m_planned_date < today) return {ComplianceMark::Missed, 0};
        return {ComplianceMark::Planned, std::nullopt};
    }
    return {band_of(a), percent_of(a)};
}

}  // namespace calculators
