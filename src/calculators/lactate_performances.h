#pragma once

// Lactate thresholds from race or time-trial results: LT2 from a one-hour
// pace model (Riegel) or from critical speed, LT1 as a share of LT2.

#include <array>
#include <cstdint>
#include <span>

#include "calculators/lactate_thresholds.h"
#include "model/enum_info.h"
#include "util/duration.h"
#include "util/result.h"

namespace calculators {

struct RacePerformance {
    util::Duration time;
    float distance = 0;  // metres

    bool operator==(const RacePerformance&) const = default;
};

enum class PerformanceModel : std::uint8_t {
    OneHourRiegel,
    CriticalSpeed,
};

struct PerformanceParameters {
    // Used when every result covers the same distance, so no exponent can be fitted.
    float riegel_exponent = 1.06f;
    std::uint32_t lt2_percent_of_critical_speed = 100;
    std::uint32_t lt1_percent_of_lt2 = 88;
    PerformanceModel model = PerformanceModel::OneHourRiegel;
};

util::Result<LactateThresholds> estimate_thresholds_from_performances(std::span<const RacePerformance> results,
                                                                      const PerformanceParameters& parameters);

}  // namespace calculators

template <>
struct model::EnumInfo<calculators::PerformanceModel> {
    using M = calculators::PerformanceModel;
    static constexpr auto entries =
        shown_only<M>({{M::OneHourRiegel, "One-hour pace (Riegel)"}, {M::CriticalSpeed, "Critical speed"}});
};
