#include "calculators/plan_numbers.h"

#include <algorithm>

namespace calculators {
namespace {

std::vector<std::uint32_t> sorted_distinct(std::vector<std::uint32_t> numbers) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

}  // namespace

std::vector<std::uint32_t> period_numbers(const model::Plan& plan) {
    std::vector<std::uint32_t> numbers;
    numbers.reserve(plan.m_workouts.size());
    for (const auto& workout : plan.m_workouts) numbers.push_back(workout->m_period_number);
    return sorted_distinct(std::move(numbers));
}

std::vector<std::uint32_t> block_numbers(const model::Plan& plan, std::optional<std::uint32_t> period) {
    std::vector<std::uint32_t> numbers;
    numbers.reserve(plan.m_workouts.size());
    for (const auto& workout : plan.m_workouts)
        if (!period || workout->m_period_number == *period) numbers.push_back(workout->m_block_number);
    return sorted_distinct(std::move(numbers));
}

}  // namespace calculators
