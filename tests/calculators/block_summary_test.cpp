#include "calculators/block_summary.h"

#include <gtest/gtest.h>

#include <limits>

#include "calculators/plan_filter.h"
#include "plan_fixtures.h"

namespace calculators {
namespace {

using fixtures::done;
using fixtures::planned;
using fixtures::with_activities;
using fixtures::workout;
using model::WorkoutType;
using util::Duration;

TEST(build_block_summaries, a_run_and_a_strength_session) {
    const model::Plan plan = fixtures::plan({
        with_activities(workout(1, 1), {planned(3, 1000, 15)}),
        with_activities(workout(1, 1, WorkoutType::Strength), {planned(1, 0, 45)}),
    });
    const auto rows = build_block_summaries(plan);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].workouts, 2u);
    EXPECT_EQ(rows[0].total_time, Duration::from_minutes(60));
    EXPECT_EQ(rows[0].sport_distances(), "Running: 3000 m, Strength: 45:00");
    EXPECT_EQ(format_sport_volumes(group_workouts_by_period_and_block(plan, PlanFilter{}).at(1).at(1)), "Run: 3000 m");
}

TEST(build_block_summaries, rows_come_in_key_order_with_a_distance_once_a_sport_occurs) {
    const model::Plan plan = fixtures::plan({
        with_activities(workout(2, 1, WorkoutType::Swim), {planned(4, 100, 10)}),
        workout(1, 3),
        with_activities(workout(1, 3, WorkoutType::Bicycle), {planned(1, 40000, 80)}),
        with_activities(workout(1, 3, WorkoutType::RowErg), {planned(1, 2000, 9)}),
        with_activities(workout(1, 3, WorkoutType::Hiit), {planned(1, 0, 20), planned(1, 0, 40)}),
        with_activities(workout(1, 3, WorkoutType::Mobility), {planned(1, 0, 15)}),
    });
    const auto rows = build_block_summaries(plan);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].period, 1u);
    EXPECT_EQ(rows[0].block, 3u);
    EXPECT_EQ(rows[0].workouts, 5u);
    EXPECT_EQ(rows[0].run_distance, 0u);
    EXPECT_EQ(rows[0].swim_distance, std::nullopt);
    // Other sports in declaration order; exactly one hour has an hour field.
    EXPECT_EQ(rows[0].sport_distances(),
              "Running: 0 m, Biking: 40000 m, Mobility: 15:00, HIIT: 01:00:00, Row Erg: 09:00");
    EXPECT_EQ(rows[1].sport_distances(), "Swimming: 400 m");
    EXPECT_EQ(BlockSummaryRow{}.sport_distances(), "");
}

TEST(build_block_summaries, completed_and_not_completed_split_the_workouts) {
    const model::Plan plan = fixtures::plan({
        // Completed with different values than planned.
        with_activities(workout(1, 1), {done(planned(4, 1000, 20), 3, 900, 14)}),
        // Half done: counts as not completed, with its planned values.
        with_activities(workout(1, 1), {done(planned(1, 5000, 25), 1, 5000, 24), planned(1, 2000, 10)}),
        // Only workout of its block, not completed.
        with_activities(workout(1, 2), {planned(1, 8000, 40)}),
        // Without activities a workout is never completed.
        workout(1, 3, WorkoutType::Strength),
    });
    const auto completed = build_completed_block_summaries(plan);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].workouts, 1u);
    EXPECT_EQ(completed[0].run_distance, 2700u);
    EXPECT_EQ(completed[0].total_time, Duration::from_minutes(14));

    const auto open = build_not_completed_block_summaries(plan);
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[0].workouts, 1u);
    EXPECT_EQ(open[0].run_distance, 7000u);
    EXPECT_EQ(open[0].total_time, Duration::from_minutes(35));
    EXPECT_EQ(open[1].run_distance, 8000u);
    EXPECT_EQ(open[2].sport_distances(), "Strength: 00:00");

    const auto all = build_block_summaries(plan);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].run_distance, 11000u);
    EXPECT_TRUE(build_block_summaries(fixtures::plan({})).empty());
}

TEST(build_block_summaries, gathers_a_block_whose_workouts_are_spread_over_the_plan) {
    const model::Plan plan = fixtures::plan({
        with_activities(workout(1, 1), {planned(1, 1000, 5)}),
        with_activities(workout(1, 2), {planned(1, 2000, 10)}),
        with_activities(workout(1, 1, WorkoutType::Hiit), {planned(1, 0, 20)}),
        with_activities(workout(1, 1), {planned(1, 3000, 15)}),
    });
    const auto rows = build_block_summaries(plan);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].workouts, 3u);
    EXPECT_EQ(rows[0].total_time, Duration::from_minutes(40));
    EXPECT_EQ(rows[0].sport_distances(), "Running: 4000 m, HIIT: 20:00");
    EXPECT_EQ(rows[1].sport_distances(), "Running: 2000 m");
}

TEST(build_block_summaries, huge_values_saturate_instead_of_wrapping) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    model::Activity huge = planned(4'000'000'000u, kMax / 2, 0);
    huge.m_duration = Duration::max();
    const model::Plan plan = fixtures::plan({with_activities(workout(1, 1), {huge, planned(1, 10, 1)}),
                                             with_activities(workout(1, 1), {planned(1, 1000, 5)})});
    const auto rows = build_block_summaries(plan);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].run_distance, kMax);
    EXPECT_EQ(rows[0].total_time, Duration::max());
    SportVolumes volumes;
    for (const auto& w : plan.m_workouts) volumes.add(*w);
    EXPECT_EQ(volumes.run, kMax);
}

TEST(format_sport_volumes, lists_run_bike_and_swim_that_are_not_zero) {
    const model::Plan plan = fixtures::plan({
        with_activities(workout(1, 1, WorkoutType::Swim), {planned(10, 100, 30)}),
        with_activities(workout(1, 1), {planned(1, 10000, 50), planned(6, 400, 12)}),
        with_activities(workout(1, 2, WorkoutType::Bicycle), {planned(1, 30000, 60)}),
        with_activities(workout(1, 2, WorkoutType::Strength), {planned(1, 5000, 30)}),
        with_activities(workout(1, 3), {planned(0, 1000, 5)}),
        workout(1, 4, WorkoutType::SkiErg),
    });
    const auto grouping = group_workouts_by_period_and_block(plan, PlanFilter{});
    const BlockGroups& period = grouping.at(1);
    EXPECT_EQ(format_sport_volumes(period.at(1)), "Run: 12400 m, Swim: 1000 m");
    EXPECT_EQ(format_sport_volumes(period.at(2)), "Bike: 30000 m");
    EXPECT_EQ(format_sport_volumes(period.at(3)), "No run, bike, or swim volume");
    EXPECT_EQ(format_sport_volumes(period.at(4)), "No run, bike, or swim volume");
    EXPECT_EQ(format_sport_volumes(period), "Run: 12400 m, Bike: 30000 m, Swim: 1000 m");
    EXPECT_EQ(format_sport_volumes(std::span<const WorkoutEntry>{}), "No run, bike, or swim volume");
}

}  // namespace
}  // namespace calculators
