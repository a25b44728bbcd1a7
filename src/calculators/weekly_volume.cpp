/*
 * Sums planned and completed kilometres and hours per sport for each seven-day week of a plan. The
 * week list is laid out first, then each dated workout is added to its week and sport, and last
 * the sports with any volume are collected.
 */
#include "calculators/weekly_volume.h"

#include <cstdint>

#include "calculators/training_load.h"

namespace calculators {
namespace {

constexpr std::int64_t kDaysPerWeek = 7;
constexpr double kMetresPerKilometre = 1000;

// Doubles hold any product of a count and a distance, so nothing overflows.
void add_workout(Volume& volume, const model::Workout& workout) {
    for (const auto& a : workout.m_activities) {
        volume.planned_km +=
            static_cast<double>(a.m_num_reps) * static_cast<double>(a.m_distance) / kMetresPerKilometre;
        volume.completed_km += static_cast<double>(a.m_num_reps_completed) * static_cast<double>(a.m_distance_covered) /
                               kMetresPerKilometre;
        volume.planned_hours += planned_hours(a);
        volume.completed_hours += completed_hours(a);
    }
}

bool has_any(const Volume& v) {
    return v.planned_km > 0 || v.completed_km > 0 || v.planned_hours > 0 || v.completed_hours > 0;
}

}  // namespace

WeeklyVolumes weekly_volumes(const model::Plan& plan) {
    WeeklyVolumes result;
    // A plan that ends before it starts gives no weeks and no sports.
    if (plan.m_end < plan.m_start) return result;
    const std::int64_t day_count = util::days_between(plan.m_start, plan.m_end) + 1;
    // Both end days count, and the division rounds up: 10 days give (10 + 6) / 7 = 2 weeks, the
    // second with three days.
    result.weeks.resize(static_cast<std::size_t>((day_count + kDaysPerWeek - 1) / kDaysPerWeek));
    std::chrono::sys_days start{plan.m_start};
    for (WeekVolume& week : result.weeks) {
        week.start = util::Date{start};
        start += std::chrono::days{kDaysPerWeek};
    }

    for (const auto& workout : plan.m_workouts) {
        if (!workout->m_planned_date) continue;
        const std::int64_t day = util::days_between(plan.m_start, *workout->m_planned_date);
        // Keeps the week index below within bounds; in that 10-day plan, day 9 falls in week 9 / 7
        // = 1.
        if (day < 0 || day >= day_count) continue;
        const auto sport = static_cast<std::size_t>(workout->m_type);
        add_workout(result.weeks[static_cast<std::size_t>(day / kDaysPerWeek)].by_sport[sport], *workout);
    }

    // Sports are the outer loop, which keeps enumeration order, and the break lists each one once.
    for (const model::WorkoutType sport : model::all_values<model::WorkoutType>()) {
        for (const WeekVolume& week : result.weeks) {
            if (!has_any(week.by_sport[static_cast<std::size_t>(sport)])) continue;
            result.sports.push_back(sport);
            break;
        }
    }
    return result;
}

}  // namespace calculators
