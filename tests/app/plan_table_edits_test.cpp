/*
 * Sends the plan table's edit messages and checks what they do to the plan, the undo history and
 * the table's view state. The fixture loads two workouts, the first without activities and the
 * second with one. Messages name a workout by index and, where needed, an activity within it.
 * Number texts that can't be read leave the stored value alone, and an index that doesn't exist
 * changes nothing. Collapsed rows and open pickers are kept outside the plan.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

using namespace testing_app;

namespace {

model::Plan plan_with_activities() {
    model::Plan plan = small_plan("Base");
    model::Workout second;
    second.m_goal = model::WorkoutGoal::Endurance;
    second.m_avg_heart_rate = 140;
    model::Activity run;
    run.m_distance = 1000;
    run.m_num_reps = 3;
    // Not zero, so a refused edit can be told from one that stores 0.
    run.m_distance_covered = 950;
    second.m_activities = {run};
    plan.m_workouts.emplace_back(second);
    return plan;
}

class PlanTableEdits : public ::testing::Test {
protected:
    FakePlatform fake;
    app::App app = started_app(fake.make());

    void SetUp() override { app.set_loaded_plan(plan_with_activities(), "plan.json"); }
    const model::Workout& workout(std::size_t i) const { return *app.plan.current->m_workouts[i]; }
    const model::Activity& activity() const { return workout(1).m_activities[0]; }
};

TEST_F(PlanTableEdits, heartRateTextIsTrimmedClearedOrRefused) {
    struct Case {
        std::string text;
        std::optional<std::uint32_t> stored;
    };
    // The cases share one app, so a refused text must leave the result of the case before: "abc"
    // still gives 145. Blank text clears the value. 4294967295 is the largest 32-bit number, and
    // one more is refused, not wrapped to 0.
    const Case cases[] = {
        {" 152 ", 152u},       {"", std::nullopt}, {"145", 145u},        {"abc", 145u},
        {"14 5", 145u},        {"-1", 145u},       {"4294967296", 145u}, {"4294967295", 4294967295u},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) {
        app.update(msg::WorkoutAvgHeartRateChanged{1, c.text});
        EXPECT_EQ(workout(1).m_avg_heart_rate, c.stored) << '"' << c.text << '"';
    }
}

TEST_F(PlanTableEdits, distanceTextMustBeAWholeUnsignedNumber) {
    struct Case {
        std::string text;
        std::uint64_t stored;
    };
    // Each case builds on the one before here too. Unlike the heart rate, this text isn't trimmed,
    // so " 7" is refused, and empty text keeps 1200. The last two cases are the 64-bit maximum and
    // one above it.
    const Case cases[] = {{"1200", 1200},
                          {"12a", 1200},
                          {"", 1200},
                          {"-5", 1200},
                          {" 7", 1200},
                          {"0", 0},
                          {"18446744073709551615", 18446744073709551615u},
                          {"18446744073709551616", 18446744073709551615u}};
    for (const Case& c : cases) {
        app.update(msg::ActivityDistanceCoveredChanged{1, 0, c.text});
        EXPECT_EQ(activity().m_distance_covered, c.stored) << '"' << c.text << '"';
    }
}

TEST_F(PlanTableEdits, completedTimeAndPaceReadTheClockTextsLeniently) {
    app.update(msg::ActivityTimeNeededChanged{1, 0, "1:05:09"});
    // 3600 + 300 + 9 = 3909 s; the pace below is 4 * 60 + 45 = 285 s.
    EXPECT_EQ(activity().m_time_needed, util::Duration::from_seconds(3909));
    app.update(msg::ActivityPaceAchievedChanged{1, 0, "0:04:45"});
    EXPECT_EQ(activity().m_pace_achieved, util::Duration::from_seconds(285));
    app.update(msg::ActivityRepsCompletedChanged{1, 0, 2});
    EXPECT_EQ(activity().m_num_reps_completed, 2u);
}

TEST_F(PlanTableEdits, deleteRemovesTheWorkoutShowsTheToastAndUndoRestoresIt) {
    // Pickers are keyed by workout index. Deleting workout 0 shifts the second one down, so an
    // entry for 1 would no longer fit its row.
    app.plan_table.open_date_pickers[1] = true;
    const app::Task task = app.update(msg::DeleteWorkout{0});
    ASSERT_EQ(app.plan.current->m_workouts.size(), 1u);
    EXPECT_EQ(workout(0).m_avg_heart_rate, 140u);  // the second moved up
    EXPECT_TRUE(app.plan_table.open_date_pickers.empty());
    EXPECT_EQ(app.feedback.toast_text, "Workout deleted. Press Ctrl+Z to undo");
    ASSERT_EQ(task.all<app::effect::SendLater>().size(), 1u);
    EXPECT_TRUE(app.has_unsaved_changes());

    app.update(msg::Undo{});
    ASSERT_EQ(app.plan.current->m_workouts.size(), 2u);
    EXPECT_EQ(workout(0).m_notes, "easy");
    // Undo leads back to the plan as loaded, so nothing is left to save.
    EXPECT_FALSE(app.has_unsaved_changes());
}

TEST_F(PlanTableEdits, indicesOutOfRangeOrNoPlanChangeNothing) {
    const model::Plan before = *app.plan.current;
    // Index 2 is the first past the end. The pairs 1, 1 and 0, 0 name an existing workout but an
    // activity it doesn't have.
    const app::Message messages[] = {
        msg::WorkoutNotesChanged{2, "x"},
        msg::WorkoutAvgHeartRateChanged{2, "150"},
        msg::ActivityRepsCompletedChanged{1, 1, 3},
        msg::ActivityTimeNeededChanged{0, 0, "1:00:00"},
        msg::ActivityDistanceCoveredChanged{1, 5, "10"},
        msg::ActivityPaceAchievedChanged{7, 0, "4:00"},
        msg::DeleteWorkout{2},
        msg::SubmitWorkoutDate{2, util::make_date(2025, 2, 1)},
        msg::WorkoutSessionSlotChanged{2, model::SessionSlot::Am},
        msg::ShowWorkoutDatePicker{2},
    };
    for (const auto& message : messages) app.update(message);
    EXPECT_EQ(*app.plan.current, before);
    EXPECT_TRUE(app.history.undo.empty());
    // The refused delete must not announce itself either.
    EXPECT_FALSE(app.feedback.toast_text);
    EXPECT_TRUE(app.plan_table.open_date_pickers.empty());

    app.close_plan();
    for (const auto& message : messages) app.update(message);
    // Sent only now because it names a period and block, not an index that could be out of range.
    app.update(msg::BlockStatusChanged{1, 1, model::BlockStatus::Taper});
    EXPECT_FALSE(app.plan.current);
}

TEST_F(PlanTableEdits, typingNotesIsOneUndoStepPerWorkout) {
    // Edits to one workout's notes merge, and switching to another workout begins a new step, so
    // six messages give two steps.
    for (const char* text : {"h", "hi", "hil", "hill"}) app.update(msg::WorkoutNotesChanged{1, text});
    for (const char* text : {"a", "ab"}) app.update(msg::WorkoutNotesChanged{0, text});
    EXPECT_EQ(app.history.undo.size(), 2u);
    app.update(msg::Undo{});
    EXPECT_EQ(workout(0).m_notes, "easy");
    EXPECT_EQ(workout(1).m_notes, "hill");
    app.update(msg::Undo{});
    EXPECT_EQ(workout(1).m_notes, "");
}

TEST_F(PlanTableEdits, datePickerSetsTheDateAndSlotNeedsADate) {
    // Workout 0 has no date yet, so the slot is refused.
    app.update(msg::WorkoutSessionSlotChanged{0, model::SessionSlot::Pm});
    EXPECT_EQ(workout(0).m_session_slot, model::SessionSlot::Any);

    app.update(msg::ShowWorkoutDatePicker{0});
    EXPECT_TRUE(app.plan_table.open_date_pickers.at(0));
    app.update(msg::SubmitWorkoutDate{0, util::make_date(2025, 1, 8)});
    EXPECT_EQ(workout(0).m_planned_date, util::make_date(2025, 1, 8));
    // Closing removes the entry instead of storing false, hence contains and not at.
    EXPECT_FALSE(app.plan_table.open_date_pickers.contains(0));
    app.update(msg::WorkoutSessionSlotChanged{0, model::SessionSlot::Pm});
    EXPECT_EQ(workout(0).m_session_slot, model::SessionSlot::Pm);

    app.update(msg::ShowWorkoutDatePicker{0});
    app.update(msg::CancelWorkoutDatePicker{0});
    EXPECT_FALSE(app.plan_table.open_date_pickers.contains(0));
}

TEST_F(PlanTableEdits, collapsedSetsAndBlockStatus) {
    app.update(msg::PeriodCollapsedChanged{2, true});
    // Blocks are kept by period and block number together.
    app.update(msg::BlockCollapsedChanged{1, 3, true});
    EXPECT_EQ(app.plan_table.collapsed_periods, (std::set<std::uint32_t>{2}));
    EXPECT_TRUE(app.plan_table.collapsed_blocks.contains({1, 3}));
    app.update(msg::PeriodCollapsedChanged{2, false});
    EXPECT_TRUE(app.plan_table.collapsed_periods.empty());
    EXPECT_FALSE(app.has_unsaved_changes());  // view state is not part of the plan

    app.update(msg::BlockStatusChanged{1, 1, model::BlockStatus::Deload});
    ASSERT_EQ(app.plan.current->m_block_metadata.size(), 1u);
    EXPECT_EQ(app.plan.current->m_block_metadata[0].m_status, model::BlockStatus::Deload);
    // One step in all, so the collapse messages above added none.
    EXPECT_EQ(app.history.undo.size(), 1u);
}

}  // namespace
