/*
 * Sends the filter messages one after another and reads the result from the app's single plan
 * filter. It also checks that filtering counts neither as a change to the plan nor as an undo
 * step.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

using namespace testing_app;

namespace {

TEST(FilterMessages, EditTheFilterAndResetRestoresEverything) {
    FakePlatform fake;
    app::App app = started_app(fake.make());
    app.set_loaded_plan(small_plan(), std::nullopt);
    // Everything is switched off first, so that Swim, switched on again below, has to be the
    // result of its own message and not a leftover of the initial state.
    for (const auto type : model::all_values<model::WorkoutType>())
        app.update(msg::FilterWorkoutTypeToggled{type, false});
    for (const auto part : model::all_values<model::ActivityPart>())
        app.update(msg::FilterActivityPartToggled{part, false});
    app.update(msg::FilterWorkoutTypeToggled{model::WorkoutType::Swim, true});
    app.update(msg::FilterPeriodChanged{calculators::NumberFilter::only(3)});
    app.update(msg::FilterBlockChanged{calculators::NumberFilter::only(2)});
    app.update(msg::FilterActivityDoneChanged{calculators::ActivityDoneFilter::NotDone});

    const calculators::PlanFilter& filter = app.filter.plan_filter;
    EXPECT_TRUE(filter.workout_types.contains(model::WorkoutType::Swim));
    EXPECT_FALSE(filter.workout_types.contains(model::WorkoutType::Run));
    EXPECT_TRUE(filter.activity_parts.empty());
    EXPECT_EQ(filter.period, calculators::NumberFilter::only(3));
    EXPECT_EQ(filter.block, calculators::NumberFilter::only(2));
    EXPECT_EQ(filter.done_state, calculators::ActivityDoneFilter::NotDone);
    EXPECT_FALSE(app.has_unsaved_changes()) << "the filter is not part of the plan";
    EXPECT_TRUE(app.history.undo.empty());

    app.update(msg::ResetFilter{});
    // Compares with a freshly made filter, so a field that the reset forgets shows up here, such
    // as the period still set to 3.
    EXPECT_EQ(app.filter.plan_filter, calculators::PlanFilter{});
}

}  // namespace
