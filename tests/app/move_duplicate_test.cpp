#include <gtest/gtest.h>

#include "app/workout_selection.h"
#include "app_fixture.h"

using app::Modal;
using app::ShortcutAction;
using namespace testing_app;

namespace {

// The two dialogs share their behaviour; each case runs against both.
struct Dialog {
    const char* name;
    Modal modal;
    app::WorkoutPlacement app::WorkoutDialogsState::*draft;
    app::Message open, confirm, show_picker, cancel_picker, clear_date;
    std::function<app::Message(std::string)> select;
    std::function<app::Message(std::uint32_t)> period, block;
    std::function<app::Message(util::Date)> submit_date;
};

const Dialog kMove{"move",
                   Modal::MoveWorkout,
                   &app::WorkoutDialogsState::move,
                   msg::OpenMoveWorkoutDialog{},
                   msg::ConfirmMoveWorkout{},
                   msg::ShowMoveWorkoutDatePicker{},
                   msg::CancelMoveWorkoutDatePicker{},
                   msg::ClearMoveWorkoutDate{},
                   [](std::string t) { return app::Message(msg::MoveWorkoutSelectionChanged{std::move(t)}); },
                   [](std::uint32_t v) { return app::Message(msg::MoveWorkoutPeriodChanged{v}); },
                   [](std::uint32_t v) { return app::Message(msg::MoveWorkoutBlockChanged{v}); },
                   [](util::Date d) { return app::Message(msg::SubmitMoveWorkoutDate{d}); }};

const Dialog kDuplicate{"duplicate",
                        Modal::DuplicateWorkout,
                        &app::WorkoutDialogsState::duplicate,
                        msg::OpenDuplicateWorkoutDialog{},
                        msg::ConfirmDuplicateWorkout{},
                        msg::ShowDuplicateWorkoutDatePicker{},
                        msg::CancelDuplicateWorkoutDatePicker{},
                        msg::ClearDuplicateWorkoutDate{},
                        [](std::string t) { return app::Message(msg::DuplicateWorkoutSelectionChanged{std::move(t)}); },
                        [](std::uint32_t v) { return app::Message(msg::DuplicateWorkoutPeriodChanged{v}); },
                        [](std::uint32_t v) { return app::Message(msg::DuplicateWorkoutBlockChanged{v}); },
                        [](util::Date d) { return app::Message(msg::SubmitDuplicateWorkoutDate{d}); }};

class Placement : public ::testing::TestWithParam<const Dialog*> {
protected:
    FakePlatform fake;
    app::App app = started_app(fake.make());
    const Dialog& d = *GetParam();

    void SetUp() override {
        model::Plan plan = small_plan();
        model::Workout tempo;
        tempo.m_goal = model::WorkoutGoal::Speed;
        tempo.m_period_number = 2;
        tempo.m_block_number = 3;
        tempo.m_planned_date = util::make_date(2025, 1, 22);
        tempo.m_session_slot = model::SessionSlot::Pm;
        tempo.m_avg_heart_rate = 151;
        tempo.m_garmin_fit_file = "2025-01-22-run.fit";
        model::Activity main;
        main.m_distance = 6000;
        main.m_distance_covered = 6100;
        main.m_time_needed = util::Duration::from_minutes(27);
        tempo.m_activities = {main};
        plan.m_workouts.emplace_back(tempo);
        app.set_loaded_plan(plan, "plan.json");
        app.update(d.open);
    }
    const app::WorkoutPlacement& draft() const { return app.workout_dialogs.*(d.draft); }
    const std::vector<model::WorkoutBox>& workouts() const { return app.plan.current->m_workouts; }
    std::string label(std::size_t index) const { return app::workout_selection_label(index, *workouts()[index]); }
    void press(ShortcutAction action) { app.update(msg::KeyboardShortcut{*app.windows.main, action}); }
    // What the dialog changed: the moved workout, or the appended copy.
    const model::Workout& result() const { return d.modal == Modal::MoveWorkout ? *workouts()[1] : *workouts().back(); }
};

TEST_P(Placement, openingAlwaysStartsEmpty) {
    app.update(d.select(label(1)));
    app.update(d.period(7));
    app.update(d.show_picker);
    app.update(d.open);
    EXPECT_EQ(draft(), app::WorkoutPlacement{});
    EXPECT_EQ(app.dialog.modal, d.modal);
    EXPECT_EQ(draft().target_period, 1u);
    EXPECT_EQ(draft().target_block, 1u);
}

TEST_P(Placement, choosingPrefillsTheDestinationAndConfirmingAtOnceKeepsIt) {
    const model::Workout before = *workouts()[1];
    app.update(d.show_picker);
    app.update(d.select(label(1)));
    EXPECT_EQ(draft().selected_workout, 1u);
    EXPECT_EQ(draft().selection_label, label(1));
    EXPECT_EQ(draft().target_period, 2u);
    EXPECT_EQ(draft().target_block, 3u);
    EXPECT_EQ(draft().target_date, util::make_date(2025, 1, 22));
    EXPECT_FALSE(draft().date_picker_open);

    app.update(d.select(label(0)));  // undated: no target date
    EXPECT_EQ(draft().target_block, 1u);
    EXPECT_FALSE(draft().target_date);
    app.update(d.select("Select workout"));  // names no workout
    EXPECT_EQ(draft().selected_workout, 0u);
    EXPECT_EQ(draft().selection_label, "Select workout");

    app.update(d.select(label(1)));
    press(ShortcutAction::Enter);
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_EQ(draft(), app::WorkoutPlacement{});
    EXPECT_EQ(result(), before);  // moved in place, or an exact copy at the end
    EXPECT_EQ(workouts().size(), d.modal == Modal::MoveWorkout ? 2u : 3u);
    EXPECT_EQ(*workouts()[1], before);
}

TEST_P(Placement, newDayKeepsTheSlotAndNoDayResetsIt) {
    app.update(d.select(label(1)));
    app.update(d.period(4));
    app.update(d.block(12));
    app.update(d.show_picker);
    EXPECT_TRUE(draft().date_picker_open);
    app.update(d.submit_date(util::make_date(2025, 3, 3)));
    EXPECT_FALSE(draft().date_picker_open);
    app.update(d.confirm);
    EXPECT_EQ(result().m_period_number, 4u);
    EXPECT_EQ(result().m_block_number, 12u);
    EXPECT_EQ(result().m_planned_date, util::make_date(2025, 3, 3));
    EXPECT_EQ(result().m_session_slot, model::SessionSlot::Pm);
    EXPECT_EQ(result().m_activities, workouts()[1]->m_activities);
    EXPECT_EQ(result().m_garmin_fit_file, "2025-01-22-run.fit");

    app.update(d.open);
    app.update(d.select(label(1)));
    app.update(d.show_picker);
    app.update(d.clear_date);
    EXPECT_FALSE(draft().date_picker_open);
    app.update(d.confirm);
    EXPECT_FALSE(result().m_planned_date);
    EXPECT_EQ(result().m_session_slot, model::SessionSlot::Any);
}

TEST_P(Placement, numbersStayWithinOneToAHundred) {
    app.update(d.period(0));
    EXPECT_EQ(draft().target_period, 1u);
    app.update(d.block(101));
    EXPECT_EQ(draft().target_block, 100u);
    app.update(d.block(55));
    EXPECT_EQ(draft().target_block, 55u);
}

TEST_P(Placement, nothingChosenOrGoneOnlyCloses) {
    const model::Plan before = *app.plan.current;
    press(ShortcutAction::Enter);
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_EQ(*app.plan.current, before);

    app.update(d.open);
    app.update(d.select("9: Run / Easy / No date"));
    EXPECT_EQ(draft().selected_workout, 8u);
    EXPECT_EQ(draft().target_period, 1u);
    app.update(d.confirm);
    EXPECT_EQ(*app.plan.current, before);

    app.update(d.open);
    app.update(d.select(label(1)));
    app.update(d.cancel_picker);
    press(ShortcutAction::Escape);
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_EQ(draft(), app::WorkoutPlacement{});
    EXPECT_EQ(*app.plan.current, before);
    EXPECT_TRUE(app.history.undo.empty());

    app.close_plan();
    app.update(d.open);
    app.update(d.select("1: Run / Easy / No date"));
    app.update(d.confirm);
    EXPECT_FALSE(app.plan.current);
}

TEST_P(Placement, oneUndoTakesTheChangeBack) {
    const model::Plan before = *app.plan.current;
    app.update(d.select(label(1)));
    app.update(d.block(9));
    app.update(d.confirm);
    EXPECT_NE(*app.plan.current, before);
    EXPECT_TRUE(app.has_unsaved_changes());
    press(ShortcutAction::Undo);
    EXPECT_EQ(*app.plan.current, before);
    EXPECT_FALSE(app.has_unsaved_changes());
}

INSTANTIATE_TEST_SUITE_P(MoveAndDuplicate, Placement, ::testing::Values(&kMove, &kDuplicate),
                         [](const auto& info) { return std::string(info.param->name); });

TEST(PlacementDrafts, eachDialogKeepsItsOwnDraft) {
    FakePlatform fake;
    app::App app = started_app(fake.make());
    app.set_loaded_plan(small_plan(), "plan.json");
    app.update(msg::OpenMoveWorkoutDialog{});
    app.update(msg::MoveWorkoutBlockChanged{5});
    app.update(msg::DuplicateWorkoutBlockChanged{6});
    EXPECT_EQ(app.workout_dialogs.move.target_block, 5u);
    EXPECT_EQ(app.workout_dialogs.duplicate.target_block, 6u);
}

}  // namespace
