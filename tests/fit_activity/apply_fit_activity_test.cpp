/*
 * Pins how the laps or the totals of a recorded activity are written onto the activities of a
 * workout, and the sentence that describes which of the two happens. With as many laps as
 * activities, each activity takes its own lap; otherwise one activity takes the totals. The call
 * under test sorts and fills the workout in place, so the tests build the expected state
 * separately. They compare whole objects, which also catches a planned field that got lost on the
 * way.
 */
#include "fit_activity/apply_fit_activity.h"

#include <gtest/gtest.h>

namespace {

using fit_activity::FitFillResult;
using fit_activity::FitActivitySummary;
using fit_activity::FitLap;
using model::ActivityPart;

util::Duration secs(std::int64_t s) { return util::Duration::from_seconds(s); }

// The planned distance, duration and pace are the same for every part, so activities differ only
// in part, repetitions and notes. No result field is set here; completed() adds those.
model::Activity part(ActivityPart p, std::uint32_t reps = 1, std::string notes = {}) {
    model::Activity a;
    a.m_part = p;
    a.m_num_reps = reps;
    a.m_distance = 1000;
    a.m_duration = secs(300);
    a.m_target_pace = secs(300);
    a.m_notes = std::move(notes);
    return a;
}

// Takes the activity by value, so the plan passed in can be reused afterwards. The covered
// distance is that of one repetition, not the total, and the pace is in seconds per kilometre.
model::Activity completed(model::Activity a, std::uint32_t reps, std::uint64_t covered, std::int64_t time,
                          std::int64_t pace) {
    a.m_num_reps_completed = reps;
    a.m_distance_covered = covered;
    a.m_time_needed = secs(time);
    a.m_pace_achieved = secs(pace);
    return a;
}

model::Workout workout(model::WorkoutGoal goal, std::vector<model::Activity> activities) {
    model::Workout w;
    w.m_goal = goal;
    w.m_activities = std::move(activities);
    return w;
}

// The default totals are deliberately not the sums of kThreeLaps (5903 m and 1861 s), so a fill
// from the totals cannot pass for a fill from the laps.
FitActivitySummary summary(std::vector<FitLap> laps, std::uint64_t metres = 10024, std::int64_t seconds = 3133,
                           std::optional<std::uint32_t> heart_rate = 151) {
    FitActivitySummary s;
    s.laps = std::move(laps);
    s.distance = metres;
    s.duration = secs(seconds);
    s.avg_heart_rate = heart_rate;
    return s;
}

const std::vector<FitLap> kThreeLaps = {{140, 2003, secs(720)}, {160, 2400, secs(600)}, {130, 1500, secs(541)}};

TEST(ApplyFitActivity, OneLapPerActivityFillsEachFromItsOwnLapInPartOrder) {
    // Stored cool-down first: the fill puts warm-up, main, cool-down in order.
    model::Workout w =
        workout(model::WorkoutGoal::Speed, {part(ActivityPart::Cooldown, 1, "cd"), part(ActivityPart::Warmup, 0, "wu"),
                                            part(ActivityPart::Main, 6, "main")});
    // The call reorders the workout, so the expected activities are looked up by their old
    // positions: 1, 2, 0.
    const model::Workout before = w;
    // The result holds the number of activities filled and whether each one got its own lap.
    EXPECT_EQ(fit_activity::apply_fit_activity_to_workout(w, summary(kThreeLaps)), (FitFillResult{3, true}));

    // Reps 0 count as 1; 2400 m over 6 reps is 400 m each; pace over 2400 m.
    EXPECT_EQ(w.m_activities[0], completed(before.m_activities[1], 1, 2003, 720, 359));
    EXPECT_EQ(w.m_activities[1], completed(before.m_activities[2], 6, 400, 600, 250));
    // 541 s over 1.5 km is 360.67 s per kilometre, rounded up to 361; the warm-up's 720 s over
    // 2.003 km is 359.46, rounded down to 359.
    EXPECT_EQ(w.m_activities[2], completed(before.m_activities[0], 1, 1500, 541, 361));
    // The summary does carry a heart rate of 151, but this is a speed workout with several
    // activities, so it is not taken over.
    EXPECT_EQ(w.m_avg_heart_rate, std::nullopt);
}

TEST(ApplyFitActivity, OtherwiseTheTotalsGoOntoTheFirstMainActivity) {
    const std::vector<FitLap> four_laps = {kThreeLaps[0], kThreeLaps[1], kThreeLaps[2], kThreeLaps[2]};
    const struct {
        const char* name;
        std::vector<model::Activity> activities;
        FitActivitySummary summary;
        std::size_t filled;  // index after reordering
    } cases[] = {
        {"more laps than activities",
         {part(ActivityPart::Cooldown), part(ActivityPart::Main, 6), part(ActivityPart::Warmup)},
         summary(four_laps, 2403, 600),
         1},
        {"no laps, one activity", {part(ActivityPart::Main, 6)}, summary({}, 2403, 600), 0},
        {"no main activity: the first",
         {part(ActivityPart::Rest), part(ActivityPart::Cooldown, 6)},
         summary({}, 2403, 600),
         0},
        {"first of two main activities",
         {part(ActivityPart::Main, 6), part(ActivityPart::Main, 2)},
         summary({kThreeLaps[0]}, 2403, 600),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model::Workout w = workout(model::WorkoutGoal::Speed, c.activities);
        // The sort has to be stable: with two main activities the one stored first must stay first
        // and receive the totals. In the case without a main activity, the cool-down with its 6
        // repetitions moves ahead of the rest, which is why index 0 is expected to report 6.
        std::stable_sort(w.m_activities.begin(), w.m_activities.end(),
                         [](const auto& a, const auto& b) { return a.m_part < b.m_part; });
        // The distance per repetition is cut, not rounded: 2403 / 6 is 400.5 and gives 400. The
        // pace then uses 6 * 400 = 2400 m.
        model::Workout expected = w;
        // 2403 m over 6 reps: 400 m each, 600 s at round(600 / 2.4) = 250 s.
        expected.m_activities[c.filled] = completed(w.m_activities[c.filled], 6, 400, 600, 250);
        EXPECT_EQ(fit_activity::apply_fit_activity_to_workout(w, c.summary), (FitFillResult{1, false}));
        EXPECT_EQ(w, expected);
    }

    // Without activities nothing is written, not even the heart rate, although the goal is
    // endurance and the summary has one.
    model::Workout empty = workout(model::WorkoutGoal::Endurance, {});
    EXPECT_EQ(fit_activity::apply_fit_activity_to_workout(empty, summary({})), (FitFillResult{0, false}));
    EXPECT_EQ(empty, workout(model::WorkoutGoal::Endurance, {}));
}

TEST(ApplyFitActivity, DistanceThatRoundsToNothingGivesPaceZero) {
    model::Workout w = workout(model::WorkoutGoal::Speed, {part(ActivityPart::Main, 10)});
    // 9 m over 10 repetitions is 0 m each, which leaves no distance to divide the 50 s by. The
    // pace becomes 0, while time and repetitions are still recorded.
    fit_activity::apply_fit_activity_to_workout(w, summary({}, 9, 50));
    EXPECT_EQ(w.m_activities[0], completed(part(ActivityPart::Main, 10), 10, 0, 50, 0));
}

TEST(ApplyFitActivity, HeartRateOnlyForASingleActivityEnduranceWorkout) {
    const struct {
        const char* name;
        model::WorkoutGoal goal;
        std::size_t activities;
        std::optional<std::uint32_t> recorded;
        std::optional<std::uint32_t> expected;
    } cases[] = {
        {"endurance, one activity", model::WorkoutGoal::Endurance, 1, 151, 151},
        {"easy", model::WorkoutGoal::Easy, 1, 151, 120},
        {"endurance, two activities", model::WorkoutGoal::Endurance, 2, 151, 120},
        {"nothing recorded keeps the old value", model::WorkoutGoal::Endurance, 1, std::nullopt, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model::Workout w = workout(c.goal, std::vector<model::Activity>(c.activities, part(ActivityPart::Main)));
        // An old value other than the recorded 151 shows whether the field was overwritten or left
        // alone.
        w.m_avg_heart_rate = 120;
        fit_activity::apply_fit_activity_to_workout(w, summary({}, 5000, 1500, c.recorded));
        EXPECT_EQ(w.m_avg_heart_rate, c.expected);
    }
}

TEST(FitFillModeDescription, SaysWhichWayTheFillGoes) {
    const std::vector<model::Activity> three = {part(ActivityPart::Warmup), part(ActivityPart::Main),
                                                part(ActivityPart::Cooldown)};
    const std::vector<FitLap> four_laps = {kThreeLaps[0], kThreeLaps[1], kThreeLaps[2], kThreeLaps[2]};
    EXPECT_EQ(fit_activity::fit_fill_mode_description(three, summary(four_laps, 10024, 3133)),
              "4 recorded laps for 3 activities: the totals (10.02 km, 52:13) are filled onto the Main activity.");
    EXPECT_EQ(fit_activity::fit_fill_mode_description(three, summary(kThreeLaps)),
              "3 recorded laps for 3 activities: each activity is filled from its own lap.");
    // One lap takes the singular, and a full hour switches the time from mm:ss to hh:mm:ss.
    EXPECT_EQ(
        fit_activity::fit_fill_mode_description({part(ActivityPart::Cooldown), part(ActivityPart::Rest)},
                                                summary({kThreeLaps[0]}, 21100, 3600)),
        "1 recorded lap for 2 activities: the totals (21.10 km, 01:00:00) are filled onto the Cooldown activity.");
    EXPECT_EQ(fit_activity::fit_fill_mode_description({part(ActivityPart::Main)}, summary({}, 5000, 1500)),
              "0 recorded laps for 1 activity: the totals (5.00 km, 25:00) are filled onto the Main activity.");
    // The lack of activities is reported ahead of any lap count, even with three laps recorded.
    EXPECT_EQ(fit_activity::fit_fill_mode_description({}, summary(kThreeLaps)),
              "This workout has no activities to fill.");
}

}  // namespace
