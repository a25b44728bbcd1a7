/*
 * Checks which planned workouts are offered for a recorded run and which one is proposed. The
 * helpers build workouts with a day, slot and distance, and propose_workouts returns one proposal
 * per run, in the order of the runs. Candidates and proposals are indices into the workout list as
 * passed in, so skipped workouts still take up a number.
 */
#include "calculators/run_matching.h"

#include <gtest/gtest.h>

namespace {

using calculators::RunProposal;
using calculators::RunToMatch;

const util::Date kDay = util::make_date(2025, 5, 14);
const util::Date kNextDay = util::make_date(2025, 5, 15);

model::WorkoutBox workout(util::Date day, std::uint64_t metres, model::SessionSlot slot = model::SessionSlot::Any,
                          model::WorkoutType type = model::WorkoutType::Run) {
    model::Workout w;
    w.m_type = type;
    w.m_planned_date = day;
    w.m_session_slot = slot;
    model::Activity activity;
    // Splitting the distance over two repetitions makes a match depend on repetitions times
    // distance. The halving is integer division, so metres should be even.
    activity.m_num_reps = 2;
    activity.m_distance = metres / 2;
    w.m_activities = {activity};
    return model::WorkoutBox(w);
}

// Storing a file name is what marks a workout as already taken; the file itself is not needed.
model::WorkoutBox linked(model::WorkoutBox box) {
    box.edit().m_garmin_fit_file = "old.fit";
    return box;
}

TEST(ProposeWorkouts, offersTheDaysOpenRunsAndProposesTheClosestDistance) {
    using enum model::SessionSlot;
    // Candidates are ordered by slot and then by stored position, not by distance. For a run of
    // 9000 m, planned distances of 5000, 12000 and 8000 m are 4000, 3000 and 1000 m off, so index
    // 2 is proposed while the candidates stay 0, 1, 2.
    const struct Case {
        const char* name;
        std::vector<model::WorkoutBox> workouts;
        RunToMatch run;
        RunProposal expected;
    } cases[] = {
        {"the day's only run", {workout(kNextDay, 10000), workout(kDay, 8000)}, {kDay, 12000}, {{1}, 1}},
        {"several: the closest planned distance (reps times distance)",
         {workout(kDay, 5000), workout(kDay, 12000), workout(kDay, 8000)},
         {kDay, 9000},
         {{0, 1, 2}, 2}},
        {"a tie goes to AM before PM before Any",
         {workout(kDay, 6000, Any), workout(kDay, 10000, Pm), workout(kDay, 6000, Am)},
         {kDay, 8000},
         {{2, 1, 0}, 2}},
        {"a tie within one slot goes to the stored first",
         {workout(kDay, 6000, Pm), workout(kDay, 6000, Pm)},
         {kDay, 6000},
         {{0, 1}, 0}},
        {"none that day", {workout(kNextDay, 10000)}, {kDay, 10000}, {}},
        {"a workout that links a file is never offered",
         {linked(workout(kDay, 10000)), workout(kDay, 3000)},
         {kDay, 10000},
         {{1}, 1}},
        {"only RUN workouts are offered",
         {workout(kDay, 10000, Any, model::WorkoutType::Mobility), workout(kDay, 0, Any, model::WorkoutType::Bicycle)},
         {kDay, 10000},
         {}},
        {"a run without a day matches nothing", {workout(kDay, 10000)}, {std::nullopt, 10000}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto proposals = calculators::propose_workouts(c.workouts, std::span(&c.run, 1));
        ASSERT_EQ(proposals.size(), 1u);
        EXPECT_EQ(proposals[0].candidates, c.expected.candidates);
        EXPECT_EQ(proposals[0].proposed, c.expected.proposed);
    }
}

TEST(ProposeWorkouts, unscheduledWorkoutsWaitAndEachRunGetsItsOwnProposal) {
    model::Workout unscheduled;
    std::vector<model::WorkoutBox> workouts{model::WorkoutBox(unscheduled), workout(kDay, 5000),
                                            workout(kNextDay, 7000)};
    // Two runs share kDay and both get workout 1, because a proposal does not reserve its workout.
    // The 99999 m run shows that no distance is too far off to be proposed.
    const std::vector<RunToMatch> runs{{kNextDay, 1}, {kDay, 1}, {kDay, 99999}};
    const auto proposals = calculators::propose_workouts(workouts, runs);
    ASSERT_EQ(proposals.size(), 3u);
    EXPECT_EQ(proposals[0].proposed, 2u);
    EXPECT_EQ(proposals[1].proposed, 1u);
    EXPECT_EQ(proposals[2].proposed, 1u);
}

}  // namespace
