#include "app/calculator/calculator_state.h"

#include <fmt/format.h>

#include <algorithm>

#include "calculators/duration_text.h"
#include "io/settings_file.h"

namespace app {

namespace calc = calculators;

void PaceVelocityTexts::pace_typed(std::string text) {
    pace = std::move(text);
    const auto parsed = calc::parse_minutes_or_clock(pace);
    auto kmh = parsed ? calc::format_pace_as_kmh(*parsed) : std::nullopt;
    if (!kmh) {
        unreadable = Field::Pace;
        return;
    }
    velocity = std::move(*kmh);
    unreadable.reset();
}

void PaceVelocityTexts::velocity_typed(std::string text) {
    velocity = std::move(text);
    // A velocity so fast that its pace rounds to nothing has no pace to show.
    const auto converted = calc::pace_from_kmh_text(velocity);
    if (!converted || converted->whole_seconds() <= 0) {
        unreadable = Field::Velocity;
        return;
    }
    pace = calc::format_duration(*converted);
    unreadable.reset();
}

std::optional<std::string> PaceVelocityTexts::error_in(Field field) const {
    if (unreadable != field) return std::nullopt;
    return field == Field::Pace ? kCalculatorPaceNotClock : kCalculatorVelocityNotKmh;
}

void PercentageCalculator::recompute_result() {
    result_pace.clear();
    result_velocity.clear();
    if (input.unreadable) return;
    const auto pace = calc::parse_minutes_or_clock(input.pace);
    const auto result = pace ? calc::pace_percentage(*pace, static_cast<float>(percentage) * 0.01f) : std::nullopt;
    if (!result) return;
    result_pace = calc::format_duration(*result);
    result_velocity = result->whole_seconds() >= 1 ? calc::format_pace_as_kmh(*result).value_or("") : "";
}

void RaceTimeCalculator::recompute(const std::string& model_path) {
    // A missing model file silently means the default model; any other
    // failure also falls back to it, with the error shown above the table.
    model::RunPaceModel pace_model = model::RunPaceModel::defaults();
    model_error.reset();
    auto loaded = io::load_run_pace_model(model_path);
    if (loaded.result)
        pace_model = std::move(*loaded.result);
    else if (loaded.failure != io::LoadFailure::NotFound)
        model_error = fmt::format("Failed to load run pace model from {}: {}", model_path, loaded.result.message());
    estimates = calc::race_time_estimate_texts(rows, pace_model);
}

namespace {

std::string& cell(calc::LactateStepInput& stage, LtStageColumn column) {
    switch (column) {
        case LtStageColumn::Lactate: return stage.lactate;
        case LtStageColumn::HeartRate: return stage.heart_rate;
        case LtStageColumn::Pace: break;
    }
    return stage.pace;
}

std::string& cell(calc::PerformanceInput& result, LtResultColumn column) {
    return column == LtResultColumn::Time ? result.time : result.distance;
}

// A row the table no longer has (a message sent before a removal) changes
// nothing.
template <class Row, class Column>
void set_cell(std::vector<Row>& rows, std::size_t row, Column column, std::string text) {
    if (row < rows.size()) cell(rows[row], column) = std::move(text);
}

}  // namespace

void LactateCalculator::set_stage_text(std::size_t row, LtStageColumn column, std::string text) {
    set_cell(stages, row, column, std::move(text));
}

void LactateCalculator::set_result_text(std::size_t row, LtResultColumn column, std::string text) {
    set_cell(results, row, column, std::move(text));
}

namespace {

template <class Row>
void remove_row_keeping_one(std::vector<Row>& rows, std::size_t row) {
    if (rows.size() > 1 && row < rows.size()) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
}

// A rise above baseline is a much smaller number than a concentration.
std::string criterion_value_for(calc::LactateThresholdMethod method, const char* rise, const char* concentration) {
    return method == calc::LactateThresholdMethod::BaselineDelta ? rise : concentration;
}

}  // namespace

void LactateCalculator::remove_stage(std::size_t row) { remove_row_keeping_one(stages, row); }
void LactateCalculator::remove_result(std::size_t row) { remove_row_keeping_one(results, row); }

void LactateCalculator::set_lt1_method(calc::LactateThresholdMethod method) {
    lt1_method = method;
    lt1_value = criterion_value_for(method, "0.5", "2.0");
}

void LactateCalculator::set_lt2_method(calc::LactateThresholdMethod method) {
    lt2_method = method;
    lt2_value = criterion_value_for(method, "1.5", "4.0");
}

void LactateCalculator::fill_results_from_profile(const model::User& user) {
    if (auto rows = calc::performance_inputs_from_profile(user)) results = std::move(*rows);
}

void LactateCalculator::recompute() {
    if (source == LactateInputSource::StepTest) {
        const calc::LactateCriterionInput lt1{lt1_method, lt1_value};
        const calc::LactateCriterionInput lt2{lt2_method, lt2_value};
        outcome = calc::lactate_outcome_from_step_test(stages, lt1, lt2);
        plot = calc::lactate_step_test_plot(stages, lt1_method, lt2_method, outcome);
        return;
    }
    outcome =
        calc::lactate_outcome_from_results(results, {.riegel_exponent = riegel_exponent,
                                                     .lt2_percent_of_critical_speed = lt2_percent_of_critical_speed,
                                                     .lt1_percent_of_lt2 = lt1_percent_of_lt2,
                                                     .model = model});
    plot = {};
}

calc::VdotOutcome VdotCalculator::outcome() const {
    if (source == VdotInputSource::KnownVdot) return calc::vdot_outcome_from_known_vdot(vdot);
    return calc::vdot_outcome_from_race_result(distance, custom_distance, time);
}

}  // namespace app
