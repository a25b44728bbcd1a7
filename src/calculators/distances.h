#pragma once

#include <cstdint>

#include "model/activity.h"
#include "model/workout.h"

// Distances of activities and workouts in metres. Repetitions times distance
// can exceed 64 bits in a hand-edited plan; the sums then stop at the largest
// value instead of wrapping around to a small one.
namespace calculators {

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b);
std::uint64_t saturating_multiply(std::uint64_t a, std::uint64_t b);

// Repetitions × distance of one repetition.
std::uint64_t planned_distance(const model::Activity& activity);
std::uint64_t completed_distance(const model::Activity& activity);

// Sum over all activities, whatever their part.
std::uint64_t planned_distance(const model::Workout& workout);

}  // namespace calculators
