#include "support/plan_generator.h"

#include <cstdint>

namespace support {
namespace {

constexpr std::uint32_t kWorkoutsPerBlock = 5;
constexpr std::uint32_t kBlocksPerPeriod = 8;

model::Activity make_activity(std::size_t workout, std::size_t index, bool completed) {
    model::Activity activity;
    activity.m_part = static_cast<model::ActivityPart>(index % 4);
    activity.m_intensity = static_cast<model::ActivityIntensity>((workout + index) % 3);
    activity.m_num_reps = index % 4 == 1 ? 4 : 1;
    activity.m_distance = 400 + 600 * ((workout * 7 + index) % 10);
    activity.m_target_pace = util::Duration::from_seconds(240 + static_cast<std::int64_t>((workout + index) % 90));
    activity.m_duration = util::Duration::from_seconds(activity.m_target_pace.seconds() * activity.m_num_reps *
                                                       static_cast<std::int64_t>(activity.m_distance) / 1000);
    if (completed) {
        activity.m_num_reps_completed = activity.m_num_reps;
        activity.m_distance_covered = activity.m_distance;
        activity.m_pace_achieved = *util::Duration::from_parts(activity.m_target_pace.seconds() - 3, 250'000'000);
        activity.m_time_needed = activity.m_duration;
    }
    activity.m_notes = index == 1 ? "Strides on the track, \"relaxed\" & smooth" : "";
    return activity;
}

}  // namespace

model::Plan make_large_plan(std::size_t workouts, std::size_t activities_per_workout) {
    model::Plan plan;
    plan.m_name = "Generated plan with " + std::to_string(workouts) + " workouts";
    plan.m_start = util::make_date(2025, 1, 6);
    const std::uint32_t blocks = static_cast<std::uint32_t>((workouts + kWorkoutsPerBlock - 1) / kWorkoutsPerBlock);
    plan.m_end = *util::add_days(plan.m_start, static_cast<std::int64_t>(blocks) * 7 - 1);
    plan.m_notes = "Generated for tests and benchmarks.";
    plan.m_workouts.reserve(workouts);
    for (std::size_t i = 0; i < workouts; ++i) {
        const std::uint32_t block_index = static_cast<std::uint32_t>(i / kWorkoutsPerBlock);
        model::Workout workout;
        workout.m_goal = static_cast<model::WorkoutGoal>(i % 7);
        workout.m_type = i % 5 == 4 ? model::WorkoutType::Strength : model::WorkoutType::Run;
        workout.m_kind = i % 11 == 0 ? model::WorkoutKind::Optional : model::WorkoutKind::Regular;
        workout.m_period_number = block_index / kBlocksPerPeriod + 1;
        workout.m_block_number = block_index % kBlocksPerPeriod + 1;
        workout.m_planned_date = util::add_days(plan.m_start, static_cast<std::int64_t>(block_index) * 7 + (i % 5) + 1);
        workout.m_session_slot = static_cast<model::SessionSlot>(i % 3);
        workout.m_notes = i % 3 == 0 ? "Keep it conversational; hills in the second half." : "";
        const bool completed = i < workouts / 2;
        if (completed) workout.m_avg_heart_rate = 140 + static_cast<std::uint32_t>(i % 30);
        for (std::size_t a = 0; a < activities_per_workout; ++a)
            workout.m_activities.push_back(make_activity(i, a, completed));
        plan.m_workouts.emplace_back(std::move(workout));
    }
    for (std::uint32_t block = 12; block <= blocks; block += 12) {
        model::Competition race;
        race.m_name = "Race after block " + std::to_string(block);
        race.m_date = *util::add_days(plan.m_start, static_cast<std::int64_t>(block) * 7 - 1);
        race.m_importance = static_cast<model::CompetitionImportance>(block / 12 % 3);
        race.m_disciplines.push_back({model::WorkoutType::Run, 21097});
        plan.m_competitions.push_back(race);
        const std::uint32_t index = block - 1;
        plan.set_block_status(index / kBlocksPerPeriod + 1, index % kBlocksPerPeriod + 1, model::BlockStatus::Taper);
    }
    for (std::uint32_t period = 1; period <= (blocks + kBlocksPerPeriod - 1) / kBlocksPerPeriod; ++period)
        plan.set_block_status(period, 4, model::BlockStatus::Deload);
    return plan;
}

}  // namespace support
