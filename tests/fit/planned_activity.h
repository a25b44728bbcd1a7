#pragma once

#include <cstdint>
#include <string>

#include "model/activity.h"

namespace fit_test {

// An activity with only the planned values a watch step is built from.
inline model::Activity planned_activity(model::ActivityPart part, std::uint64_t metres, std::int64_t seconds,
                                        std::uint32_t reps = 1, std::int64_t pace_seconds = 0, std::string notes = {}) {
    model::Activity a;
    a.m_part = part;
    a.m_distance = metres;
    a.m_duration = util::Duration::from_seconds(seconds);
    a.m_num_reps = reps;
    a.m_target_pace = util::Duration::from_seconds(pace_seconds);
    a.m_notes = std::move(notes);
    return a;
}

}  // namespace fit_test
