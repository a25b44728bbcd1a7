#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calculators/blocks.h"
#include "calculators/plan_filter.h"
#include "model/plan.h"
#include "util/date.h"

// Finding things in a large plan: workouts by what they say, and the block
// of a day.
namespace calculators {

// The workouts the filter shows whose sport, goal, kind, planned day or
// notes (the workout's own or an activity's) contain `query`, ignoring the
// case of Latin letters, in the order the table lists them. Nothing for a
// query of blanks.
std::vector<std::size_t> find_workouts(const model::Plan& plan, const PlanFilter& filter, std::string_view query);

// The block whose days hold `day`; nothing when no block of the plan does.
std::optional<BlockKey> block_holding(const model::Plan& plan, std::uint32_t days_in_block, util::Date day);

}  // namespace calculators
