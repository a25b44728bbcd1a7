#pragma once

#include <cstdint>

#include "util/duration.h"

namespace calculators {

// Sums many durations exactly and clamps once at the end. Adding
// util::Duration values one by one normalises (a 128-bit division) on every
// step, which dominates the block summaries of a large plan.
class DurationTotal {
public:
    void add(util::Duration duration) {
        m_seconds += duration.seconds();
        m_nanos += duration.nanos();
    }
    void add(const DurationTotal& other) {
        m_seconds += other.m_seconds;
        m_nanos += other.m_nanos;
    }

    // The sum, saturated at the representable range.
    util::Duration value() const;

private:
    __int128 m_seconds = 0;
    // Each part is below one second, so this holds the parts of 9e9 durations.
    std::int64_t m_nanos = 0;
};

}  // namespace calculators
