#pragma once

// Race times at the standard distances estimated from known times by the
// distance-pair factors of the run pace model.

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/enum_info.h"
#include "model/run_pace_model.h"
#include "util/duration.h"

namespace calculators {

enum class RaceDistance : std::uint8_t { K1, K5, K10, HalfMarathon, FullMarathon };

inline constexpr std::size_t kRaceDistanceCount = 5;

double race_distance_metres(RaceDistance distance);

using KnownRaceTime = std::pair<RaceDistance, util::Duration>;

// For every distance, the average of the estimates from each known time
// whose pair "<known>-<target>" the model holds; distances without any
// estimate are left out.
std::map<RaceDistance, util::Duration> estimate_race_times(std::span<const KnownRaceTime> known,
                                                           const model::RunPaceModel& pace_model);

// One row of the estimator as typed: a time, or failing that a pace per km.
struct RaceTimeInput {
    std::string time;
    std::string pace;

    bool operator==(const RaceTimeInput&) const = default;
};

// The known times the rows give, one row per distance in order; a time
// wins over a pace in the same row, and blank rows give nothing.
std::vector<KnownRaceTime> known_race_times(std::span<const RaceTimeInput, kRaceDistanceCount> rows);

// The estimated time and pace per km of each distance; empty where there
// is no estimate.
struct RaceTimeEstimateTexts {
    std::array<std::string, kRaceDistanceCount> times;
    std::array<std::string, kRaceDistanceCount> paces;

    bool operator==(const RaceTimeEstimateTexts&) const = default;
};

RaceTimeEstimateTexts race_time_estimate_texts(std::span<const RaceTimeInput, kRaceDistanceCount> rows,
                                               const model::RunPaceModel& pace_model);

}  // namespace calculators

template <>
struct model::EnumInfo<calculators::RaceDistance> {
    // The spelling is the label the pace model's keys are made of.
    using D = calculators::RaceDistance;
    static constexpr std::array<EnumEntry<D>, calculators::kRaceDistanceCount> entries{{
        {D::K1, "1k", "1000 m"},
        {D::K5, "5k", "5000 m"},
        {D::K10, "10k", "10000 m"},
        {D::HalfMarathon, "HM", "Half Marathon"},
        {D::FullMarathon, "FM", "Full Marathon"},
    }};
};
