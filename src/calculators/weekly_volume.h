#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "model/enum_info.h"
#include "model/plan.h"
#include "model/plan_choices.h"
#include "util/date.h"

namespace calculators {

inline constexpr std::size_t kSportCount = model::all_values<model::WorkoutType>().size();

// What one sport planned and did in one week.
struct Volume {
    double planned_km = 0;
    double completed_km = 0;
    double planned_hours = 0;
    double completed_hours = 0;

    bool operator==(const Volume&) const = default;
};

struct WeekVolume {
    util::Date start;
    // Indexed by the sport's place in model::WorkoutType.
    std::array<Volume, kSportCount> by_sport{};

    bool operator==(const WeekVolume&) const = default;
};

struct WeeklyVolumes {
    // The plan's days in weeks of seven from its start, so a week lines up
    // with the daily figures; the last week may be shorter.
    std::vector<WeekVolume> weeks;
    // The sports with any volume in any week, in their enumeration order.
    std::vector<model::WorkoutType> sports;

    bool operator==(const WeeklyVolumes&) const = default;
};

// Planned against completed distance and time per sport and week. Undated
// workouts and those outside the plan's days count nowhere.
WeeklyVolumes weekly_volumes(const model::Plan& plan);

}  // namespace calculators
