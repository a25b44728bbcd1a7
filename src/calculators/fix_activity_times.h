#pragma once

#include <cstddef>

#include "model/plan.h"

namespace calculators {

struct FixedActivityTimes {
    std::size_t planned = 0;
    std::size_t completed = 0;

    bool operator==(const FixedActivityTimes&) const = default;
};

// Sets every planned duration and every completed time that has repetitions,
// a distance and a positive pace beside it to what those three imply, and
// counts the values that changed. Workouts without a change stay shared
// with the undo history.
FixedActivityTimes fix_activity_times(model::Plan& plan);

}  // namespace calculators
