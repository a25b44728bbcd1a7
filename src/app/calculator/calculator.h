#pragma once

#include <optional>
#include <string>

#include "app/calculator/calculator_messages.h"
#include "app/calculator/calculator_state.h"
#include "app/field_setter.h"
#include "app/file_locations.h"
#include "app/one_of.h"
#include "model/user.h"

namespace app {

template <>
struct FieldsOf<CalculatorState> {
    using type = TypeList<
        Field<&msg::CalculatorTabSelected::tab, &CalculatorState::tab>,
        Field<&msg::CalculatorPaceChanged::text, &CalculatorState::converter, &PaceVelocityTexts::pace_typed>,
        Field<&msg::CalculatorVelocityChanged::text, &CalculatorState::converter, &PaceVelocityTexts::velocity_typed>,
        Field<&msg::CalculatorPercentagePaceChanged::text, &CalculatorState::percentage, &PercentageCalculator::input,
              &PaceVelocityTexts::pace_typed>,
        Field<&msg::CalculatorPercentageVelocityChanged::text, &CalculatorState::percentage,
              &PercentageCalculator::input, &PaceVelocityTexts::velocity_typed>,
        Field<&msg::CalculatorLtStageRemoved::row, &CalculatorState::lactate, &LactateCalculator::remove_stage>,
        Field<&msg::CalculatorLtResultRemoved::row, &CalculatorState::lactate, &LactateCalculator::remove_result>,
        Field<&msg::CalculatorLt1MethodChanged::method, &CalculatorState::lactate, &LactateCalculator::set_lt1_method>,
        Field<&msg::CalculatorLt2MethodChanged::method, &CalculatorState::lactate, &LactateCalculator::set_lt2_method>,
        Field<&msg::CalculatorPercentageValueChanged::value, &CalculatorState::percentage,
              &PercentageCalculator::percentage, Clamped<0u, 100u>{}>,
        Field<&msg::CalculatorRaceTimeChanged::text, &CalculatorState::race_times, &RaceTimeCalculator::rows, AtRow{},
              &calculators::RaceTimeInput::time>,
        Field<&msg::CalculatorRacePaceChanged::text, &CalculatorState::race_times, &RaceTimeCalculator::rows, AtRow{},
              &calculators::RaceTimeInput::pace>,
        Field<&msg::CalculatorLtSourceChanged::source, &CalculatorState::lactate, &LactateCalculator::source>,
        Field<&msg::CalculatorLt1ValueChanged::text, &CalculatorState::lactate, &LactateCalculator::lt1_value>,
        Field<&msg::CalculatorLt2ValueChanged::text, &CalculatorState::lactate, &LactateCalculator::lt2_value>,
        Field<&msg::CalculatorLtModelChanged::model, &CalculatorState::lactate, &LactateCalculator::model>,
        Field<&msg::CalculatorLtRiegelExponentChanged::text, &CalculatorState::lactate,
              &LactateCalculator::riegel_exponent>,
        Field<&msg::CalculatorLt2PercentOfCsChanged::value, &CalculatorState::lactate,
              &LactateCalculator::lt2_percent_of_critical_speed,
              Clamped<LactateCalculator::kLt2PercentOfCsMin, LactateCalculator::kLt2PercentOfCsMax>{}>,
        Field<&msg::CalculatorLt1PercentOfLt2Changed::value, &CalculatorState::lactate,
              &LactateCalculator::lt1_percent_of_lt2,
              Clamped<LactateCalculator::kLt1PercentOfLt2Min, LactateCalculator::kLt1PercentOfLt2Max>{}>,
        Field<&msg::CalculatorVdotSourceChanged::source, &CalculatorState::vdot, &VdotCalculator::source>,
        Field<&msg::CalculatorVdotDistanceChanged::distance, &CalculatorState::vdot, &VdotCalculator::distance>,
        Field<&msg::CalculatorVdotCustomDistanceChanged::text, &CalculatorState::vdot,
              &VdotCalculator::custom_distance>,
        Field<&msg::CalculatorVdotTimeChanged::text, &CalculatorState::vdot, &VdotCalculator::time>,
        Field<&msg::CalculatorVdotValueChanged::text, &CalculatorState::vdot, &VdotCalculator::vdot>>;
};

using CalculatorMessage = OneOfList<CalculatorMessages>;

// What the calculator reads from outside its own state: the pace model file
// of the race-time tab and the profile whose bests fill the lactate results.
struct CalculatorOutside {
    const UserFile& model;
    const std::optional<model::User>& user;
};

void update(CalculatorState& state, const CalculatorMessage& message, const CalculatorOutside& outside);

}  // namespace app
