#pragma once

#include <array>
#include <cstdint>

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

// Never stored in a file: the spellings are the display texts.
template <>
struct model::EnumInfo<app::CalculatorTab> {
    using T = app::CalculatorTab;
    static constexpr std::array<EnumEntry<T>, 5> entries{{
        {T::PaceVelocity, "Pace ↔ Velocity", "Pace ↔ Velocity"},
        {T::PaceVelocityPercent, "Pace/Velocity %", "Pace/Velocity %"},
        {T::RaceTimeEstimator, "Race Time Estimator", "Race Time Estimator"},
        {T::LactateThresholds, "Lactate Thresholds", "Lactate Thresholds"},
        {T::VdotPaces, "VDOT Paces", "VDOT Paces"},
    }};
};

template <>
struct model::EnumInfo<app::LactateInputSource> {
    using S = app::LactateInputSource;
    static constexpr std::array<EnumEntry<S>, 2> entries{{
        {S::StepTest, "Lactate step test", "Lactate step test"},
        {S::Results, "Race or time-trial results", "Race or time-trial results"},
    }};
};

template <>
struct model::EnumInfo<app::VdotInputSource> {
    using S = app::VdotInputSource;
    static constexpr std::array<EnumEntry<S>, 2> entries{{
        {S::RaceResult, "Race result", "Race result"},
        {S::KnownVdot, "Known VDOT", "Known VDOT"},
    }};
};
