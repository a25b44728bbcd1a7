#include "calculators/lactate_inputs.h"

#include <array>

#include <fmt/format.h>

#include "calculators/duration_text.h"
#include "util/text.h"

namespace calculators {
namespace {

bool blank(std::string_view text) { return util::trim(text).empty(); }

}  // namespace

bool is_blank_stage(const LactateStepInput& row) {
    return blank(row.pace) && blank(row.lactate) && blank(row.heart_rate);
}

util::Result<LactateSample> read_lactate_stage(const LactateStepInput& row, std::size_t number) {
    const auto pace = parse_clock_duration(row.pace);
    if (!pace || pace->whole_seconds() == 0)
        return util::fail(fmt::format("Stage {}: enter the pace as mm:ss.", number));
    const auto lactate = parse_decimal(row.lactate);
    if (!lactate) return util::fail(fmt::format("Stage {}: enter the lactate in mmol/L.", number));
    LactateSample sample;
    if (!blank(row.heart_rate)) {
        const auto heart_rate = parse_decimal(row.heart_rate);
        if (!heart_rate || !(*heart_rate > 0))
            return util::fail(fmt::format("Stage {}: enter the heart rate in bpm.", number));
        sample.heart_rate = *heart_rate;
    }
    sample.speed = 1000.0f / static_cast<float>(pace->whole_seconds());
    sample.lactate = *lactate;
    return sample;
}

namespace {

util::Result<float> read_criterion(const LactateCriterionInput& criterion, std::string_view label) {
    if (criterion.method == LactateThresholdMethod::ModifiedDmax) return 0.0f;
    const auto value = parse_decimal(criterion.value);
    if (!value || !(*value > 0)) return util::fail(fmt::format("Enter a positive {} value in mmol/L.", label));
    return *value;
}

util::Result<RacePerformance> read_result(const PerformanceInput& row, std::size_t number) {
    const auto distance = parse_decimal(row.distance);
    if (!distance || !(*distance > 0))
        return util::fail(fmt::format("Result {}: enter the distance in meters.", number));
    const auto time = parse_clock_duration(row.time);
    if (!time) return util::fail(fmt::format("Result {}: enter the time as hh:mm:ss or mm:ss.", number));
    return RacePerformance{*time, *distance};
}

}  // namespace

LactateOutcome lactate_outcome_from_step_test(std::span<const LactateStepInput> rows, LactateCriterionInput lt1,
                                              LactateCriterionInput lt2) {
    std::vector<LactateSample> samples;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (is_blank_stage(rows[i])) continue;
        auto sample = read_lactate_stage(rows[i], i + 1);
        if (!sample) return sample.error();
        samples.push_back(*sample);
    }
    if (samples.empty()) return std::nullopt;
    const auto lt1_value = read_criterion(lt1, "LT1");
    if (!lt1_value) return lt1_value.error();
    const auto lt2_value = read_criterion(lt2, "LT2");
    if (!lt2_value) return lt2_value.error();
    return estimate_thresholds_from_step_test(samples, lt1.method, lt2.method, *lt1_value, *lt2_value);
}

LactateOutcome lactate_outcome_from_results(std::span<const PerformanceInput> rows,
                                            const PerformanceSettingsInput& settings) {
    std::vector<RacePerformance> results;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (blank(rows[i].distance) && blank(rows[i].time)) continue;
        auto result = read_result(rows[i], i + 1);
        if (!result) return result.error();
        results.push_back(*result);
    }
    if (results.empty()) return std::nullopt;
    const auto exponent = parse_decimal(settings.riegel_exponent);
    if (!exponent) return util::fail("Enter the Riegel exponent as a number, e.g. 1.06.");
    const PerformanceParameters parameters{.riegel_exponent = *exponent,
                                           .lt2_percent_of_critical_speed = settings.lt2_percent_of_critical_speed,
                                           .lt1_percent_of_lt2 = settings.lt1_percent_of_lt2,
                                           .model = settings.model};
    return estimate_thresholds_from_performances(results, parameters);
}

std::optional<std::vector<PerformanceInput>> performance_inputs_from_profile(const model::User& user) {
    const std::array<std::pair<double, util::Duration>, 5> bests{{{1000, user.m_pb_1km},
                                                                  {5000, user.m_pb_5km},
                                                                  {10000, user.m_pb_10km},
                                                                  {21097.5, user.m_pb_half_marathon},
                                                                  {42195, user.m_pb_full_marathon}}};
    std::vector<PerformanceInput> rows;
    for (const auto& [metres, time] : bests)
        if (time.whole_seconds() > 0) rows.push_back({util::shortest_decimal(metres), format_duration(time)});
    if (rows.empty()) return std::nullopt;
    return rows;
}

ThresholdPointTexts threshold_point_texts(const ThresholdPoint& point) {
    ThresholdPointTexts texts;
    if (const auto pace = convert_speed_to_pace(point.speed)) texts.pace = format_duration(*pace);
    texts.speed = fmt::format("{:.2f}", point.speed * kMetresPerSecondToKmh);
    if (point.heart_rate) texts.heart_rate = fmt::format("{:.0f}", *point.heart_rate);
    return texts;
}

}  // namespace calculators
