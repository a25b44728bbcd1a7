#pragma once

#include <vector>

#include "model/activity.h"
#include "model/workout.h"

namespace model {

// A workout's activities as every export lists them: warm-up, main,
// cool-down, rest, keeping the stored order within each part.
std::vector<const model::Activity*> activities_in_part_order(const model::Workout& workout);

}  // namespace model
