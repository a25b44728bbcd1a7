#pragma once

#include "model/plan.h"
#include "support/plan_generator.h"

// The plan whose file tests/io/golden/plan.json holds, byte for byte: plain
// workouts and every text a writer can get wrong (escapes, control
// characters, non-ASCII, invalid UTF-8), extreme numbers and durations.
inline model::Plan golden_plan() {
    model::Plan plan = support::make_large_plan(40, 3);
    plan.m_name = "Spring \"A\" \\ / \x01\x1f\x7f\b\f\n\r\t Läufe ✓ 𝄞";
    plan.m_notes = "bad \xff \xc3 \xe2\x82 \xed\xa0\x80 \xf4\x90\x80\x80 \xc0\xaf end\xe2\x82";
    plan.m_workouts[0].edit().m_activities[0].m_duration = *util::Duration::from_parts(-5, 250);
    plan.m_workouts[0].edit().m_activities[0].m_distance = UINT64_MAX;
    plan.m_workouts[0].edit().m_activities[0].m_target_pace = util::Duration::min();
    plan.m_workouts[0].edit().m_activities[0].m_time_needed = util::Duration::max();
    plan.m_workouts[1].edit().m_planned_date.reset();
    plan.m_workouts[1].edit().m_garmin_fit_file = "2025-01-07 run \"tempo\".fit";
    plan.m_workouts[1].edit().m_avg_heart_rate = UINT32_MAX;
    plan.m_workouts[2].edit().m_notes = std::string("nul \0 inside", 12);
    plan.m_workouts[3].edit().m_planned_date = util::make_date(999, 3, 4);
    plan.m_workouts[3].edit().m_activities.clear();
    plan.m_competitions.push_back({"Empty race", util::make_date(-44, 3, 15), model::CompetitionImportance::High, {}});
    plan.m_competitions.back().m_disciplines.push_back({model::WorkoutType::Bicycle, std::nullopt});
    plan.m_competitions.back().m_disciplines.push_back({model::WorkoutType::RowErg, 0});
    return plan;
}
