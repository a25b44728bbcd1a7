/*
 * Checks undo and redo by sending edit messages and inspecting both the plan and the stacks in
 * `app.history`. Consecutive edits of one field merge into a single step, another message ends
 * such a run, and a new edit empties the redo stack. A step stores just what changed: `middle`
 * holds the affected workouts and `rest` the plan's other fields. Loading, closing or creating a
 * plan starts with an empty history.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

using namespace testing_app;

namespace {

class HistoryTest : public ::testing::Test {
protected:
    FakePlatform fake;
    app::App app = started_app(fake.make());

    void SetUp() override { app.set_loaded_plan(small_plan("Base"), "plan.json"); }
    // Sends the whole field text for each character, as an input field would: typing "12" on
    // "Base" sends "Base1", then "Base12".
    void type(const std::string& text) {
        std::string name = app.plan.name_text;
        for (char c : text) app.update(msg::PlanNameChanged{name += c});
    }
};

TEST_F(HistoryTest, typingIsOneUndoStep) {
    type("12345");
    EXPECT_EQ(app.plan.current->m_name, "Base12345");
    EXPECT_EQ(app.history.undo.size(), 1u);
    app.update(msg::Undo{});
    EXPECT_EQ(app.plan.current->m_name, "Base");
    EXPECT_EQ(app.plan.name_text, "Base");
    // Undoing back to the loaded plan also clears the unsaved mark.
    EXPECT_FALSE(app.has_unsaved_changes());
}

// Typing on in one field keeps the step of its first keystroke; whatever
// the run changed, one undo restores the plan as it was before it.
TEST_F(HistoryTest, mergedTypingUndoesToThePlanBeforeTheRun) {
    model::Plan plan = small_plan("Base");
    // Makes five workouts, so the edited one at index 2 has unchanged neighbours on both sides.
    for (int i = 0; i < 4; ++i) plan.m_workouts.emplace_back(*plan.m_workouts[0]);
    app.set_loaded_plan(plan, "plan.json");
    const model::Plan original = *app.plan.current;
    // The first run edits a workout, the third the plan itself. The second ends with the original
    // notes, so before and after are equal and yet one step is kept.
    const std::vector<std::vector<app::Message>> runs = {
        {msg::WorkoutNotesChanged{2, "t"}, msg::WorkoutNotesChanged{2, "te"}, msg::WorkoutNotesChanged{2, "tem"}},
        {msg::WorkoutNotesChanged{2, "x"}, msg::WorkoutNotesChanged{2, original.m_workouts[2]->m_notes}},
        {msg::PlanNameChanged{"B"}, msg::PlanNameChanged{"Bo"}, msg::PlanNameChanged{"Bob"}},
    };
    for (const auto& run : runs) {
        for (const app::Message& message : run) app.update(message);
        EXPECT_EQ(app.history.undo.size(), 1u);
        app.update(msg::Undo{});
        EXPECT_EQ(*app.plan.current, original);
        app.update(msg::Redo{});
        app.update(msg::Undo{});
        EXPECT_EQ(*app.plan.current, original);
        // Empties the stacks so that the next run again counts exactly one step.
        app.history.reset();
    }
}

TEST_F(HistoryTest, anyOtherMessageEndsAMergeRun) {
    type("abcde");
    // Opening and closing a dialog changes nothing in the plan but still ends the run, so "f"
    // becomes a step of its own.
    app.update(msg::OpenSummaryDialog{});
    app.update(msg::CloseModal{});
    type("f");
    EXPECT_EQ(app.history.undo.size(), 2u);
    app.update(msg::Undo{});
    EXPECT_EQ(app.plan.current->m_name, "Baseabcde");
}

TEST_F(HistoryTest, undoAndRedoRoundTripAndNewChangeClearsRedo) {
    app.update(msg::SubmitPlanStartDate{util::make_date(2025, 1, 13)});
    app.update(msg::SubmitPlanEndDate{util::make_date(2025, 5, 4)});
    // Planted by hand to show that undo closes open date pickers, whose dates may no longer fit
    // the plan.
    app.plan_table.open_date_pickers[0] = true;

    app.update(msg::Undo{});
    EXPECT_EQ(app.plan.current->m_end, util::make_date(2025, 4, 27));
    EXPECT_TRUE(app.plan_table.open_date_pickers.empty());
    app.update(msg::Redo{});
    EXPECT_EQ(app.plan.current->m_end, util::make_date(2025, 5, 4));

    app.update(msg::Undo{});
    app.update(msg::PlanNameChanged{"Other"});
    EXPECT_TRUE(app.history.redo.empty());
    // The redo stack is empty after the new edit, so the end date stays at the undone value.
    app.update(msg::Redo{});
    EXPECT_EQ(app.plan.current->m_end, util::make_date(2025, 4, 27));
}

TEST_F(HistoryTest, keepsOnlyTheLastHundredSteps) {
    // Sets 101 different start dates, from 2 January on. Each makes its own step, one more than is
    // kept, so the step leading back to the original date falls out and 100 undos stop at 2
    // January.
    for (unsigned day = 0; day < 101; ++day)
        app.update(msg::SubmitPlanStartDate{*util::add_days(util::make_date(2025, 1, 1), day + 1)});
    EXPECT_EQ(app.history.undo.size(), app::kMaxUndoSteps);
    for (int i = 0; i < 100; ++i) app.update(msg::Undo{});
    // The first change can no longer be undone.
    EXPECT_EQ(app.plan.current->m_start, util::make_date(2025, 1, 2));
    app.update(msg::Undo{});
    EXPECT_EQ(app.plan.current->m_start, util::make_date(2025, 1, 2));
}

TEST_F(HistoryTest, stepsKeepOnlyTheWorkoutsThatChanged) {
    model::Plan plan = small_plan("Base");
    for (int i = 0; i < 9; ++i) plan.m_workouts.emplace_back(*plan.m_workouts[0]);
    app.set_loaded_plan(plan, "plan.json");
    const model::Plan original = *app.plan.current;

    app.update(msg::PlanNameChanged{"Renamed"});
    app.update(msg::WorkoutNotesChanged{4, "tempo"});
    app.update(msg::DeleteWorkout{7});
    ASSERT_EQ(app.history.undo.size(), 3u);
    // The rename touched no workout: `middle` is empty, and `rest` holds the old plan fields with
    // its workout list left out.
    EXPECT_TRUE(app.history.undo[0].middle.empty());
    ASSERT_TRUE(app.history.undo[0].rest);
    EXPECT_EQ(app.history.undo[0].rest->m_name, "Base");
    EXPECT_TRUE(app.history.undo[0].rest->m_workouts.empty());
    EXPECT_FALSE(app.history.undo[1].rest);  // only a workout changed
    ASSERT_EQ(app.history.undo[1].middle.size(), 1u);
    // Tests for the same shared object, not just equal content: the step keeps the old workout
    // without copying it.
    EXPECT_TRUE(app.history.undo[1].middle[0].shares_with(original.m_workouts[4]));
    EXPECT_EQ(app.history.undo[2].middle.size(), 1u);

    for (int i = 0; i < 3; ++i) app.update(msg::Undo{});
    EXPECT_EQ(*app.plan.current, original);
    // Undo puts the original shared workouts back, so even the edited and the deleted one are the
    // same objects as before.
    for (std::size_t i = 0; i < original.m_workouts.size(); ++i)
        EXPECT_TRUE(app.plan.current->m_workouts[i].shares_with(original.m_workouts[i])) << i;
    for (int i = 0; i < 3; ++i) app.update(msg::Redo{});
    EXPECT_EQ(app.plan.current->m_name, "Renamed");
    // Ten workouts less the one deleted at index 7; index 4 lies before it and has not moved.
    EXPECT_EQ(app.plan.current->m_workouts.size(), 9u);
    EXPECT_EQ(app.plan.current->m_workouts[4]->m_notes, "tempo");
}

TEST_F(HistoryTest, replacingThePlanRecordsNothing) {
    type("x");
    const auto epoch = app.history.epoch;
    app.update(msg::ClosePlan{});  // dirty: asks first
    app.update(msg::DiscardAndContinue{});
    EXPECT_FALSE(app.plan.current);
    // The epoch grows when the plan is replaced, which tells the old history from the new even
    // though both may be empty.
    EXPECT_GT(app.history.epoch, epoch);
    EXPECT_TRUE(app.history.undo.empty());
    app.update(msg::NewPlan{});
    EXPECT_TRUE(app.history.undo.empty());
}

TEST_F(HistoryTest, undoWithoutPlanOrStepsDoesNothing) {
    app.update(msg::Undo{});
    EXPECT_EQ(app.plan.current->m_name, "Base");
    // Closes directly, without the question about unsaved changes, to reach the state with no
    // plan.
    app.close_plan();
    app.update(msg::Undo{});
    app.update(msg::Redo{});
    EXPECT_FALSE(app.plan.current);
}

}  // namespace
