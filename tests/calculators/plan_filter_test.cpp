/*
 * Checks when activities and workouts count as completed, and how the plan filter uses this
 * together with type, part and number conditions. An activity is done when it has a covered
 * distance and a positive time or pace, and a workout builds on that test for its activities. The
 * filter answers separately for workouts and for activities, and a default-constructed filter lets
 * everything through, which is also how it is reset.
 */
#include "calculators/plan_filter.h"

#include <gtest/gtest.h>

#include "calculators/completion.h"
#include "plan_fixtures.h"

namespace calculators {
namespace {

using model::ActivityPart;
using model::WorkoutType;
using util::Duration;

// The part defaults to Main because the completion tests do not depend on it; only the filter
// tests pass another one.
model::Activity activity(std::uint64_t covered, Duration time_needed, Duration pace_achieved,
                         ActivityPart part = ActivityPart::Main) {
    model::Activity a;
    a.m_part = part;
    a.m_distance_covered = covered;
    a.m_time_needed = time_needed;
    a.m_pace_achieved = pace_achieved;
    return a;
}

struct CompletionCase {
    const char* name;
    model::Activity activity;
    bool completed;
};

TEST(is_activity_completed, needs_a_distance_and_a_positive_time_or_pace) {
    // A default Duration is zero, which stands for nothing recorded.
    const Duration zero;
    const Duration five_minutes = Duration::from_minutes(5);
    // Half a second is built from 0 s and 500,000,000 ns. It would be lost if the completion test
    // looked at whole seconds only.
    const Duration half_second = *Duration::from_parts(0, 500'000'000);
    // Distance is required in every case, while time and pace can stand in for each other.
    // Negative values count as missing, so a test for non-zero would be wrong.
    const CompletionCase cases[] = {
        {"distance and time", activity(5000, Duration::from_minutes(25), zero), true},
        {"distance and pace only", activity(5000, zero, five_minutes), true},
        {"a fraction of a second counts", activity(1, half_second, zero), true},
        {"time without distance", activity(0, Duration::from_minutes(25), five_minutes), false},
        {"distance without time or pace", activity(5000, zero, zero), false},
        {"negative time and pace", activity(5000, Duration::from_seconds(-1), Duration::from_seconds(-300)), false},
        {"nothing", activity(0, zero, zero), false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_activity_completed(c.activity), c.completed) << c.name;
}

// A single open activity next to a finished one is enough to keep the workout from being
// completed.
TEST(is_workout_completed, needs_activities_that_are_all_done) {
    const model::Activity finished = activity(1000, Duration::from_minutes(5), {});
    const model::Activity open = activity(0, {}, {});
    EXPECT_FALSE(is_workout_completed(fixtures::workout(1, 1)));
    EXPECT_TRUE(is_workout_completed(fixtures::with_activities(fixtures::workout(1, 1), {finished, finished})));
    EXPECT_FALSE(is_workout_completed(fixtures::with_activities(fixtures::workout(1, 1), {finished, open})));
}

TEST(PlanFilter, the_default_shows_every_workout_and_activity) {
    const PlanFilter filter;
    for (const WorkoutType type : model::all_values<WorkoutType>())
        EXPECT_TRUE(filter.selects_workout(fixtures::workout(7, 3, type)));
    // Goes through each part twice, with an open and a finished activity, so that the default is
    // shown to ignore the done state as well.
    for (const ActivityPart part : model::all_values<ActivityPart>()) {
        EXPECT_TRUE(filter.selects_activity(activity(0, {}, {}, part)));
        EXPECT_TRUE(filter.selects_activity(activity(1000, Duration::from_minutes(5), {}, part)));
    }
}

TEST(PlanFilter, selects_activities_by_part_and_done_state) {
    const model::Activity done_main = activity(1000, Duration::from_minutes(5), {}, ActivityPart::Main);
    // It has a time but no covered distance, so it counts as not done.
    const model::Activity open_main = activity(0, Duration::from_minutes(5), {}, ActivityPart::Main);
    const model::Activity done_rest = activity(1000, Duration::from_minutes(5), {}, ActivityPart::Rest);

    PlanFilter filter;
    filter.done_state = ActivityDoneFilter::Done;
    EXPECT_TRUE(filter.selects_activity(done_main));
    EXPECT_FALSE(filter.selects_activity(open_main));
    filter.done_state = ActivityDoneFilter::NotDone;
    EXPECT_FALSE(filter.selects_activity(done_main));
    EXPECT_TRUE(filter.selects_activity(open_main));

    filter.done_state = ActivityDoneFilter::All;
    filter.activity_parts.set(ActivityPart::Rest, false);
    EXPECT_TRUE(filter.selects_activity(done_main));
    EXPECT_FALSE(filter.selects_activity(done_rest));
    // An empty set of parts selects nothing; it does not mean that the part is left out of the
    // test.
    filter.activity_parts = {};
    EXPECT_FALSE(filter.selects_activity(done_main));
    // The activity conditions never hide the workout itself.
    EXPECT_TRUE(filter.selects_workout(fixtures::with_activities(fixtures::workout(1, 1), {done_main})));
}

TEST(PlanFilter, resetting_restores_every_type_and_part) {
    PlanFilter filter;
    // Types are removed with set(type, false) and parts with erase, so both ways of emptying a set
    // are used before the reset.
    for (const WorkoutType type : model::all_values<WorkoutType>()) filter.workout_types.set(type, false);
    for (const ActivityPart part : model::all_values<ActivityPart>()) filter.activity_parts.erase(part);
    filter.period = NumberFilter::only(2);
    filter.done_state = ActivityDoneFilter::NotDone;
    EXPECT_TRUE(filter.workout_types.empty());
    EXPECT_FALSE(filter.selects_workout(fixtures::workout(2, 1)));

    // Assigning a fresh filter restores all conditions at once, including the number and done
    // state changed above.
    filter = PlanFilter{};
    EXPECT_EQ(filter.workout_types, EnumSet<WorkoutType>::all());
    // The parts are listed by name here, so the check does not rest on the same all() that the
    // types are compared with.
    EXPECT_EQ(filter.activity_parts, (EnumSet<ActivityPart>{ActivityPart::Warmup, ActivityPart::Main,
                                                            ActivityPart::Cooldown, ActivityPart::Rest}));
    EXPECT_EQ(filter.period, NumberFilter::all());
    EXPECT_EQ(filter.done_state, ActivityDoneFilter::All);
}

TEST(NumberFilter, matches_and_names_its_choice) {
    // Showing all is a state of its own and not a special number: 0 can be chosen like any other
    // value and then matches only 0.
    EXPECT_TRUE(NumberFilter::all().matches(0));
    EXPECT_TRUE(NumberFilter::all().matches(4'000'000'000u));
    EXPECT_TRUE(NumberFilter::only(0).matches(0));
    EXPECT_FALSE(NumberFilter::only(0).matches(1));
    EXPECT_EQ(NumberFilter::all().display_text(), "All");
    EXPECT_EQ(NumberFilter::only(12).display_text(), "12");
    // The largest 32-bit value must print as a number, neither as "All" nor as a negative one.
    EXPECT_EQ(NumberFilter::only(4'294'967'295u).display_text(), "4294967295");
    EXPECT_EQ(model::display_text(ActivityDoneFilter::NotDone), "Not Done");
}

}  // namespace
}  // namespace calculators
