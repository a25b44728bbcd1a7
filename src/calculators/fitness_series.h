#pragma once

#include <optional>
#include <span>
#include <vector>

#include "calculators/training_load.h"
#include "model/plan.h"
#include "util/date.h"

namespace calculators {

// One day of the plan: its training load and the athlete's state. Fitness
// follows the load over 42 days, fatigue over 7; form is the morning's
// difference, before the day's load.
struct DayFigures {
    util::Date date;
    double load = 0;
    double fitness = 0;
    double fatigue = 0;
    double form = 0;

    bool operator==(const DayFigures&) const = default;
};

// Every day from the plan's start to its end (none when the end comes first).
// A workout counts what was done once its day has passed or anything was done,
// and what is planned until then; undated workouts and those outside the
// plan's days count nowhere. `loads` holds one entry per workout, in storage
// order.
std::vector<DayFigures> daily_figures(const model::Plan& plan, std::span<const TrainingLoad> loads, util::Date today);

// The figures of `date`, or nothing when it lies outside the days.
std::optional<DayFigures> figures_on(std::span<const DayFigures> days, util::Date date);

}  // namespace calculators
