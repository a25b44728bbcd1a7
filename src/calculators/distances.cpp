#include "calculators/distances.h"

#include <limits>

namespace calculators {

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

std::uint64_t saturating_multiply(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::uint64_t>::max() : product;
}

std::uint64_t planned_distance(const model::Activity& activity) {
    return saturating_multiply(activity.m_num_reps, activity.m_distance);
}

std::uint64_t completed_distance(const model::Activity& activity) {
    return saturating_multiply(activity.m_num_reps_completed, activity.m_distance_covered);
}

std::uint64_t planned_distance(const model::Workout& workout) {
    std::uint64_t total = 0;
    for (const auto& activity : workout.m_activities) total = saturating_add(total, planned_distance(activity));
    return total;
}

}  // namespace calculators
