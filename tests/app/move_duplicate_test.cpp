/*
 * Runs one set of tests against both the move and the duplicate dialog, which take the same
 * messages with a different type parameter. Each typed test starts with two workouts loaded and
 * the dialog already open. Messages edit a draft of the chosen workout, period, block and date;
 * confirming applies it to the workout itself or to a copy appended at the end. Confirming or
 * cancelling closes the dialog and empties the draft. A plain test at the end checks that the two
 * drafts are separate.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "app/placement/placement.h"
#include "app/workout_dialogs/workout_selection.h"
#include "app_fixture.h"

using app::Modal;
using app::ShortcutAction;
using namespace testing_app;

namespace {

// The two dialogs share their behaviour; each case runs against both.
template <class Dialog>
class Placement : public ::testing::Test {
protected:
    // PlacementOf supplies, per dialog type, the modal to expect and the pointer to its draft
    // member in workout_dialogs.
    static constexpr Modal kModal = app::PlacementOf<Dialog>::modal;
    static constexpr bool kMoves = std::is_same_v<Dialog, app::MoveDialog>;

    FakePlatform fake;
    app::App app = started_app(fake.make());

    void SetUp() override {
        model::Plan plan = small_plan();
        // Fills many fields with distinctive values, so that a field lost on the way shows up when
        // whole workouts are compared.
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
        // Lands at index 1, behind small_plan's own undated workout at 0.
        plan.m_workouts.emplace_back(tempo);
        app.set_loaded_plan(plan, "plan.json");
        app.update(msg::OpenPlacementDialog<Dialog>{});
    }
    const app::WorkoutPlacement& draft() const { return app.workout_dialogs.*app::PlacementOf<Dialog>::draft; }
    const std::vector<model::WorkoutBox>& workouts() const { return app.plan.current->m_workouts; }
    // Labels begin with the position counted from 1, as in "9: Run / Easy / No date" for index 8.
    std::string label(std::size_t index) const { return app::workout_selection_label(index, *workouts()[index]); }
    // Dereferences the main window's id, so the app must have that window before a key is pressed.
    void press(ShortcutAction action) { app.update(msg::KeyboardShortcut{*app.windows.main, action}); }
    // What the dialog changed: the moved workout, or the appended copy.
    const model::Workout& result() const { return kMoves ? *workouts()[1] : *workouts().back(); }
};

class DialogName {
public:
    // GoogleTest calls this for each type, so the suites are reported as Placement/move and
    // Placement/duplicate.
    template <class Dialog>
    static std::string GetName(int) {
        return std::is_same_v<Dialog, app::MoveDialog> ? "move" : "duplicate";
    }
};

using Dialogs = ::testing::Types<app::MoveDialog, app::DuplicateDialog>;
TYPED_TEST_SUITE(Placement, Dialogs, DialogName);

// Typed tests need this-> because the fixture is a dependent base class, whose members plain names
// don't find.
TYPED_TEST(Placement, openingAlwaysStartsEmpty) {
    // Selection, period and picker are changed first, so the reopened draft can equal the default
    // only if it was reset.
    this->app.update(msg::PlacementSelectionChanged<TypeParam>{this->label(1)});
    this->app.update(msg::PlacementPeriodChanged<TypeParam>{7});
    this->app.update(msg::ShowDatePicker<TypeParam>{});
    this->app.update(msg::OpenPlacementDialog<TypeParam>{});
    EXPECT_EQ(this->draft(), app::WorkoutPlacement{});
    EXPECT_EQ(this->app.dialog.modal, this->kModal);
    EXPECT_EQ(this->draft().target_period, 1u);
    EXPECT_EQ(this->draft().target_block, 1u);
}

TYPED_TEST(Placement, choosingPrefillsTheDestinationAndConfirmingAtOnceKeepsIt) {
    const model::Workout before = *this->workouts()[1];
    // Opened beforehand to show that choosing a workout closes the picker.
    this->app.update(msg::ShowDatePicker<TypeParam>{});
    this->app.update(msg::PlacementSelectionChanged<TypeParam>{this->label(1)});
    EXPECT_EQ(this->draft().selected_workout, 1u);
    EXPECT_EQ(this->draft().selection_label, this->label(1));
    EXPECT_EQ(this->draft().target_period, 2u);
    EXPECT_EQ(this->draft().target_block, 3u);
    EXPECT_EQ(this->draft().target_date, util::make_date(2025, 1, 22));
    EXPECT_FALSE(this->draft().date_picker_open);

    this->app.update(msg::PlacementSelectionChanged<TypeParam>{this->label(0)});  // undated: no target date
    EXPECT_EQ(this->draft().target_block, 1u);
    EXPECT_FALSE(this->draft().target_date);
    this->app.update(msg::PlacementSelectionChanged<TypeParam>{"Select workout"});  // names no workout
    // The text is kept as sent, while the index reads 0 as it did after the choice before.
    EXPECT_EQ(this->draft().selected_workout, 0u);
    EXPECT_EQ(this->draft().selection_label, "Select workout");

    this->app.update(msg::PlacementSelectionChanged<TypeParam>{this->label(1)});
    // Enter confirms the prefilled draft. A moved workout gets its own values back; a duplicate
    // goes to index 2.
    this->press(ShortcutAction::Enter);
    EXPECT_FALSE(this->app.dialog.modal);
    EXPECT_EQ(this->draft(), app::WorkoutPlacement{});
    EXPECT_EQ(this->result(), before);  // moved in place, or an exact copy at the end
    EXPECT_EQ(this->workouts().size(), this->kMoves ? 2u : 3u);
    EXPECT_EQ(*this->workouts()[1], before);
}

TYPED_TEST(Placement, newDayKeepsTheSlotAndNoDayResetsIt) {
    this->app.update(msg::PlacementSelectionChanged<TypeParam>{this->label(1)});
    this->app.update(msg::PlacementPeriodChanged<TypeParam>{4});
    this->app.update(msg::PlacementBlockChanged<TypeParam>{12});
    this->app.update(msg::ShowDatePicker<TypeParam>{});
    EXPECT_TRUE(this->draft().date_picker_open);
    this->app.update(msg::SubmitDate<TypeParam>{util::make_date(2025, 3, 3)});
    EXPECT_FALSE(this->draft().date_picker_open);
    this->app.update(msg::ConfirmPlacement<TypeParam>{});
    EXPECT_EQ(this->result().m_period_number, 4u);
    EXPECT_EQ(this->result().m_block_number, 12u);
    EXPECT_EQ(this->result().m_planned_date, util::make_date(2025, 3, 3));
    EXPECT_EQ(this->result().m_session_slot, model::SessionSlot::Pm);
    // For the duplicate this compares the copy with the original, which stays at index 1.
    EXPECT_EQ(this->result().m_activities, this->workouts()[1]->m_activities);
    EXPECT_EQ(this->result().m_garmin_fit_file, "2025-01-22-run.fit");

    // In the duplicate's second round index 1 is still the original of 22 January, and the new
    // copy lands at index 3.
    this->app.update(msg::OpenPlacementDialog<TypeParam>{});
    this->app.update(msg::PlacementSelectionChanged<TypeParam>{this->label(1)});
    this->app.update(msg::ShowDatePicker<TypeParam>{});
    this->app.update(msg::ClearDate<TypeParam>{});
    EXPECT_FALSE(this->draft().date_picker_open);
    this->app.update(msg::ConfirmPlacement<TypeParam>{});
    // The prefilled date isn't put back after clearing, and the slot falls from Pm to Any because
    // it has no day to belong to.
    EXPECT_FALSE(this->result().m_planned_date);
    EXPECT_EQ(this->result().m_session_slot, model::SessionSlot::Any);
}

TYPED_TEST(Placement, numbersStayWithinOneToAHundred) {
    // Limits apply as soon as the message arrives, even with no workout chosen: 0 becomes 1 and
    // 101 becomes 100.
    this->app.update(msg::PlacementPeriodChanged<TypeParam>{0});
    EXPECT_EQ(this->draft().target_period, 1u);
    this->app.update(msg::PlacementBlockChanged<TypeParam>{101});
    EXPECT_EQ(this->draft().target_block, 100u);
    this->app.update(msg::PlacementBlockChanged<TypeParam>{55});
    EXPECT_EQ(this->draft().target_block, 55u);
}

TYPED_TEST(Placement, nothingChosenOrGoneOnlyCloses) {
    const model::Plan before = *this->app.plan.current;
    this->press(ShortcutAction::Enter);
    EXPECT_FALSE(this->app.dialog.modal);
    EXPECT_EQ(*this->app.plan.current, before);

    this->app.update(msg::OpenPlacementDialog<TypeParam>{});
    this->app.update(msg::PlacementSelectionChanged<TypeParam>{"9: Run / Easy / No date"});
    // The label's 9 becomes index 8 although the plan has two workouts. With nothing there to
    // prefill from, the period stays 1 and confirming changes nothing.
    EXPECT_EQ(this->draft().selected_workout, 8u);
    EXPECT_EQ(this->draft().target_period, 1u);
    this->app.update(msg::ConfirmPlacement<TypeParam>{});
    EXPECT_EQ(*this->app.plan.current, before);

    this->app.update(msg::OpenPlacementDialog<TypeParam>{});
    this->app.update(msg::PlacementSelectionChanged<TypeParam>{this->label(1)});
    this->app.update(msg::CancelDatePicker<TypeParam>{});
    this->press(ShortcutAction::Escape);
    EXPECT_FALSE(this->app.dialog.modal);
    EXPECT_EQ(this->draft(), app::WorkoutPlacement{});
    EXPECT_EQ(*this->app.plan.current, before);
    // None of the three attempts may leave an undo step, or a later Undo would seem to do nothing.
    EXPECT_TRUE(this->app.history.undo.empty());

    // The messages must also be handled with no plan to look the index up in, and must not create
    // one.
    this->app.close_plan();
    this->app.update(msg::OpenPlacementDialog<TypeParam>{});
    this->app.update(msg::PlacementSelectionChanged<TypeParam>{"1: Run / Easy / No date"});
    this->app.update(msg::ConfirmPlacement<TypeParam>{});
    EXPECT_FALSE(this->app.plan.current);
}

TYPED_TEST(Placement, oneUndoTakesTheChangeBack) {
    const model::Plan before = *this->app.plan.current;
    this->app.update(msg::PlacementSelectionChanged<TypeParam>{this->label(1)});
    this->app.update(msg::PlacementBlockChanged<TypeParam>{9});
    this->app.update(msg::ConfirmPlacement<TypeParam>{});
    // Block 3 became 9, in the moved workout or in the added copy; either way it is one step.
    EXPECT_NE(*this->app.plan.current, before);
    EXPECT_TRUE(this->app.has_unsaved_changes());
    this->press(ShortcutAction::Undo);
    EXPECT_EQ(*this->app.plan.current, before);
    EXPECT_FALSE(this->app.has_unsaved_changes());
}

TEST(PlacementDrafts, eachDialogKeepsItsOwnDraft) {
    FakePlatform fake;
    app::App app = started_app(fake.make());
    app.set_loaded_plan(small_plan(), "plan.json");
    app.update(msg::OpenMoveWorkoutDialog{});
    app.update(msg::MoveWorkoutBlockChanged{5});
    // Only the move dialog is open, yet this message reaches the duplicate's draft and leaves the
    // 5 alone.
    app.update(msg::DuplicateWorkoutBlockChanged{6});
    EXPECT_EQ(app.workout_dialogs.move.target_block, 5u);
    EXPECT_EQ(app.workout_dialogs.duplicate.target_block, 6u);
}

}  // namespace
