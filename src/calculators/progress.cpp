#include "calculators/progress.h"

namespace calculators {

PlanProgress plan_progress(const model::Plan& plan, const model::User& user, util::Date today) {
    PlanProgress progress;
    progress.threshold = threshold_pace(user);

    progress.loads.reserve(plan.m_workouts.size());
    progress.compliance.reserve(plan.m_workouts.size());
    for (const auto& workout : plan.m_workouts) {
        progress.loads.push_back(workout_load(*workout, progress.threshold.pace));
        progress.compliance.push_back(workout_compliance(*workout, today));
    }
    progress.days = daily_figures(plan, progress.loads, today);

    progress.race_day_forms.reserve(plan.m_competitions.size());
    for (const auto& competition : plan.m_competitions) {
        const auto day = figures_on(progress.days, competition.m_date);
        progress.race_day_forms.push_back(day ? std::optional(day->form) : std::nullopt);
    }
    return progress;
}

}  // namespace calculators
