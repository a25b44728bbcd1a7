#pragma once

// Lactate thresholds from a step test: stages of rising pace, each with the
// blood lactate measured after it and optionally the heart rate.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "calculators/lactate_thresholds.h"
#include "model/enum_info.h"
#include "util/result.h"

namespace calculators {

struct LactateSample {
    std::optional<float> heart_rate;  // bpm
    float speed = 0;                  // metres per second
    float lactate = 0;                // mmol/L

    bool operator==(const LactateSample&) const = default;
};

// How one threshold is read off the lactate curve.
enum class LactateThresholdMethod : std::uint8_t {
    FixedConcentration,  // where lactate reaches a concentration
    BaselineDelta,       // where lactate rises a given amount above the lowest value
    ModifiedDmax,        // farthest point of the curve below the line from the first clear rise to the end
};

// The method's parameter is a concentration or a rise in mmol/L; Modified
// Dmax ignores it.
util::Result<LactateThresholds> estimate_thresholds_from_step_test(std::span<const LactateSample> samples,
                                                                   LactateThresholdMethod lt1_method,
                                                                   LactateThresholdMethod lt2_method,
                                                                   float lt1_parameter, float lt2_parameter);

// For samples sorted by speed: the speed where lactate rises through
// `lactate`, interpolated linearly; the fastest crossing wins.
util::Result<float> speed_at_lactate(std::span<const LactateSample> sorted, float lactate);

// For samples sorted by speed: the heart rate at `speed`, interpolated
// linearly; nothing unless every sample has one and `speed` lies within them.
std::optional<float> heart_rate_at_speed(std::span<const LactateSample> sorted, float speed);

}  // namespace calculators

template <>
struct model::EnumInfo<calculators::LactateThresholdMethod> {
    using M = calculators::LactateThresholdMethod;
    static constexpr auto entries = shown_only<M>({{M::FixedConcentration, "Fixed concentration"},
                                                   {M::BaselineDelta, "Baseline + delta"},
                                                   {M::ModifiedDmax, "Modified Dmax"}});
};
