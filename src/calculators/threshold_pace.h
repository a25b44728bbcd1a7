#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/enum_info.h"
#include "model/user.h"
#include "util/duration.h"

namespace calculators {

// Where the athlete's threshold pace comes from, in the order they are tried.
enum class ThresholdSource : std::uint8_t {
    PersonalBest,
    Lactate3Mmol,
    // No pace: loads follow each activity's intensity alone.
    Intensity,
};

struct ThresholdPace {
    ThresholdSource source = ThresholdSource::Intensity;
    // Whole seconds per kilometre; nothing when the source is Intensity.
    std::optional<util::Duration> pace;

    bool operator==(const ThresholdPace&) const = default;
};

// The threshold pace of the highest VDOT among the profile's 5 km, 10 km,
// half-marathon and marathon bests, exactly as the VDOT tab shows it; else
// the 3 mmol lactate pace; else none.
ThresholdPace threshold_pace(const model::User& user);

}  // namespace calculators

template <>
struct model::EnumInfo<calculators::ThresholdSource> {
    // Never stored in a plan; the spelling is what scripts read.
    using S = calculators::ThresholdSource;
    static constexpr std::array<EnumEntry<S>, 3> entries{{
        {S::PersonalBest, "personal best", "your personal best"},
        {S::Lactate3Mmol, "lactate 3 mmol", "your 3 mmol lactate pace"},
        {S::Intensity, "intensity", "each activity's intensity"},
    }};
};
