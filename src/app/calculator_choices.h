#pragma once

#include <cstdint>

namespace app {

// The calculator window's own choices: which tab is shown and where the
// lactate and VDOT inputs come from.
enum class CalculatorTab : std::uint8_t { PaceVelocity, PaceVelocityPercent, RaceTimeEstimator, LactateThresholds, VdotPaces };
enum class LactateInputSource : std::uint8_t { StepTest, Results };
enum class VdotInputSource : std::uint8_t { RaceResult, KnownVdot };

// The columns of a lactate step-test row and of a race-result row.
enum class LtStageColumn : std::uint8_t { Pace, Lactate, HeartRate };
enum class LtResultColumn : std::uint8_t { Distance, Time };

}  // namespace app
