#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/calculator/calculator_choices.h"
#include "app/type_list.h"
#include "calculators/lactate_performances.h"
#include "calculators/lactate_step_test.h"
#include "calculators/vdot.h"

// What happens in the calculator window. `row` indexes the tab's own list.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct CalculatorTabSelected { app::CalculatorTab tab{}; };
struct CalculatorPaceChanged { std::string text; };
struct CalculatorVelocityChanged { std::string text; };
struct CalculatorPercentagePaceChanged { std::string text; };
struct CalculatorPercentageVelocityChanged { std::string text; };
struct CalculatorPercentageValueChanged { std::uint32_t value = 0; };
struct CalculatorRaceTimeChanged { std::size_t row = 0; std::string text; };
struct CalculatorRacePaceChanged { std::size_t row = 0; std::string text; };
struct CalculatorLtSourceChanged { app::LactateInputSource source{}; };
struct CalculatorLtStageChanged { std::size_t row = 0; app::LtStageColumn column{}; std::string text; };
struct CalculatorLtStageAdded {};
struct CalculatorLtStageRemoved { std::size_t row = 0; };
struct CalculatorLt1MethodChanged { calculators::LactateThresholdMethod method{}; };
struct CalculatorLt1ValueChanged { std::string text; };
struct CalculatorLt2MethodChanged { calculators::LactateThresholdMethod method{}; };
struct CalculatorLt2ValueChanged { std::string text; };
struct CalculatorLtResultChanged { std::size_t row = 0; app::LtResultColumn column{}; std::string text; };
struct CalculatorLtResultAdded {};
struct CalculatorLtResultRemoved { std::size_t row = 0; };
struct CalculatorLtUseProfileBests {};
struct CalculatorLtModelChanged { calculators::PerformanceModel model{}; };
struct CalculatorLtRiegelExponentChanged { std::string text; };
struct CalculatorLt2PercentOfCsChanged { std::uint32_t value = 0; };
struct CalculatorLt1PercentOfLt2Changed { std::uint32_t value = 0; };
struct CalculatorVdotSourceChanged { app::VdotInputSource source{}; };
struct CalculatorVdotDistanceChanged { calculators::VdotDistance distance{}; };
struct CalculatorVdotCustomDistanceChanged { std::string text; };
struct CalculatorVdotTimeChanged { std::string text; };
struct CalculatorVdotValueChanged { std::string text; };

// clang-format on

}  // namespace msg

namespace app {

// Each tab's messages; a message of one tab works out that tab's results
// again, and no other's.
using PercentageMessages = TypeList<msg::CalculatorPercentagePaceChanged, msg::CalculatorPercentageVelocityChanged,
                                    msg::CalculatorPercentageValueChanged>;
using RaceTimeMessages = TypeList<msg::CalculatorRaceTimeChanged, msg::CalculatorRacePaceChanged>;
using LactateMessages =
    TypeList<msg::CalculatorLtSourceChanged, msg::CalculatorLtStageChanged, msg::CalculatorLtStageAdded,
             msg::CalculatorLtStageRemoved, msg::CalculatorLt1MethodChanged, msg::CalculatorLt1ValueChanged,
             msg::CalculatorLt2MethodChanged, msg::CalculatorLt2ValueChanged, msg::CalculatorLtResultChanged,
             msg::CalculatorLtResultAdded, msg::CalculatorLtResultRemoved, msg::CalculatorLtUseProfileBests,
             msg::CalculatorLtModelChanged, msg::CalculatorLtRiegelExponentChanged,
             msg::CalculatorLt2PercentOfCsChanged, msg::CalculatorLt1PercentOfLt2Changed>;
using VdotMessages =
    TypeList<msg::CalculatorVdotSourceChanged, msg::CalculatorVdotDistanceChanged,
             msg::CalculatorVdotCustomDistanceChanged, msg::CalculatorVdotTimeChanged, msg::CalculatorVdotValueChanged>;
using CalculatorMessages =
    ConcatT<TypeList<msg::CalculatorTabSelected, msg::CalculatorPaceChanged, msg::CalculatorVelocityChanged>,
            PercentageMessages, RaceTimeMessages, LactateMessages, VdotMessages>;

}  // namespace app
