/*
 * Checks the calculation that resets activity times in a plan to repetitions times distance times
 * pace. The helpers build planned and completed activities and wrap them in a plan, which
 * fix_activity_times changes in place while it returns one count for planned durations and one for
 * completed times. The tests look at the new values, at both counts, at a second run that must
 * find nothing to do, and at which workouts a copied plan still shares.
 */
#include "calculators/fix_activity_times.h"

#include <gtest/gtest.h>

namespace {

using calculators::FixedActivityTimes;

util::Duration secs(std::int64_t s) { return util::Duration::from_seconds(s); }

// Distance is in metres and pace in seconds per kilometre: 5 repetitions of 1000 m at 300 s give 5
// * 1 * 300 = 1500 s.
model::Activity planned(std::uint32_t reps, std::uint64_t distance, std::int64_t pace, util::Duration duration) {
    model::Activity a;
    a.m_num_reps = reps;
    a.m_distance = distance;
    a.m_target_pace = secs(pace);
    a.m_duration = duration;
    return a;
}

// Takes the pace as a Duration, not as a count of seconds, so that a case can pass a fraction such
// as 359.9 s.
model::Activity completed(std::uint32_t reps, std::uint64_t distance, util::Duration pace, util::Duration time) {
    model::Activity a;
    a.m_num_reps_completed = reps;
    a.m_distance_covered = distance;
    a.m_pace_achieved = pace;
    a.m_time_needed = time;
    return a;
}

model::Plan plan_of(std::vector<std::vector<model::Activity>> workouts) {
    model::Plan plan;
    for (auto& activities : workouts) {
        model::Workout w;
        w.m_activities = std::move(activities);
        plan.m_workouts.emplace_back(std::move(w));
    }
    return plan;
}

TEST(FixActivityTimes, SetsTimesToRepsTimesDistanceTimesPaceAndCountsChanges) {
    model::Plan plan = plan_of({
        {planned(5, 1000, 300, secs(1200)),                                     // 1500 s: fixed
         planned(5, 1000, 300, secs(1500)),                                     // already right
         planned(5, 1000, 300, util::Duration::from_seconds_f64(1500.5)),       // a fraction counts
         planned(5, 1000, 0, secs(99)),                                         // no target pace
         planned(0, 1000, 300, secs(99)),                                       // no reps
         planned(3, 0, 300, secs(99))},                                         // no distance
        {completed(6, 400, secs(250), secs(610)),                               // 600 s: fixed
         completed(1, 2003, util::Duration::from_seconds_f64(359.9), secs(1)),  // whole seconds of pace: 719 s
         completed(6, 400, secs(0), secs(610))},                                // no pace achieved
    });
    const FixedActivityTimes fixed = calculators::fix_activity_times(plan);
    // The first count comes from the 1200 s and 1500.5 s rows, the second from the 610 s and 1 s
    // rows. Rows with a factor of zero keep their time and are not counted.
    EXPECT_EQ(fixed, (FixedActivityTimes{2, 2}));
    const auto& first = plan.m_workouts[0]->m_activities;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(first[i].m_duration, secs(1500)) << i;
    for (std::size_t i = 3; i < 6; ++i) EXPECT_EQ(first[i].m_duration, secs(99)) << i;
    const auto& second = plan.m_workouts[1]->m_activities;
    EXPECT_EQ(second[0].m_time_needed, secs(600));
    // 2003 m at 359 s/km is 719.077 s, cut to 719; the unrounded pace of 359.9 s would have given
    // 720.
    EXPECT_EQ(second[1].m_time_needed, secs(719));
    EXPECT_EQ(second[2].m_time_needed, secs(610));

    // Planned values do not move the completed ones and the other way round.
    EXPECT_EQ(second[0].m_duration, util::Duration::zero());
    EXPECT_EQ(calculators::fix_activity_times(plan), (FixedActivityTimes{0, 0}));
}

TEST(FixActivityTimes, LeavesUnchangedWorkoutsSharedWithEarlierCopies) {
    model::Plan plan = plan_of({{planned(5, 1000, 300, secs(1500))}, {planned(5, 1000, 300, secs(1))}});
    // The copy shares its workouts with the plan until one is written to, so an unneeded write to
    // the first workout would show up as lost sharing.
    const model::Plan before = plan;
    calculators::fix_activity_times(plan);
    EXPECT_TRUE(plan.m_workouts[0].shares_with(before.m_workouts[0]));
    EXPECT_FALSE(plan.m_workouts[1].shares_with(before.m_workouts[1]));
    EXPECT_EQ(before.m_workouts[1]->m_activities[0].m_duration, secs(1));
}

TEST(FixActivityTimes, AbsurdValuesSaturateToWholeSeconds) {
    // The product is about 2.6e29 s, far beyond a 64-bit count of seconds, so the result has to
    // stop at the largest whole second instead of wrapping round.
    model::Plan plan = plan_of({{planned(4'000'000'000u, 18'000'000'000'000'000'000u, 3600, secs(1))}});
    EXPECT_EQ(calculators::fix_activity_times(plan), (FixedActivityTimes{1, 0}));
    const util::Duration fixed = plan.m_workouts[0]->m_activities[0].m_duration;
    EXPECT_EQ(fixed, secs(util::Duration::max().whole_seconds()));
    // The capped value must come out the same again, or each run would report a change.
    EXPECT_EQ(calculators::fix_activity_times(plan), (FixedActivityTimes{0, 0}));
}

}  // namespace
