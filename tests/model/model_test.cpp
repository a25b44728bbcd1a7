/*
 * Checks the rules the plan model keeps by itself and the texts it builds for display. Block
 * status records, workout and competition summaries, date labels and enumeration spellings are
 * each tested on small objects built in place. The last test covers how copied plans share their
 * workouts until one is edited.
 */
#include <gtest/gtest.h>

#include "model/plan.h"

namespace {

using model::BlockStatus;

TEST(Plan, SetBlockStatusKeepsOneRecordPerBlockAndNoNormalOnes) {
    model::Plan plan;
    // Normal is the state of a block without a record, so setting it on an unknown block stores
    // nothing.
    plan.set_block_status(1, 2, BlockStatus::Normal);
    EXPECT_TRUE(plan.m_block_metadata.empty());
    plan.set_block_status(1, 1, BlockStatus::Deload);
    plan.set_block_status(1, 2, BlockStatus::Taper);
    EXPECT_EQ(plan.m_block_metadata.back(), (model::BlockMetadata{1, 2, BlockStatus::Taper}));
    // Setting a status again overwrites the record for block 1, 2, so the count stays at two.
    plan.set_block_status(1, 2, BlockStatus::Deload);
    ASSERT_EQ(plan.m_block_metadata.size(), 2u);
    EXPECT_EQ(plan.m_block_metadata.back().m_status, BlockStatus::Deload);
    plan.set_block_status(1, 1, BlockStatus::Normal);
    // Going back to Normal removes the record for block 1, 1 and leaves the other untouched.
    EXPECT_EQ(plan.m_block_metadata, (std::vector<model::BlockMetadata>{{1, 2, BlockStatus::Deload}}));
}

TEST(Workout, PrintSummary) {
    model::Workout workout;
    workout.m_goal = model::WorkoutGoal::Easy;
    workout.m_type = model::WorkoutType::Run;
    EXPECT_EQ(workout.print_summary(), "Easy Run");

    model::Activity steady;
    steady.m_num_reps = 1;
    steady.m_distance = 5000;
    steady.m_duration = util::Duration::from_minutes(25);
    model::Activity reps;
    reps.m_num_reps = 4;
    reps.m_distance = 400;
    reps.m_duration = *util::Duration::from_parts(8 * 60 + 59, 999'999'999);
    workout.m_activities = {steady, reps};
    // Distance is multiplied by repetitions but duration is not: 5000 + 4 × 400 = 6600 m, or 6.6
    // km, while 25 min plus 8 min 59.999999999 s gives 33 min. The nanosecond short of 9 min shows
    // that minutes are cut off, not rounded, since rounding would give 34.
    EXPECT_EQ(workout.print_summary(), "Easy Run (2 activities, 6.6 km, 33 min)");

    workout.m_activities = {steady};
    workout.m_activities[0].m_distance = 10000;
    workout.m_type = model::WorkoutType::SkiErg;
    // A whole number of kilometres prints without decimals, and "activities" stays plural even for
    // one.
    EXPECT_EQ(workout.print_summary(), "Easy Ski Erg (1 activities, 10 km, 25 min)");
}

TEST(Workout, PlannedDateLabel) {
    model::Workout workout;
    EXPECT_FALSE(workout.planned_date_label());
    workout.m_planned_date = util::make_date(2025, 3, 4);
    EXPECT_EQ(workout.planned_date_label(), "2025-03-04");
    workout.m_session_slot = model::SessionSlot::Am;
    EXPECT_EQ(workout.planned_date_label(), "2025-03-04 AM");
}

TEST(Competition, DisciplinesSummary) {
    model::Competition race;
    EXPECT_EQ(race.disciplines_summary(), "");
    // Swim has no distance, so only its name appears in the summary.
    race.m_disciplines = {
        {model::WorkoutType::Run, 10000}, {model::WorkoutType::Bicycle, 40000}, {model::WorkoutType::Swim, {}}};
    EXPECT_EQ(race.disciplines_summary(), "Run 10000 m / Bicycle 40000 m / Swim");
}

TEST(Enumerations, SpellingsAndDisplayTexts) {
    EXPECT_EQ(model::to_json_spelling(model::WorkoutType::SkiErg), "SkiErg");
    EXPECT_EQ(model::display_text(model::WorkoutType::Hiit), "HIIT");
    // "HIGH" is accepted as a spelling of Max. Matching is case-sensitive, so "high" gives
    // nullopt.
    EXPECT_EQ(model::parse_json_spelling<model::ActivityIntensity>("HIGH"), model::ActivityIntensity::Max);
    EXPECT_EQ(model::parse_json_spelling<model::ActivityIntensity>("high"), std::nullopt);
    EXPECT_EQ(model::all_values<model::SessionSlot>().size(), 3u);
}

TEST(WorkoutBox, CopiesShareUntilOneIsEdited) {
    model::Plan plan;
    plan.m_workouts.emplace_back(model::Workout{});
    model::Plan snapshot = plan;
    EXPECT_TRUE(snapshot.m_workouts[0].shares_with(plan.m_workouts[0]));
    // Calling edit() must separate this workout from the snapshot before the change, or the
    // snapshot would change too.
    plan.m_workouts[0].edit().m_notes = "changed";
    EXPECT_FALSE(snapshot.m_workouts[0].shares_with(plan.m_workouts[0]));
    EXPECT_EQ(snapshot.m_workouts[0]->m_notes, "");
    EXPECT_NE(snapshot, plan);
    plan.m_workouts[0].edit().m_notes = "";
    // Equality goes by content: the two workouts were separated by the edit, yet compare equal
    // once the notes match again.
    EXPECT_EQ(snapshot, plan);
}

}  // namespace
