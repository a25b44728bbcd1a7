#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace model {

// Labels of the race distances the pace model relates: 1 km, 5 km, 10 km,
// half and full marathon.
inline constexpr std::array<std::string_view, 5> kRaceDistanceLabels{"1k", "5k", "10k", "HM", "FM"};

// Correction factors for race-time estimates, keyed "<from>-<to>" (10k-HM).
struct RunPaceModel {
    std::map<std::string, float> run_pace_estimate_factors;

    // All 25 pairs, a distance paired with itself included, each 1.0.
    static RunPaceModel defaults();

    bool operator==(const RunPaceModel&) const = default;
};

}  // namespace model
