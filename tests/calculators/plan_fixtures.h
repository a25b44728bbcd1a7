#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/plan.h"
#include "util/date.h"
#include "util/duration.h"

// Small hand-built plans: each test states only the fields it is about.
namespace fixtures {

inline util::Date day(int year, unsigned month, unsigned d) { return util::make_date(year, month, d); }

inline model::Workout workout(std::uint32_t period, std::uint32_t block,
                              model::WorkoutType type = model::WorkoutType::Run) {
    model::Workout w;
    w.m_period_number = period;
    w.m_block_number = block;
    w.m_type = type;
    return w;
}

inline model::Workout dated(model::Workout w, std::optional<util::Date> date,
                            model::SessionSlot slot = model::SessionSlot::Any,
                            model::WorkoutKind kind = model::WorkoutKind::Regular) {
    w.m_planned_date = date;
    w.m_session_slot = slot;
    w.m_kind = kind;
    return w;
}

inline model::Activity planned(std::uint32_t reps, std::uint64_t distance, std::int64_t minutes) {
    model::Activity a;
    a.m_num_reps = reps;
    a.m_distance = distance;
    a.m_duration = util::Duration::from_minutes(minutes);
    return a;
}

inline model::Activity done(model::Activity a, std::uint32_t reps, std::uint64_t distance, std::int64_t minutes) {
    a.m_num_reps_completed = reps;
    a.m_distance_covered = distance;
    a.m_time_needed = util::Duration::from_minutes(minutes);
    return a;
}

inline model::Workout with_activities(model::Workout w, std::vector<model::Activity> activities) {
    w.m_activities = std::move(activities);
    return w;
}

inline model::Competition competition(const char* name, util::Date date) {
    model::Competition c;
    c.m_name = name;
    c.m_date = date;
    return c;
}

inline model::Plan plan(std::vector<model::Workout> workouts, util::Date start = day(2025, 1, 6),
                        util::Date end = day(2025, 3, 30)) {
    model::Plan p;
    p.m_name = "Test";
    p.m_start = start;
    p.m_end = end;
    for (auto& w : workouts) p.m_workouts.emplace_back(std::move(w));
    return p;
}

}  // namespace fixtures
