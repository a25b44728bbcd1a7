/*
 * Checks text search in the plan table, the jump to today's block and the jump to a block named in
 * a report. All three end in the same shared state, plan_table.reveal, which names the workout or
 * block to scroll to, and they open collapsed periods or blocks that would hide it. Search results
 * are indexes into the plan's workout list, while their order follows the table, so the two orders
 * differ on purpose in the test plan.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

using namespace testing_app;

namespace {

// The workout gets a single activity that carries activity_notes, so a text can be placed at
// either level to test that both are searched.
model::Workout workout_in(std::uint32_t block, model::WorkoutType type, const std::string& notes,
                          const std::string& activity_notes = {}) {
    model::Workout workout;
    workout.m_period_number = 1;
    workout.m_block_number = block;
    workout.m_type = type;
    workout.m_notes = notes;
    model::Activity activity;
    activity.m_notes = activity_notes;
    workout.m_activities = {activity};
    return workout;
}

class Find : public ::testing::Test {
protected:
    FakePlatform fake;  // today is 2025-03-04
    app::App app = started_app(fake.make());

    void SetUp() override {
        model::Plan plan = small_plan("Base");  // from 2025-01-06, seven-day blocks
        // The tests rely on the indexes given by the order below: 0 is the hill workout of block
        // 2, 1 to 3 are in block 1, and the loop adds one workout to each of blocks 3 to 12. All
        // lie in period 1.
        plan.m_workouts.clear();
        plan.m_workouts.emplace_back(workout_in(2, model::WorkoutType::Run, "Hill repeats"));
        plan.m_workouts.emplace_back(workout_in(1, model::WorkoutType::Run, "easy"));
        plan.m_workouts.emplace_back(workout_in(1, model::WorkoutType::Run, "", "strides up the hills"));
        plan.m_workouts.emplace_back(workout_in(1, model::WorkoutType::Swim, "pool, no hill"));
        for (std::uint32_t block = 3; block <= 12; ++block)
            plan.m_workouts.emplace_back(workout_in(block, model::WorkoutType::Run, "steady"));
        app.set_loaded_plan(plan, "plan.json");
    }

    std::string status() const { return app::find_status(app.find); }
    std::optional<std::size_t> revealed_workout() const {
        // Empty both when nothing is revealed and when a whole block is revealed without a
        // workout.
        return app.plan_table.reveal ? app.plan_table.reveal->workout : std::nullopt;
    }
};

TEST_F(Find, stepsThroughTheShownMatchesInTableOrderAndRevealsEach) {
    app.update(msg::KeyboardShortcut{*app.windows.main, app::ShortcutAction::Find});
    EXPECT_TRUE(app.find.open);
    EXPECT_EQ(app.find.focus_requests, 1u);
    EXPECT_EQ(status(), "");

    app.filter.plan_filter.workout_types.erase(model::WorkoutType::Swim);
    app.plan_table.collapsed_periods.insert(1);
    // Upper case checks that case is ignored. Workouts 0, 2 and 3 contain "hill", 2 in its
    // activity notes; 3 is the swim.
    app.update(msg::FindQueryChanged{"HILL"});
    // Block 1 comes before block 2 in the table; the swim is filtered out.
    EXPECT_EQ(app.find.matches, (std::vector<std::size_t>{2, 0}));
    EXPECT_EQ(status(), "1 of 2");
    EXPECT_EQ(revealed_workout(), 2u);
    EXPECT_TRUE(app.plan_table.collapsed_periods.empty()) << "the match's period opens";

    struct Step {
        app::Message message;
        std::string status;
        std::size_t workout;
    };
    // Stepping wraps round at both ends: next from the second match returns to the first, and
    // previous from the first goes to the second.
    const Step steps[] = {
        {msg::FindNext{}, "2 of 2", 0},
        {msg::FindNext{}, "1 of 2", 2},
        {msg::FindPrevious{}, "2 of 2", 0},
        {msg::KeyboardShortcut{*app.windows.main, app::ShortcutAction::FindNext}, "1 of 2", 2},
    };
    for (const Step& step : steps) {
        // The serial is what tells two requests for the same row apart, so it has to grow even if
        // the target stays the same.
        const std::uint64_t serial = app.plan_table.reveal->serial;
        app.update(step.message);
        EXPECT_EQ(status(), step.status);
        EXPECT_EQ(revealed_workout(), step.workout);
        EXPECT_EQ(app.plan_table.reveal->serial, serial + 1) << "each step scrolls, also to the same row";
    }

    // A step searches again: the current match stays current where it can.
    app.update(msg::WorkoutNotesChanged{0, "flat"});
    app.update(msg::FindNext{});
    EXPECT_EQ(status(), "1 of 1");
    EXPECT_EQ(revealed_workout(), 2u);

    app.update(msg::FindQueryChanged{"zzz"});
    EXPECT_EQ(status(), "No matches");
    EXPECT_FALSE(app.find.current_workout());
    app.update(msg::FindNext{});
    EXPECT_EQ(status(), "No matches");

    app.update(msg::CloseFind{});
    EXPECT_FALSE(app.find.open);
    EXPECT_EQ(app.history.undo.size(), 1u) << "only the notes edit is a step: finding changes nothing";
}

TEST_F(Find, goToTodayOpensAndRevealsTheBlockHoldingToday) {
    app.plan_table.collapsed_blocks.insert({1, 9});
    app.update(msg::KeyboardShortcut{*app.windows.main, app::ShortcutAction::GoToToday});
    ASSERT_TRUE(app.plan_table.reveal);
    // Block 9 runs from 2025-03-03 to 2025-03-09.
    EXPECT_EQ(app.plan_table.reveal->block, (calculators::BlockKey{1, 9}));
    EXPECT_FALSE(app.plan_table.reveal->workout);
    EXPECT_TRUE(app.plan_table.collapsed_blocks.empty());
    EXPECT_FALSE(app.feedback.toast_text);

    model::Plan later = *app.plan.current;
    later.m_start = util::make_date(2025, 6, 2);
    later.m_end = util::make_date(2025, 9, 28);
    // Also checks that the block revealed in the old plan is not carried over: the new plan starts
    // in June, so nothing may be revealed for today.
    app.close_plan();
    app.set_loaded_plan(later, "later.json");
    app.update(msg::GoToToday{});
    EXPECT_FALSE(app.plan_table.reveal);
    EXPECT_EQ(app.feedback.toast_text, "No block of this plan holds today, 2025-03-04.");
}

TEST_F(Find, aBlockNamedInAReportClosesItAndShowsTheBlock) {
    app.update(msg::OpenPlanValidationDialog{});
    // Hides block 3, so the jump has to open the period as well as close the dialog.
    app.plan_table.collapsed_periods.insert(1);
    app.update(msg::ShowBlockInPlan{1, 3});
    EXPECT_FALSE(app.dialog.modal);
    ASSERT_TRUE(app.plan_table.reveal);
    EXPECT_EQ(app.plan_table.reveal->block, (calculators::BlockKey{1, 3}));
    EXPECT_TRUE(app.plan_table.collapsed_periods.empty());
}

}  // namespace
