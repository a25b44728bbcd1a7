#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/duration.h"

namespace model {

// One training zone as the athlete typed it. The bounds stay free text: a
// zone may be given in any notation the athlete likes, and an empty bound is
// as valid as any other.
struct TrainingZone {
    std::uint8_t m_zone = 0;
    std::string m_min_heart_rate;
    std::string m_max_heart_rate;
    std::string m_min_run_pace;
    std::string m_max_run_pace;

    bool operator==(const TrainingZone&) const = default;
};

// Zones 1 to 5 with every bound empty.
std::vector<TrainingZone> default_training_zones();

// The athlete's profile, kept apart from any plan.
struct User {
    // Exactly as typed; it also names the profile's file.
    std::string m_name;
    std::uint32_t m_max_heart_rate = 0;
    std::uint32_t m_resting_heart_rate = 0;
    util::Duration m_lactate_2mmol;
    util::Duration m_lactate_3mmol;
    util::Duration m_pb_1km;
    util::Duration m_pb_5km;
    util::Duration m_pb_10km;
    util::Duration m_pb_half_marathon;
    util::Duration m_pb_full_marathon;
    std::vector<TrainingZone> m_training_zones = default_training_zones();

    bool operator==(const User&) const = default;
};

}  // namespace model
