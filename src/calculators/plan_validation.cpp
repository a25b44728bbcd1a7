#include "calculators/plan_validation.h"

#include "calculators/validation_frame.h"
#include "calculators/validation_rules.h"

namespace calculators {

std::vector<PlanValidationCheck> build_plan_validation_checks(const model::Plan* plan,
                                                              const model::Settings& settings) {
    using namespace validation;
    const model::ValidationSettings& rules = settings.m_validation;
    const std::uint32_t days = settings.days_in_block;
    std::vector<PlanValidationCheck> checks;
    checks.reserve(12);
    // Report order; a rule that is switched off leaves no line.
    if (rules.m_block_count_per_period.m_enabled)
        checks.push_back(block_count_per_period(plan, rules.m_block_count_per_period));
    if (rules.m_block_volume_increments.m_enabled)
        checks.push_back(validate_block_volume_increments(
            plan, fraction_of_percent(rules.m_block_volume_increments.m_threshold_percent)));
    if (rules.m_longest_run_share.m_enabled) checks.push_back(longest_run_share(plan, rules.m_longest_run_share));
    if (rules.m_short_repeated_run_cap.m_enabled)
        checks.push_back(short_repeated_run_cap(plan, rules.m_short_repeated_run_cap));
    if (rules.m_threshold_run_share.m_enabled)
        checks.push_back(validate_intensity_run_share(
            plan, model::ActivityIntensity::Threshold, rules.m_threshold_run_share.m_min_runs,
            fraction_of_percent(rules.m_threshold_run_share.m_threshold_percent)));
    if (rules.m_max_intensity_run_share.m_enabled)
        checks.push_back(validate_intensity_run_share(
            plan, model::ActivityIntensity::Max, rules.m_max_intensity_run_share.m_min_runs,
            fraction_of_percent(rules.m_max_intensity_run_share.m_threshold_percent)));
    if (rules.m_deload_block_per_period.m_enabled) checks.push_back(validate_deload_block_per_period(plan));
    if (rules.m_taper_before_competition.m_enabled) checks.push_back(taper_before_competition(plan, days));
    if (rules.m_taper_after_competition.m_enabled) checks.push_back(taper_after_competition(plan, days));
    if (rules.m_workout_date_within_block.m_enabled) checks.push_back(workout_dates_within_blocks(plan, days));
    if (rules.m_planned_activity_time_consistency.m_enabled) checks.push_back(planned_activity_times(plan));
    if (rules.m_completed_activity_time_consistency.m_enabled) checks.push_back(completed_activity_times(plan));
    return checks;
}

}  // namespace calculators
