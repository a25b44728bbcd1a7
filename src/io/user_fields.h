#pragma once

// The user file's records, key by key in the order they are written
// (json_fields.h).

#include <tuple>

#include "io/json_fields.h"
#include "model/user.h"

namespace io::json {

template <>
struct Fields<model::TrainingZone> {
    using Z = model::TrainingZone;
    static constexpr auto table = std::tuple{
        required("m_zone", &Z::m_zone),
        required("m_min_heart_rate", &Z::m_min_heart_rate),
        required("m_max_heart_rate", &Z::m_max_heart_rate),
        required("m_min_run_pace", &Z::m_min_run_pace),
        required("m_max_run_pace", &Z::m_max_run_pace),
    };
};

// Profiles from before training zones existed open with the five empty
// zones a new profile has.
template <>
struct Fields<model::User> {
    using U = model::User;
    static constexpr auto table = std::tuple{
        required("m_name", &U::m_name),
        required("m_max_heart_rate", &U::m_max_heart_rate),
        required("m_resting_heart_rate", &U::m_resting_heart_rate),
        required("m_lactate_2mmol", &U::m_lactate_2mmol),
        required("m_lactate_3mmol", &U::m_lactate_3mmol),
        required("m_pb_1km", &U::m_pb_1km),
        required("m_pb_5km", &U::m_pb_5km),
        required("m_pb_10km", &U::m_pb_10km),
        required("m_pb_half_marathon", &U::m_pb_half_marathon),
        required("m_pb_full_marathon", &U::m_pb_full_marathon),
        defaulted("m_training_zones", &U::m_training_zones),
    };
};

}  // namespace io::json
