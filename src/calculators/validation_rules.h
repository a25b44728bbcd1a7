#pragma once

#include <cstdint>

#include "calculators/plan_validation.h"
#include "model/plan.h"
#include "model/validation_settings.h"

// The planning rules that only the report itself calls, one function each.
// A null plan means that no plan is open.
namespace calculators::validation {

PlanValidationCheck block_count_per_period(const model::Plan* plan, const model::BlockCountPerPeriodConfig& rule);
PlanValidationCheck longest_run_share(const model::Plan* plan, const model::LongestRunShareConfig& rule);
PlanValidationCheck short_repeated_run_cap(const model::Plan* plan, const model::ShortRepeatedRunCapConfig& rule);
PlanValidationCheck taper_before_competition(const model::Plan* plan, std::uint32_t days_in_block);
PlanValidationCheck taper_after_competition(const model::Plan* plan, std::uint32_t days_in_block);
PlanValidationCheck workout_dates_within_blocks(const model::Plan* plan, std::uint32_t days_in_block);
PlanValidationCheck planned_activity_times(const model::Plan* plan);
PlanValidationCheck completed_activity_times(const model::Plan* plan);

}  // namespace calculators::validation
