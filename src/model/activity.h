#pragma once

#include <cstdint>
#include <string>

#include "model/plan_choices.h"
#include "util/duration.h"

namespace model {

// One part of a workout: what was planned and what was done.
struct Activity {
    ActivityPart m_part = ActivityPart::Main;
    ActivityIntensity m_intensity = ActivityIntensity::Easy;
    // Planned total duration of all repetitions together.
    util::Duration m_duration;
    // Planned distance of one repetition, metres.
    std::uint64_t m_distance = 0;
    std::uint32_t m_num_reps = 0;
    std::uint32_t m_num_reps_completed = 0;
    // Planned time per kilometre.
    util::Duration m_target_pace;
    // Completed total time of all repetitions.
    util::Duration m_time_needed;
    // Completed distance of one repetition, metres.
    std::uint64_t m_distance_covered = 0;
    // Completed time per kilometre.
    util::Duration m_pace_achieved;
    std::string m_notes;

    bool operator==(const Activity&) const = default;
};

}  // namespace model
