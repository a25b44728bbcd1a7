#include <algorithm>

#include "app/app.h"

namespace app {

void App::recompute_calculator_racetime_results() { calculator.race_times.recompute(settings.model_path); }

Task App::on(const msg::CalculatorTabSelected& m) {
    calculator.tab = m.tab;
    return {};
}

Task App::on(const msg::CalculatorPaceChanged& m) {
    calculator.converter.pace_typed(m.text);
    return {};
}

Task App::on(const msg::CalculatorVelocityChanged& m) {
    calculator.converter.velocity_typed(m.text);
    return {};
}

Task App::on(const msg::CalculatorPercentagePaceChanged& m) {
    calculator.percentage.input.pace_typed(m.text);
    calculator.percentage.recompute_result();
    return {};
}

Task App::on(const msg::CalculatorPercentageVelocityChanged& m) {
    calculator.percentage.input.velocity_typed(m.text);
    calculator.percentage.recompute_result();
    return {};
}

Task App::on(const msg::CalculatorPercentageValueChanged& m) {
    calculator.percentage.set_percentage(m.value);
    calculator.percentage.recompute_result();
    return {};
}

Task App::on(const msg::CalculatorRaceTimeChanged& m) {
    if (m.row < calculator.race_times.rows.size()) calculator.race_times.rows[m.row].time = m.text;
    recompute_calculator_racetime_results();
    return {};
}

Task App::on(const msg::CalculatorRacePaceChanged& m) {
    if (m.row < calculator.race_times.rows.size()) calculator.race_times.rows[m.row].pace = m.text;
    recompute_calculator_racetime_results();
    return {};
}

Task App::on(const msg::CalculatorLtSourceChanged& m) {
    calculator.lactate.source = m.source;
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLtStageChanged& m) {
    calculator.lactate.set_stage_text(m.row, m.column, m.text);
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLtStageAdded&) {
    calculator.lactate.stages.emplace_back();
    return {};
}

Task App::on(const msg::CalculatorLtStageRemoved& m) {
    calculator.lactate.remove_stage(m.row);
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLt1MethodChanged& m) {
    calculator.lactate.set_lt1_method(m.method);
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLt1ValueChanged& m) {
    calculator.lactate.lt1_value = m.text;
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLt2MethodChanged& m) {
    calculator.lactate.set_lt2_method(m.method);
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLt2ValueChanged& m) {
    calculator.lactate.lt2_value = m.text;
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLtResultChanged& m) {
    calculator.lactate.set_result_text(m.row, m.column, m.text);
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLtResultAdded&) {
    calculator.lactate.results.emplace_back();
    return {};
}

Task App::on(const msg::CalculatorLtResultRemoved& m) {
    calculator.lactate.remove_result(m.row);
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLtUseProfileBests&) {
    if (athlete.user) calculator.lactate.fill_results_from_profile(*athlete.user);
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLtModelChanged& m) {
    calculator.lactate.model = m.model;
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLtRiegelExponentChanged& m) {
    calculator.lactate.riegel_exponent = m.text;
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLt2PercentOfCsChanged& m) {
    calculator.lactate.lt2_percent_of_critical_speed =
        std::clamp(m.value, LactateCalculator::kLt2PercentOfCsMin, LactateCalculator::kLt2PercentOfCsMax);
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorLt1PercentOfLt2Changed& m) {
    calculator.lactate.lt1_percent_of_lt2 =
        std::clamp(m.value, LactateCalculator::kLt1PercentOfLt2Min, LactateCalculator::kLt1PercentOfLt2Max);
    calculator.lactate.recompute();
    return {};
}

Task App::on(const msg::CalculatorVdotSourceChanged& m) {
    calculator.vdot.source = m.source;
    return {};
}

Task App::on(const msg::CalculatorVdotDistanceChanged& m) {
    calculator.vdot.distance = m.distance;
    return {};
}

Task App::on(const msg::CalculatorVdotCustomDistanceChanged& m) {
    calculator.vdot.custom_distance = m.text;
    return {};
}

Task App::on(const msg::CalculatorVdotTimeChanged& m) {
    calculator.vdot.time = m.text;
    return {};
}

Task App::on(const msg::CalculatorVdotValueChanged& m) {
    calculator.vdot.vdot = m.text;
    return {};
}

}  // namespace app
