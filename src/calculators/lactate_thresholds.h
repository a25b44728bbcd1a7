#pragma once

// What a lactate threshold estimate produces, whichever data it came from.

#include <optional>
#include <string>
#include <vector>

#include "util/result.h"

namespace calculators {

// A running speed with the heart rate that goes with it, when known.
struct ThresholdPoint {
    float speed = 0;  // metres per second
    std::optional<float> heart_rate;

    bool operator==(const ThresholdPoint&) const = default;
};

// Each threshold is found on its own: one can fail with its reason while the
// other is shown.
struct LactateThresholds {
    std::vector<std::string> notes;
    util::Result<ThresholdPoint> lt1;
    util::Result<ThresholdPoint> lt2;
};

}  // namespace calculators
