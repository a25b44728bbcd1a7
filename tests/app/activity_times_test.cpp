#include <gtest/gtest.h>

#include "app_fixture.h"

using namespace testing_app;

namespace {

class FixActivityTimesTest : public ::testing::Test {
protected:
    FakePlatform fake;
    app::App app = started_app(fake.make());

    static model::Plan plan_needing_a_fix() {
        model::Plan plan = small_plan();
        model::Activity intervals;
        intervals.m_num_reps = 5;
        intervals.m_distance = 1000;
        intervals.m_target_pace = util::Duration::from_seconds(300);
        intervals.m_duration = util::Duration::from_minutes(20);
        intervals.m_num_reps_completed = 5;
        intervals.m_distance_covered = 1000;
        intervals.m_pace_achieved = util::Duration::from_seconds(290);
        intervals.m_time_needed = util::Duration::from_seconds(1450);
        plan.m_workouts[0].edit().m_activities = {intervals};
        return plan;
    }
};

TEST_F(FixActivityTimesTest, ReportsTheCountsAndIsOneUndoStep) {
    app.set_loaded_plan(plan_needing_a_fix(), "plan.json");
    app.update(msg::FixActivityTimes{});
    EXPECT_EQ(app.dialog.modal, app::Modal::FixTimeResult);
    EXPECT_EQ(app.activity_times.fix_time_result,
              "Fixed 1 planned and 0 completed activity duration(s) to match reps x distance x pace.");
    EXPECT_EQ(app.plan.current->m_workouts[0]->m_activities[0].m_duration, util::Duration::from_seconds(1500));
    EXPECT_TRUE(app.has_unsaved_changes());

    app.update(msg::CloseModal{});
    EXPECT_EQ(app.dialog.modal, std::nullopt);
    app.update(msg::FixActivityTimes{});
    EXPECT_EQ(app.activity_times.fix_time_result,
              "Fixed 0 planned and 0 completed activity duration(s) to match reps x distance x pace.");
    EXPECT_EQ(app.history.undo.size(), 1u);

    app.update(msg::Undo{});
    EXPECT_EQ(app.plan.current->m_workouts[0]->m_activities[0].m_duration, util::Duration::from_minutes(20));
    EXPECT_FALSE(app.has_unsaved_changes());
}

TEST_F(FixActivityTimesTest, WithoutAPlanSaysSo) {
    app.update(msg::FixActivityTimes{});
    EXPECT_EQ(app.dialog.modal, app::Modal::FixTimeResult);
    EXPECT_EQ(app.activity_times.fix_time_result, "No plan is currently loaded.");
    EXPECT_TRUE(app.history.undo.empty());
}

}  // namespace
