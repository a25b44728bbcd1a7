#include "calculators/blocks.h"

#include <gtest/gtest.h>

#include <limits>

#include "calculators/plan_filter.h"
#include "plan_fixtures.h"

namespace calculators {
namespace {

using fixtures::dated;
using fixtures::day;
using fixtures::workout;
using model::SessionSlot;
using model::WorkoutKind;
using model::WorkoutType;

TEST(blocks, a_plan_without_workouts_has_no_structure) {
    model::Plan plan = fixtures::plan({});
    plan.m_competitions.push_back(fixtures::competition("Race", day(2025, 1, 10)));
    plan.set_block_status(1, 1, model::BlockStatus::Taper);
    EXPECT_TRUE(compute_block_start_dates(plan, 7).empty());
    EXPECT_TRUE(group_workouts_by_period_and_block(plan, PlanFilter{}).empty());
    EXPECT_TRUE(competition_block_neighbors(plan, 7).empty());
    EXPECT_TRUE(plan_order(plan).empty());
}

TEST(compute_block_start_dates, dates_blocks_by_position_not_by_number) {
    const model::Plan plan =
        fixtures::plan({workout(2, 1), workout(1, 1), workout(1, 3), workout(1, 1), workout(1, 5)});
    const BlockStartDates expected{
        {{1, 1}, day(2025, 1, 6)},
        {{1, 3}, day(2025, 1, 13)},
        {{1, 5}, day(2025, 1, 20)},
        {{2, 1}, day(2025, 1, 27)},
    };
    EXPECT_EQ(compute_block_start_dates(plan, 7), expected);
    EXPECT_EQ(compute_block_start_dates(plan, 10).at({2, 1}), day(2025, 2, 5));
}

TEST(compute_block_start_dates, keys_compare_as_unsigned_numbers) {
    const model::Plan plan = fixtures::plan({workout(1, 4'000'000'000u), workout(1, 2), workout(0, 9)});
    const auto dates = compute_block_start_dates(plan, 1);
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates.at({0, 9}), day(2025, 1, 6));
    EXPECT_EQ(dates.at({1, 2}), day(2025, 1, 7));
    EXPECT_EQ(dates.at({1, 4'000'000'000u}), day(2025, 1, 8));
}

TEST(compute_block_start_dates, zero_days_per_block_counts_as_one_day) {
    const model::Plan plan =
        fixtures::plan({workout(1, 1), workout(1, 2), workout(1, 3)}, day(2025, 1, 6), day(2025, 1, 31));
    const auto dates = compute_block_start_dates(plan, 0);
    EXPECT_EQ(dates.at({1, 2}), day(2025, 1, 7));
    EXPECT_EQ(dates.at({1, 3}), day(2025, 1, 8));
    EXPECT_EQ(block_span(dates, {1, 1}, plan.m_end), (BlockSpan{day(2025, 1, 6), day(2025, 1, 6)}));
}

TEST(compute_block_start_dates, stays_inside_the_calendar) {
    const util::Date last_day = util::max_date();
    const model::Plan late =
        fixtures::plan({workout(1, 1), workout(1, 2), workout(1, 3)}, day(32767, 12, 25), last_day);
    const auto dates = compute_block_start_dates(late, 7);
    EXPECT_EQ(dates.at({1, 1}), day(32767, 12, 25));
    EXPECT_EQ(dates.at({1, 2}), last_day);
    EXPECT_EQ(dates.at({1, 3}), last_day);
    const auto spans = compute_block_spans(dates, late.m_end);
    EXPECT_EQ(spans.at({1, 1}), (BlockSpan{day(32767, 12, 25), day(32767, 12, 30)}));
    EXPECT_EQ(spans.at({1, 3}).last, last_day);

    // The largest block length with a far-off position must not overflow.
    const model::Plan early = fixtures::plan({workout(1, 1), workout(1, 2)}, util::min_date(), last_day);
    const auto wide = compute_block_start_dates(early, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(wide.at({1, 1}), util::min_date());
    EXPECT_EQ(wide.at({1, 2}), last_day);
}

TEST(block_span, runs_to_the_next_block_and_the_last_to_the_plan_end) {
    const model::Plan plan = fixtures::plan({workout(1, 1), workout(1, 2), workout(2, 1)});
    const auto dates = compute_block_start_dates(plan, 7);
    const auto spans = compute_block_spans(dates, day(2025, 1, 21));
    EXPECT_EQ(spans.at({1, 1}), (BlockSpan{day(2025, 1, 6), day(2025, 1, 12)}));
    EXPECT_EQ(spans.at({1, 2}), (BlockSpan{day(2025, 1, 13), day(2025, 1, 19)}));
    EXPECT_EQ(spans.at({2, 1}), (BlockSpan{day(2025, 1, 20), day(2025, 1, 21)}));
    EXPECT_EQ(block_span(dates, {2, 1}, day(2025, 3, 1)), (BlockSpan{day(2025, 1, 20), day(2025, 3, 1)}));
    // A plan end before the last block's start gives a span that contains no day.
    const auto inverted = block_span(dates, {2, 1}, day(2025, 1, 15));
    ASSERT_TRUE(inverted);
    EXPECT_FALSE(inverted->contains(day(2025, 1, 20)));
    EXPECT_EQ(block_span(dates, {1, 3}, plan.m_end), std::nullopt);
}

TEST(block_status, takes_the_first_record_of_a_block) {
    model::Plan plan = fixtures::plan({workout(1, 1)});
    plan.m_block_metadata = {
        {1, 2, model::BlockStatus::Taper}, {1, 2, model::BlockStatus::Deload}, {2, 1, model::BlockStatus::Deload}};
    EXPECT_EQ(block_status(plan, {1, 2}), model::BlockStatus::Taper);
    EXPECT_EQ(block_status(plan, {2, 1}), model::BlockStatus::Deload);
    EXPECT_EQ(block_status(plan, {1, 1}), model::BlockStatus::Normal);
    EXPECT_EQ(block_status(plan, {2, 2}), model::BlockStatus::Normal);
}

// Plan list order is deliberately scrambled; the expected order is by index.
TEST(plan_order, sorts_by_block_then_date_slot_and_kind_keeping_plan_order_on_ties) {
    const util::Date monday = day(2025, 1, 6);
    const model::Plan plan = fixtures::plan({
        dated(workout(1, 2), monday),                                           // 0
        dated(workout(1, 1), std::nullopt),                                     // 1
        dated(workout(1, 1), day(2025, 1, 7), SessionSlot::Pm),                 // 2
        dated(workout(1, 1), day(2025, 1, 7), SessionSlot::Am),                 // 3
        dated(workout(1, 1), monday, SessionSlot::Any, WorkoutKind::Optional),  // 4
        dated(workout(1, 1), monday, SessionSlot::Any, WorkoutKind::Focus),     // 5
        dated(workout(1, 1), monday, SessionSlot::Any, WorkoutKind::X),         // 6
        dated(workout(1, 1), std::nullopt, SessionSlot::Am),                    // 7
        dated(workout(0, 7), day(2026, 1, 1)),                                  // 8
    });
    const std::vector<std::size_t> expected{8, 5, 6, 4, 3, 2, 7, 1, 0};
    EXPECT_EQ(plan_order(plan), expected);

    const auto grouping = group_workouts_by_period_and_block(plan, PlanFilter{});
    std::vector<std::size_t> grouped;
    for (const auto& [period, blocks] : grouping)
        for (const auto& [block, entries] : blocks)
            for (const WorkoutEntry& entry : entries) {
                EXPECT_EQ(entry.workout, &*plan.m_workouts[entry.index]);
                grouped.push_back(entry.index);
            }
    EXPECT_EQ(grouped, expected);
}

TEST(workout_order_key, ignores_the_date_of_undated_workouts_and_every_kind_but_optional) {
    EXPECT_EQ(
        workout_order_key(dated(workout(1, 1), std::nullopt, SessionSlot::Pm, WorkoutKind::Focus)),
        workout_order_key(dated(workout(3, 9, WorkoutType::Swim), std::nullopt, SessionSlot::Pm, WorkoutKind::X)));
    EXPECT_LT(workout_order_key(dated(workout(1, 1), day(2030, 1, 1))), workout_order_key(workout(1, 1)));
}

struct FilterCase {
    const char* name;
    PlanFilter filter;
    std::vector<BlockKey> blocks;
};

TEST(group_workouts_by_period_and_block, keeps_only_the_workouts_the_filter_selects) {
    const model::Plan plan = fixtures::plan({workout(1, 1), workout(1, 2, WorkoutType::Swim), workout(2, 1),
                                             workout(2, 2), workout(3, 1, WorkoutType::Strength), workout(3, 2)});
    PlanFilter no_types;
    no_types.workout_types = {};
    PlanFilter period_3;
    period_3.period = NumberFilter::only(3);
    PlanFilter block_2;
    block_2.block = NumberFilter::only(2);
    PlanFilter period_2_block_1;
    period_2_block_1.period = NumberFilter::only(2);
    period_2_block_1.block = NumberFilter::only(1);
    PlanFilter missing_block = period_2_block_1;
    missing_block.block = NumberFilter::only(7);
    PlanFilter runs_in_period_3 = period_3;
    runs_in_period_3.workout_types = {WorkoutType::Run};

    const FilterCase cases[] = {
        {"default", PlanFilter{}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
        {"no types", no_types, {}},
        {"period 3", period_3, {{3, 1}, {3, 2}}},
        {"block 2 of every period", block_2, {{1, 2}, {2, 2}, {3, 2}}},
        {"period 2 block 1", period_2_block_1, {{2, 1}}},
        {"block not in period", missing_block, {}},
        {"runs of period 3", runs_in_period_3, {{3, 2}}},
    };
    for (const auto& c : cases) {
        std::vector<BlockKey> blocks;
        for (const auto& [period, groups] : group_workouts_by_period_and_block(plan, c.filter))
            for (const auto& [block, entries] : groups) {
                EXPECT_FALSE(entries.empty()) << c.name;
                blocks.push_back({period, block});
            }
        EXPECT_EQ(blocks, c.blocks) << c.name;
    }
}

TEST(workouts_in_block, lists_one_block_and_runs_are_grouped_per_block) {
    const model::Plan plan = fixtures::plan({workout(1, 2), workout(2, 1), workout(1, 2, WorkoutType::Swim),
                                             workout(2, 1, WorkoutType::Bicycle), workout(1, 2)});
    const auto block = workouts_in_block(plan.m_workouts, 1, 2);
    ASSERT_EQ(block.size(), 3u);
    EXPECT_EQ(block[0], &*plan.m_workouts[0]);
    EXPECT_EQ(block[1], &*plan.m_workouts[2]);
    EXPECT_EQ(block[2], &*plan.m_workouts[4]);
    EXPECT_TRUE(workouts_in_block(plan.m_workouts, 2, 2).empty());

    const auto runs = group_run_workouts_by_block(plan.m_workouts);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs.at({1, 2}), (std::vector<const model::Workout*>{&*plan.m_workouts[0], &*plan.m_workouts[4]}));
    EXPECT_EQ(runs.at({2, 1}), std::vector<const model::Workout*>{&*plan.m_workouts[1]});
    EXPECT_TRUE(group_run_workouts_by_block({}).empty());
}

TEST(competition_block_neighbors, finds_the_blocks_around_each_competition) {
    model::Plan plan = fixtures::plan({workout(1, 1), workout(1, 2), workout(2, 1)});
    // Blocks start 2025-01-06, 01-13 and 01-20 with 7-day blocks.
    plan.m_competitions = {
        fixtures::competition("Before the plan", day(2025, 1, 5)),
        fixtures::competition("First day", day(2025, 1, 6)),
        fixtures::competition("Middle", day(2025, 1, 19)),
        fixtures::competition("Last block", day(2025, 1, 20)),
        fixtures::competition("Long after the end", day(2027, 1, 1)),
    };
    const std::vector<CompetitionNeighbors> expected{
        {1, {1, 1}, std::nullopt, BlockKey{1, 2}},
        {2, {1, 2}, BlockKey{1, 1}, BlockKey{2, 1}},
        {3, {2, 1}, BlockKey{1, 2}, std::nullopt},
        {4, {2, 1}, BlockKey{1, 2}, std::nullopt},
    };
    EXPECT_EQ(competition_block_neighbors(plan, 7), expected);

    // With one-day blocks the middle competition lies after every block start.
    EXPECT_EQ(competition_block_neighbors(plan, 1)[1], (CompetitionNeighbors{2, {2, 1}, BlockKey{1, 2}, std::nullopt}));
}

TEST(competition_block_neighbors, a_single_block_has_no_neighbours) {
    model::Plan plan = fixtures::plan({workout(4, 4)});
    plan.m_competitions = {fixtures::competition("Race", day(2025, 1, 8))};
    EXPECT_EQ(competition_block_neighbors(plan, 7),
              (std::vector<CompetitionNeighbors>{{0, {4, 4}, std::nullopt, std::nullopt}}));
}

}  // namespace
}  // namespace calculators
