#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/plan.h"

// The period and block numbers a plan's workouts use, for the pick lists
// that choose among them.
namespace calculators {

// Distinct period numbers, ascending.
std::vector<std::uint32_t> period_numbers(const model::Plan& plan);

// Distinct block numbers of one period, or of every period when `period` is
// absent, ascending.
std::vector<std::uint32_t> block_numbers(const model::Plan& plan, std::optional<std::uint32_t> period = std::nullopt);

}  // namespace calculators
