#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "model/enum_info.h"

namespace app {

// The calculator window's own choices: which tab is shown and where the
// lactate and VDOT inputs come from.
enum class CalculatorTab : std::uint8_t {
    PaceVelocity,
    PaceVelocityPercent,
    RaceTimeEstimator,
    LactateThresholds,
    VdotPaces
};
enum class LactateInputSource : std::uint8_t { StepTest, Results };
enum class VdotInputSource : std::uint8_t { RaceResult, KnownVdot };

// The columns of a lactate step-test row and of a race-result row.
enum class LtStageColumn : std::uint8_t { Pace, Lactate, HeartRate };
enum class LtResultColumn : std::uint8_t { Distance, Time };

}  // namespace app

template <>
struct model::EnumInfo<app::CalculatorTab> {
    using T = app::CalculatorTab;
    static constexpr auto entries = model::shown_only<T>({{T::PaceVelocity, "Pace ↔ Velocity"},
                                                          {T::PaceVelocityPercent, "Pace/Velocity %"},
                                                          {T::RaceTimeEstimator, "Race Time Estimator"},
                                                          {T::LactateThresholds, "Lactate Thresholds"},
                                                          {T::VdotPaces, "VDOT Paces"}});
};

template <>
struct model::EnumInfo<app::LactateInputSource> {
    static constexpr auto entries =
        model::shown_only<app::LactateInputSource>({{app::LactateInputSource::StepTest, "Lactate step test"},
                                                    {app::LactateInputSource::Results, "Race or time-trial results"}});
};

template <>
struct model::EnumInfo<app::VdotInputSource> {
    static constexpr auto entries = model::shown_only<app::VdotInputSource>(
        {{app::VdotInputSource::RaceResult, "Race result"}, {app::VdotInputSource::KnownVdot, "Known VDOT"}});
};
