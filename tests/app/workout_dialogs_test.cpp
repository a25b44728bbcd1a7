#include <tuple>

#include <gtest/gtest.h>

#include "app/workout_dialogs/workout_selection.h"
#include "app_fixture.h"

using app::Modal;
using app::ShortcutAction;
using namespace testing_app;

namespace {

class WorkoutDialogs : public ::testing::Test {
protected:
    FakePlatform fake;
    app::App app = started_app(fake.make());

    void SetUp() override { app.set_loaded_plan(endurance_plan(), "plan.json"); }

    static model::Plan endurance_plan() {
        model::Plan plan = small_plan("Base");
        model::Workout run;
        run.m_goal = model::WorkoutGoal::Endurance;
        run.m_planned_date = util::make_date(2025, 1, 8);
        run.m_session_slot = model::SessionSlot::Pm;
        run.m_avg_heart_rate = 140;
        model::Activity steady;
        steady.m_distance = 8000;
        steady.m_num_reps = 1;
        steady.m_duration = util::Duration::from_minutes(40);
        run.m_activities = {steady};
        plan.m_workouts.emplace_back(run);
        return plan;
    }
    const std::vector<util::Box<model::Workout>>& workouts() const { return app.plan.current->m_workouts; }
    const app::NewWorkoutForm& form() const { return app.workout_dialogs.new_workout; }
    const app::EditWorkoutDraft& edit() const { return app.workout_dialogs.edit; }
};

TEST(WorkoutSelection, labelNamesNumberSportGoalAndDay) {
    model::Workout workout;
    workout.m_goal = model::WorkoutGoal::Endurance;
    EXPECT_EQ(app::workout_selection_label(11, workout), "12: Run / Endurance / No date");
    workout.m_planned_date = util::make_date(2025, 5, 14);
    workout.m_session_slot = model::SessionSlot::Am;
    EXPECT_EQ(app::workout_selection_label(2, workout), "3: Run / Endurance / 2025-05-14 AM");
}

TEST(WorkoutSelection, indexIsTheNumberBeforeTheColonMinusOne) {
    struct Case {
        std::string label;
        std::optional<std::size_t> index;
    };
    const Case cases[] = {
        {"12: Run / Easy / No date", 11u},
        {"1", 0u},
        {"  +7 : x", 6u},
        {"3:4: y", 2u},
        {"0: Run / Easy / No date", {}},
        {"Run / Easy", {}},
        {"", {}},
        {"+", {}},
        {":", {}},
        {"-1: x", {}},
        {"1 2: x", {}},
        {"+ 5: x", {}},
        {"4a: x", {}},
        {"99999999999999999999999: x", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(app::parse_workout_selection_index(c.label), c.index) << c.label;
}

TEST(WorkoutSelection, dateButtonShowsTheDayOrAskForOne) {
    EXPECT_EQ(app::date_button_label(std::nullopt), "Select Date");
    EXPECT_EQ(app::date_button_label(util::make_date(2025, 2, 3)), "2025-02-03");
}

TEST_F(WorkoutDialogs, emptyListAddsOneActivityFromTheNextActivityFields) {
    app.update(msg::OpenNewWorkoutDialog{});
    app.update(msg::NewWorkoutNotesChanged{"long one"});
    app.update(msg::NewPeriodNumberChanged{2});
    app.update(msg::NewBlockNumberChanged{3});
    app.update(msg::NewWorkoutKindChanged{model::WorkoutKind::Focus});
    app.update(msg::AddWorkoutToPlan{});

    ASSERT_EQ(workouts().size(), 3u);
    const model::Workout& added = *workouts().back();
    EXPECT_EQ(added.m_type, model::WorkoutType::Run);
    EXPECT_EQ(added.m_goal, model::WorkoutGoal::Endurance);
    EXPECT_EQ(added.m_kind, model::WorkoutKind::Focus);
    EXPECT_EQ(added.m_period_number, 2u);
    EXPECT_EQ(added.m_block_number, 3u);
    EXPECT_EQ(added.m_notes, "long one");
    EXPECT_FALSE(added.m_planned_date);
    EXPECT_EQ(added.m_session_slot, model::SessionSlot::Any);
    EXPECT_FALSE(added.m_avg_heart_rate);
    ASSERT_EQ(added.m_activities.size(), 1u);
    model::Activity expected;
    expected.m_part = model::ActivityPart::Main;
    expected.m_intensity = model::ActivityIntensity::Max;
    expected.m_duration = util::Duration::from_minutes(60);
    expected.m_distance = 10000;
    expected.m_target_pace = util::Duration::from_seconds(300);
    expected.m_num_reps = 1;
    EXPECT_EQ(added.m_activities[0], expected);

    EXPECT_EQ(app.feedback.toast_text, "Added Run / Endurance to period 2, block 3.");

    // The dialog stays for the next workout, which keeps period and block.
    EXPECT_EQ(app.dialog.modal, Modal::NewWorkout);
    EXPECT_EQ(form().kind, model::WorkoutKind::Regular);
    EXPECT_EQ(form().workout_notes, "");
    EXPECT_EQ(form().period_number, 2u);
    EXPECT_EQ(form().block_number, 3u);
}

TEST_F(WorkoutDialogs, addingAWorkoutIsOneUndoStepAndMarksThePlanChanged) {
    const std::string clean_title = app.title(*app.windows.main);
    app.update(msg::OpenNewWorkoutDialog{});
    app.update(msg::AddNewActivity{});
    app.update(msg::AddNewActivity{});
    EXPECT_TRUE(app.history.undo.empty());
    app.update(msg::AddWorkoutToPlan{});
    EXPECT_EQ(app.history.undo.size(), 1u);
    EXPECT_EQ(workouts().back()->m_activities.size(), 2u);
    EXPECT_EQ(app.title(*app.windows.main), clean_title + " *");

    app.dialog.modal.reset();
    app.update(msg::KeyboardShortcut{*app.windows.main, ShortcutAction::Undo});
    EXPECT_EQ(workouts().size(), 2u);
}

TEST_F(WorkoutDialogs, addingAnActivityResetsItsFieldsButKeepsThePace) {
    app.update(msg::NewActivityPartChanged{model::ActivityPart::Warmup});
    app.update(msg::NewActivityIntensityChanged{model::ActivityIntensity::Easy});
    app.update(msg::NewActivityRepsChanged{4});
    app.update(msg::NewDurationMinutesChanged{"1:30:00"});
    app.update(msg::NewDistanceChanged{""});
    app.update(msg::NewPaceChanged{"4:10"});
    app.update(msg::NewActivityNotesChanged{"hills"});
    app.update(msg::AddNewActivity{});

    ASSERT_EQ(form().activities.size(), 1u);
    const model::Activity& added = form().activities[0];
    EXPECT_EQ(added.m_part, model::ActivityPart::Warmup);
    EXPECT_EQ(added.m_intensity, model::ActivityIntensity::Easy);
    EXPECT_EQ(added.m_num_reps, 4u);
    EXPECT_EQ(added.m_duration, util::Duration::from_minutes(90));
    EXPECT_EQ(added.m_distance, 0u) << "an empty distance is none";
    EXPECT_EQ(added.m_target_pace, util::Duration::from_seconds(250));
    EXPECT_EQ(added.m_notes, "hills");

    EXPECT_EQ(form().part, model::ActivityPart::Main);
    EXPECT_EQ(form().intensity, model::ActivityIntensity::Max);
    EXPECT_EQ(form().sets, 1u);
    EXPECT_EQ(form().duration_text, "60");
    EXPECT_EQ(form().distance_text, "10000");
    EXPECT_EQ(form().pace_text, "4:10");
    EXPECT_EQ(form().activity_notes, "");
}

TEST_F(WorkoutDialogs, fieldsThatDoNotReadAddNothingAndSayWhy) {
    using Error = std::optional<std::string>;
    struct Case {
        std::string distance;
        std::string duration;
        std::string pace;
        Error distance_error, duration_error, pace_error;
    };
    const Error metres = app::kDistanceNotMetres;
    const Error clock = app::kDurationNotClock;
    const Error pace = app::kPaceNotClock;
    const Case cases[] = {
        {"abc", "60", "5:00", metres, {}, {}},       {"18446744073709551616", "60", "5:00", metres, {}, {}},
        {"-5", "60", "5:00", metres, {}, {}},        {"1.5", "60", "5:00", metres, {}, {}},
        {"8000", "99:99:99", "5:00", {}, clock, {}}, {"8000", "abc", "5:00", {}, clock, {}},
        {"8000", "0", "5:00", {}, clock, {}},        {"8000", "-5", "5:00", {}, clock, {}},
        {"8000", "1:2:3:4", "5:00", {}, clock, {}},  {"8000", "60", "xx", {}, {}, pace},
        {"8000", "60", "4:60", {}, {}, pace},        {"8000", "60", "", {}, {}, pace},
        {"x", "y", "z", metres, clock, pace},
    };
    const std::size_t planned = workouts().size();
    for (const Case& c : cases) {
        app.update(msg::NewDistanceChanged{c.distance});
        app.update(msg::NewDurationMinutesChanged{c.duration});
        app.update(msg::NewPaceChanged{c.pace});
        const app::NewWorkoutForm::Errors errors = form().errors();
        EXPECT_EQ(errors.distance, c.distance_error) << c.distance;
        EXPECT_EQ(errors.duration, c.duration_error) << c.duration;
        EXPECT_EQ(errors.pace, c.pace_error) << c.pace;

        const std::uint32_t refusals = form().refusals;
        app.update(msg::AddNewActivity{});
        app.update(msg::AddWorkoutToPlan{});
        EXPECT_TRUE(form().activities.empty());
        EXPECT_EQ(workouts().size(), planned);
        EXPECT_EQ(form().refusals, refusals + 2);
        EXPECT_EQ(form().distance_text, c.distance) << "the typed text stays to be corrected";
    }
    EXPECT_FALSE(app.feedback.toast_text);

    // Readable forms, and an empty distance for a session without one.
    for (const auto& [distance, duration, minutes] :
         {std::tuple{"", "60", 60}, std::tuple{" 8000 ", "1:30:00", 90}, std::tuple{"400", "45:00", 45}}) {
        app.update(msg::NewDistanceChanged{distance});
        app.update(msg::NewDurationMinutesChanged{duration});
        app.update(msg::NewPaceChanged{"4:10"});
        EXPECT_FALSE(form().errors().any()) << distance << " " << duration;
        app.update(msg::AddNewActivity{});
        EXPECT_EQ(form().activities.back().m_duration, util::Duration::from_minutes(minutes));
    }
}

TEST_F(WorkoutDialogs, hiddenPaceFieldStillGivesTheTargetPace) {
    app.update(msg::NewWorkoutTypeChanged{model::WorkoutType::Bicycle});
    app.update(msg::NewPaceChanged{"garbage"});
    app.update(msg::AddNewActivity{});
    EXPECT_EQ(form().activities[0].m_target_pace, util::Duration::from_seconds(300));
}

TEST_F(WorkoutDialogs, removeTakesTheFirstEqualActivityOnly) {
    app.update(msg::AddNewActivity{});
    app.update(msg::NewActivityNotesChanged{"between"});
    app.update(msg::AddNewActivity{});
    app.update(msg::AddNewActivity{});
    const model::Activity same = form().activities[0];
    ASSERT_EQ(form().activities[2], same);

    app.update(msg::RemoveNewActivity{same});
    ASSERT_EQ(form().activities.size(), 2u);
    EXPECT_EQ(form().activities[0].m_notes, "between");
    EXPECT_EQ(form().activities[1], same);

    model::Activity stranger = same;
    stranger.m_distance = 1;
    app.update(msg::RemoveNewActivity{stranger});
    EXPECT_EQ(form().activities.size(), 2u);
}

TEST_F(WorkoutDialogs, formOutlivesClosingAndWorksWithoutPlan) {
    app.close_plan();
    app.update(msg::OpenNewWorkoutDialog{});
    app.update(msg::NewWorkoutNotesChanged{"kept"});
    app.update(msg::AddNewActivity{});
    app.update(msg::AddWorkoutToPlan{});
    EXPECT_FALSE(app.plan.current);
    app.update(msg::CloseModal{});
    EXPECT_EQ(form().workout_notes, "kept");
    EXPECT_EQ(form().activities.size(), 1u);
}

TEST_F(WorkoutDialogs, editRoundTripReplacesTheWorkoutInPlace) {
    app.update(msg::EditWorkout{1});
    EXPECT_EQ(app.dialog.modal, Modal::EditWorkout);
    EXPECT_EQ(edit().selection_label, "2: Run / Endurance / 2025-01-08 PM");
    EXPECT_EQ(edit().heart_rate_text, "140");

    app.update(msg::EditWorkoutTypeChanged{model::WorkoutType::Swim});
    app.update(msg::EditWorkoutKindChanged{model::WorkoutKind::X});
    app.update(msg::EditWorkoutPeriodChanged{4});
    app.update(msg::EditWorkoutBlockChanged{2});
    app.update(msg::EditWorkoutNotesChanged{"trail"});
    app.update(msg::EditActivityPartChanged{0, model::ActivityPart::Cooldown});
    app.update(msg::EditActivityIntensityChanged{0, model::ActivityIntensity::Threshold});
    app.update(msg::EditActivityDurationChanged{0, 3000});
    app.update(msg::EditActivityDistanceChanged{0, 9000});
    app.update(msg::EditActivityRepsChanged{0, 2});
    app.update(msg::EditActivityRepsCompletedChanged{0, 2});
    app.update(msg::EditActivityTargetPaceChanged{0, 330});
    app.update(msg::EditActivityTimeNeededChanged{0, 2990});
    app.update(msg::EditActivityDistanceCoveredChanged{0, 9100});
    app.update(msg::EditActivityPaceAchievedChanged{0, 329});
    app.update(msg::EditActivityNotesChanged{0, "muddy"});
    app.update(msg::EditActivityNotesChanged{5, "no such row"});
    app.update(msg::EditWorkoutAvgHeartRateChanged{" 152 "});
    EXPECT_EQ(workouts()[1]->m_notes, "") << "the plan waits for Save";
    EXPECT_TRUE(app.history.undo.empty());

    app.update(msg::KeyboardShortcut{*app.windows.main, ShortcutAction::Enter});
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_FALSE(edit().workout);
    ASSERT_EQ(workouts().size(), 2u);
    const model::Workout& saved = *workouts()[1];
    EXPECT_EQ(saved.m_type, model::WorkoutType::Swim);
    EXPECT_EQ(saved.m_kind, model::WorkoutKind::X);
    EXPECT_EQ(saved.m_period_number, 4u);
    EXPECT_EQ(saved.m_block_number, 2u);
    EXPECT_EQ(saved.m_notes, "trail");
    EXPECT_EQ(saved.m_avg_heart_rate, 152u);
    const model::Activity& activity = saved.m_activities.at(0);
    EXPECT_EQ(activity.m_part, model::ActivityPart::Cooldown);
    EXPECT_EQ(activity.m_intensity, model::ActivityIntensity::Threshold);
    EXPECT_EQ(activity.m_duration, util::Duration::from_seconds(3000));
    EXPECT_EQ(activity.m_distance, 9000u);
    EXPECT_EQ(activity.m_num_reps, 2u);
    EXPECT_EQ(activity.m_num_reps_completed, 2u);
    EXPECT_EQ(activity.m_target_pace, util::Duration::from_seconds(330));
    EXPECT_EQ(activity.m_time_needed, util::Duration::from_seconds(2990));
    EXPECT_EQ(activity.m_distance_covered, 9100u);
    EXPECT_EQ(activity.m_pace_achieved, util::Duration::from_seconds(329));
    EXPECT_EQ(activity.m_notes, "muddy");
    EXPECT_EQ(app.history.undo.size(), 1u);
}

TEST_F(WorkoutDialogs, heartRateTextDecidesWhatIsSaved) {
    struct Case {
        std::string text;
        std::optional<std::string> error;
        std::optional<std::uint32_t> saved;
    };
    const Case cases[] = {
        {" 152 ", {}, 152u},
        {"", {}, std::nullopt},
        {"   ", {}, std::nullopt},
        {"15x", "Average heart rate must be a whole number.", 140u},
        {"-150", "Average heart rate must be a whole number.", 140u},
        {"+150", "Average heart rate must be a whole number.", 140u},
        {"150.5", "Average heart rate must be a whole number.", 140u},
        {"4294967296", "Average heart rate must be a whole number.", 140u},
        {"4294967295", {}, 4294967295u},
    };
    for (const Case& c : cases) {
        app.update(msg::EditWorkout{1});
        app.update(msg::EditWorkoutAvgHeartRateChanged{c.text});
        app.update(msg::ConfirmEditWorkout{});
        EXPECT_EQ(edit().error, c.error) << '"' << c.text << '"';
        EXPECT_EQ(workouts()[1]->m_avg_heart_rate, c.saved) << '"' << c.text << '"';
        EXPECT_EQ(app.dialog.modal.has_value(), c.error.has_value()) << "an error keeps the dialog open";
        if (c.error) {
            EXPECT_EQ(edit().heart_rate_text, c.text) << "the draft stays as typed";
        }
        app.update(msg::CancelEditWorkout{});
        // Put the stored value back for the next case.
        app.update(msg::EditWorkout{1});
        app.update(msg::EditWorkoutAvgHeartRateChanged{"140"});
        app.update(msg::ConfirmEditWorkout{});
    }
}

TEST_F(WorkoutDialogs, heartRateOnlyStaysOnOneActivityEnduranceWorkouts) {
    app.update(msg::EditWorkout{1});
    app.update(msg::EditWorkoutGoalChanged{model::WorkoutGoal::Speed});
    app.update(msg::EditWorkoutAvgHeartRateChanged{"not even a number"});
    app.update(msg::ConfirmEditWorkout{});
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_FALSE(workouts()[1]->m_avg_heart_rate);
}

TEST_F(WorkoutDialogs, aHeartRateTheDialogNeverShowedSurvivesTheEdit) {
    // A strength session that came with a heart rate from the watch: the
    // dialog has no field for it, so saving a new date must not drop it.
    model::Workout session;
    session.m_goal = model::WorkoutGoal::Strength;
    session.m_avg_heart_rate = 118;
    session.m_activities = {model::Activity{}, model::Activity{}};
    app.update(msg::OpenNewWorkoutDialog{});
    app.plan.current->m_workouts.emplace_back(session);
    const std::size_t index = workouts().size() - 1;
    app.update(msg::EditWorkout{index});
    app.update(msg::SubmitEditWorkoutDate{util::make_date(2025, 1, 9)});
    app.update(msg::ConfirmEditWorkout{});
    EXPECT_EQ(workouts()[index]->m_planned_date, util::make_date(2025, 1, 9));
    EXPECT_EQ(workouts()[index]->m_avg_heart_rate, 118u);
}

TEST_F(WorkoutDialogs, escapeCancelsTheEditWithoutTouchingThePlan) {
    const model::Plan before = *app.plan.current;
    app.update(msg::EditWorkout{1});
    app.update(msg::EditWorkoutNotesChanged{"never saved"});
    app.update(msg::KeyboardShortcut{*app.windows.main, ShortcutAction::Escape});
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_FALSE(edit().workout);
    EXPECT_FALSE(edit().selection_label);
    EXPECT_EQ(*app.plan.current, before);
    EXPECT_TRUE(app.history.undo.empty());
}

TEST_F(WorkoutDialogs, selectingByLabelLoadsACopyAndDiscardsTheOldDraft) {
    app.update(msg::OpenEditWorkoutDialog{});
    EXPECT_EQ(app.dialog.modal, Modal::EditWorkout);
    EXPECT_FALSE(edit().workout);

    app.update(msg::EditWorkoutSelectionChanged{"2: Run / Endurance / 2025-01-08 PM"});
    ASSERT_TRUE(edit().workout);
    EXPECT_EQ(edit().selection_index, 1u);
    app.update(msg::EditWorkoutNotesChanged{"draft"});
    app.update(msg::ShowEditWorkoutDatePicker{});

    app.update(msg::EditWorkoutSelectionChanged{"1: Run / Easy / No date"});
    EXPECT_EQ(edit().workout, *workouts()[0]);
    EXPECT_EQ(edit().heart_rate_text, "");
    EXPECT_FALSE(edit().date_picker_open);

    // An unreadable label keeps the draft; a number past the list drops it.
    app.update(msg::EditWorkoutSelectionChanged{"Select workout"});
    EXPECT_EQ(edit().selection_label, "Select workout");
    EXPECT_EQ(edit().workout, *workouts()[0]);
    app.update(msg::EditWorkoutSelectionChanged{"9: Run / Easy / No date"});
    EXPECT_FALSE(edit().workout);
    app.update(msg::EditWorkoutNotesChanged{"nowhere"});
    app.update(msg::ConfirmEditWorkout{});
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_TRUE(app.history.undo.empty());
}

TEST_F(WorkoutDialogs, editingAnInvalidIndexOpensWithNothingSelected) {
    app.update(msg::EditWorkout{7});
    EXPECT_EQ(app.dialog.modal, Modal::EditWorkout);
    EXPECT_FALSE(edit().selection_index);
    EXPECT_FALSE(edit().workout);
}

TEST_F(WorkoutDialogs, clearingTheDateResetsTheSlotAndSlotsNeedADate) {
    app.update(msg::EditWorkout{1});
    app.update(msg::ShowEditWorkoutDatePicker{});
    app.update(msg::ClearEditWorkoutDate{});
    EXPECT_FALSE(edit().date_picker_open);
    EXPECT_FALSE(edit().workout->m_planned_date);
    EXPECT_EQ(edit().workout->m_session_slot, model::SessionSlot::Any);

    app.update(msg::EditWorkoutSessionSlotChanged{model::SessionSlot::Am});
    EXPECT_EQ(edit().workout->m_session_slot, model::SessionSlot::Any);
    app.update(msg::SubmitEditWorkoutDate{util::make_date(2025, 2, 1)});
    app.update(msg::EditWorkoutSessionSlotChanged{model::SessionSlot::Am});
    EXPECT_EQ(edit().workout->m_planned_date, util::make_date(2025, 2, 1));
    EXPECT_EQ(edit().workout->m_session_slot, model::SessionSlot::Am);
}

TEST_F(WorkoutDialogs, aNewWorkoutTakesItsDateAndSlotAndTheFormKeepsThem) {
    app.update(msg::OpenNewWorkoutDialog{});
    app.update(msg::NewWorkoutSessionSlotChanged{model::SessionSlot::Pm});
    EXPECT_EQ(form().session_slot, model::SessionSlot::Any);  // no date, no slot
    app.update(msg::ShowNewWorkoutDatePicker{});
    EXPECT_TRUE(form().date_picker_open);
    app.update(msg::SubmitNewWorkoutDate{util::make_date(2025, 2, 3)});
    EXPECT_FALSE(form().date_picker_open);
    app.update(msg::NewWorkoutSessionSlotChanged{model::SessionSlot::Pm});
    app.update(msg::AddWorkoutToPlan{});
    EXPECT_EQ(workouts().back()->m_planned_date, util::make_date(2025, 2, 3));
    EXPECT_EQ(workouts().back()->m_session_slot, model::SessionSlot::Pm);
    EXPECT_EQ(form().planned_date, util::make_date(2025, 2, 3));  // for the next one that day

    app.update(msg::ClearNewWorkoutDate{});
    EXPECT_FALSE(form().planned_date);
    EXPECT_EQ(form().session_slot, model::SessionSlot::Any);
    app.update(msg::AddWorkoutToPlan{});
    EXPECT_FALSE(workouts().back()->m_planned_date);
}

TEST_F(WorkoutDialogs, closingAnyWayForgetsTheEditDraft) {
    app.update(msg::EditWorkout{1});
    app.update(msg::CloseModal{});
    EXPECT_FALSE(edit().workout);
    EXPECT_FALSE(edit().selection_label);
}

}  // namespace
