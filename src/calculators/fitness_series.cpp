#include "calculators/fitness_series.h"

#include <cstddef>
#include <cstdint>

namespace calculators {
namespace {

constexpr double kFitnessDays = 42;
constexpr double kFatigueDays = 7;

std::optional<std::size_t> day_index(std::span<const DayFigures> days, util::Date date) {
    if (days.empty()) return std::nullopt;
    const std::int64_t index = util::days_between(days.front().date, date);
    if (index < 0 || static_cast<std::uint64_t>(index) >= days.size()) return std::nullopt;
    return static_cast<std::size_t>(index);
}

}  // namespace

std::vector<DayFigures> daily_figures(const model::Plan& plan, std::span<const TrainingLoad> loads, util::Date today) {
    std::vector<DayFigures> days;
    if (plan.m_end < plan.m_start) return days;
    days.resize(static_cast<std::size_t>(util::days_between(plan.m_start, plan.m_end)) + 1);
    std::chrono::sys_days date{plan.m_start};
    for (DayFigures& day : days) {
        day.date = util::Date{date};
        date += std::chrono::days{1};
    }

    for (std::size_t w = 0; w < plan.m_workouts.size() && w < loads.size(); ++w) {
        const auto& date = plan.m_workouts[w]->m_planned_date;
        if (!date) continue;
        const auto index = day_index(days, *date);
        if (!index) continue;
        const TrainingLoad& load = loads[w];
        days[*index].load += *date < today || load.completed > 0 ? load.completed : load.planned;
    }

    double fitness = 0;
    double fatigue = 0;
    for (DayFigures& day : days) {
        day.form = fitness - fatigue;
        fitness += (day.load - fitness) / kFitnessDays;
        fatigue += (day.load - fatigue) / kFatigueDays;
        day.fitness = fitness;
        day.fatigue = fatigue;
    }
    return days;
}

std::optional<DayFigures> figures_on(std::span<const DayFigures> days, util::Date date) {
    const auto index = day_index(days, date);
    if (!index) return std::nullopt;
    return days[*index];
}

}  // namespace calculators
