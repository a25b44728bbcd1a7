#pragma once

// The lactate calculator's rows of typed text turned into an estimate, and
// the estimate turned back into the texts its table shows.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/lactate_performances.h"
#include "calculators/lactate_step_test.h"
#include "model/user.h"
#include "util/result.h"

namespace calculators {

// One stage of a step test as typed.
struct LactateStepInput {
    std::string pace;
    std::string lactate;
    std::string heart_rate;

    bool operator==(const LactateStepInput&) const = default;
};

// One race or time-trial result as typed.
struct PerformanceInput {
    std::string distance;
    std::string time;

    bool operator==(const PerformanceInput&) const = default;
};

// Nothing while every row is blank, an error text for the first row or
// value that cannot be read or for a failed estimate, or the estimate.
using LactateOutcome = std::optional<util::Result<LactateThresholds>>;

struct LactateCriterionInput {
    LactateThresholdMethod method = LactateThresholdMethod::FixedConcentration;
    std::string_view value;  // mmol/L as typed; unused by Modified Dmax
};

// A row with nothing typed in it, which the estimate skips.
bool is_blank_stage(const LactateStepInput& row);
// The stage a row describes; `number` (from 1) names it in the error.
util::Result<LactateSample> read_lactate_stage(const LactateStepInput& row, std::size_t number);

LactateOutcome lactate_outcome_from_step_test(std::span<const LactateStepInput> rows, LactateCriterionInput lt1,
                                              LactateCriterionInput lt2);

struct PerformanceSettingsInput {
    std::string_view riegel_exponent;  // as typed
    std::uint32_t lt2_percent_of_critical_speed = 100;
    std::uint32_t lt1_percent_of_lt2 = 88;
    PerformanceModel model = PerformanceModel::OneHourRiegel;
};

LactateOutcome lactate_outcome_from_results(std::span<const PerformanceInput> rows,
                                            const PerformanceSettingsInput& settings);

// Result rows from the profile's personal bests (1 km to the marathon) that
// are set; nothing when none is.
std::optional<std::vector<PerformanceInput>> performance_inputs_from_profile(const model::User& user);

// A threshold as its table row shows it.
struct ThresholdPointTexts {
    std::string pace;        // per km; empty when the speed gives no pace
    std::string speed;       // km/h, two decimals
    std::string heart_rate;  // bpm, no decimals; empty when unknown
};

ThresholdPointTexts threshold_point_texts(const ThresholdPoint& point);

}  // namespace calculators
