#pragma once

#include <optional>
#include <vector>

#include "calculators/compliance.h"
#include "calculators/fitness_series.h"
#include "calculators/threshold_pace.h"
#include "calculators/training_load.h"
#include "model/plan.h"
#include "model/user.h"
#include "util/date.h"

namespace calculators {

// How the plan is going as of `today`: every figure the progress views show.
struct PlanProgress {
    ThresholdPace threshold;
    // One of each per workout, in storage order.
    std::vector<TrainingLoad> loads;
    std::vector<Compliance> compliance;
    std::vector<DayFigures> days;
    // One per competition, in storage order: the form on its date, nothing
    // when the date lies outside the plan's days.
    std::vector<std::optional<double>> race_day_forms;
};

PlanProgress plan_progress(const model::Plan& plan, const model::User& user, util::Date today);

}  // namespace calculators
