#pragma once

#include <array>
#include <cstdint>

#include "model/enum_info.h"

namespace model {

// Intensity of an activity. Older files spelled EASY as LOW and MAX as HIGH.
enum class ActivityIntensity : std::uint8_t {
    Easy,
    Threshold,
    Max,
};

template <>
struct EnumInfo<ActivityIntensity> {
    static constexpr std::array<EnumEntry<ActivityIntensity>, 3> entries{{
        {ActivityIntensity::Easy, "EASY", "Easy", "LOW"},
        {ActivityIntensity::Threshold, "THRESHOLD", "Threshold"},
        {ActivityIntensity::Max, "MAX", "Max", "HIGH"},
    }};
};

}  // namespace model
