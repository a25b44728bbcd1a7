/*
 * Tests copying workouts from another plan file into the open plan. Opening the dialog asks the
 * platform for a path and loads that file into `app.import_workout`; toggle messages change the
 * selected indices, and confirming appends the chosen workouts as copies, then closes the dialog
 * and clears its state. Each test starts with a one-workout plan open and a four-workout file on
 * disk. Load errors stay inside the dialog and leave the open plan as it was.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "io/plan_file.h"
#include "support/temp_dir.h"

using namespace testing_app;

namespace {

// Sets both the fields an import replaces (period, block, date, slot) and ones it must keep, such
// as heart rate, FIT file and measured values. The numbers agree: 8 repetitions of 400 m make the
// 3200 m covered.
model::Workout source_workout(model::WorkoutType type, std::string notes) {
    model::Workout workout;
    workout.m_type = type;
    workout.m_goal = model::WorkoutGoal::Speed;
    workout.m_kind = model::WorkoutKind::Focus;
    workout.m_notes = std::move(notes);
    workout.m_period_number = 4;
    workout.m_block_number = 9;
    workout.m_planned_date = util::make_date(2025, 5, 14);
    workout.m_session_slot = model::SessionSlot::Am;
    workout.m_avg_heart_rate = 151;
    workout.m_garmin_fit_file = "2025-05-14-run.fit";
    model::Activity activity;
    activity.m_distance = 400;
    activity.m_num_reps = 8;
    activity.m_distance_covered = 3200;
    activity.m_time_needed = util::Duration::from_seconds(640);
    workout.m_activities.push_back(activity);
    return workout;
}

// The members are declared below the constructor but built before its body runs, in their own
// order: `folder` first, because `other_path` is made from it.
class ImportWorkouts : public ::testing::Test {
protected:
    ImportWorkouts() {
        model::Plan other = small_plan("Other");
        other.m_workouts.clear();
        for (const char* notes : {"zero", "one", "two", "three"})
            other.m_workouts.emplace_back(source_workout(model::WorkoutType::Run, notes));
        // EXPECT rather than ASSERT, since the ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(io::save_plan_to_json(other_path, other).ok());
        // Only names the path: open.json does not exist on disk until a test saves it.
        app.set_loaded_plan(small_plan(), folder.file("open.json"));
    }

    // The answer must be queued first, because the message opens the file dialog and takes its
    // answer at once.
    void open_dialog_on(const std::string& path) {
        fake.open_answers.push_back(path);
        app.update(msg::OpenImportWorkoutDialog{});
    }

    const std::vector<model::WorkoutBox>& workouts() const { return app.plan.current->m_workouts; }
    const app::ImportWorkoutState& state() const { return app.import_workout; }

    support::TempDir folder;
    std::string other_path = folder.file("other.json");
    FakePlatform fake;
    app::App app = started_app(fake.make());
};

TEST_F(ImportWorkouts, appendsTickedWorkoutsInIndexOrderAsUnscheduledCopies) {
    open_dialog_on(other_path);
    ASSERT_EQ(app.dialog.modal, app::Modal::ImportWorkout);
    ASSERT_TRUE(state().plan);
    // Ticked as 3, 1, 2 but appended as 1, 2, 3: the selection is an ordered set, so the order of
    // ticking is lost.
    for (std::size_t index : {3u, 1u, 2u}) app.update(msg::ImportWorkoutToggled{index, true});
    app.update(msg::ImportWorkoutPeriodChanged{2});
    app.update(msg::ImportWorkoutBlockChanged{5});
    app.update(msg::ConfirmImportWorkouts{});

    ASSERT_EQ(workouts().size(), 4u);
    EXPECT_EQ(workouts()[1]->m_notes, "one");
    EXPECT_EQ(workouts()[2]->m_notes, "two");
    EXPECT_EQ(workouts()[3]->m_notes, "three");
    const model::Workout& copy = *workouts()[1];
    // Starts from the full source workout and alters four fields, so the comparison also proves
    // that all other fields were carried over.
    model::Workout expected = source_workout(model::WorkoutType::Run, "one");
    expected.m_period_number = 2;
    expected.m_block_number = 5;
    expected.m_planned_date.reset();
    expected.m_session_slot = model::SessionSlot::Any;
    EXPECT_EQ(copy, expected);

    EXPECT_FALSE(app.dialog.modal);
    EXPECT_FALSE(state().plan);
    EXPECT_TRUE(state().selection.empty());
    // The chosen period 2 does not carry over to the next import; it returns to 1.
    EXPECT_EQ(state().period, 1u);

    // One undo step takes all the copies away again.
    EXPECT_TRUE(app.has_unsaved_changes());
    app.update(msg::Undo{});
    EXPECT_EQ(workouts().size(), 1u);
}

TEST_F(ImportWorkouts, selectionMessages) {
    open_dialog_on(other_path);
    app.update(msg::ImportSelectAll{});
    EXPECT_EQ(state().selection, (std::set<std::size_t>{0, 1, 2, 3}));
    app.update(msg::ImportWorkoutToggled{2, false});
    EXPECT_EQ(state().selection, (std::set<std::size_t>{0, 1, 3}));
    app.update(msg::ImportSelectNone{});
    EXPECT_TRUE(state().selection.empty());
    // Indices past the imported plan are skipped when confirming.
    app.update(msg::ImportWorkoutToggled{0, true});
    app.update(msg::ImportWorkoutToggled{17, true});
    app.update(msg::ConfirmImportWorkouts{});
    // The workout already in the plan plus the copy of index 0; index 17 adds nothing.
    ASSERT_EQ(workouts().size(), 2u);
    EXPECT_EQ(workouts()[1]->m_notes, "zero");
}

TEST_F(ImportWorkouts, cancellingTheFileDialogOpensNothing) {
    open_dialog_on(other_path);
    app.update(msg::ImportSelectAll{});
    app.update(msg::CloseModal{});
    EXPECT_TRUE(state().selection.empty());
    EXPECT_FALSE(state().plan);

    // nullopt stands for a file dialog closed without a choice, which is not an error and opens no
    // import dialog.
    fake.open_answers.push_back(std::nullopt);
    app.update(msg::OpenImportWorkoutDialog{});
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_FALSE(state().plan);
    EXPECT_FALSE(state().error);
}

TEST_F(ImportWorkouts, unreadableFilesShowTheErrorAndChangeNothing) {
    support::write_text(folder.file("empty.json"), "");
    // The first 60 characters of a valid plan file, so the JSON breaks off in the middle.
    support::write_text(folder.file("truncated.json"), support::read_text(other_path).substr(0, 60));
    // Valid JSON, but not a plan: parsing succeeds and the content is what fails.
    support::write_text(folder.file("user.json"), R"({"name":"Anna"})");
    // A path that exists but is a folder; missing.json in the list below is never created.
    std::filesystem::create_directory(folder.file("folder.json"));
    for (const std::string name : {"empty.json", "truncated.json", "user.json", "folder.json", "missing.json"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.file(name);
        open_dialog_on(path);
        EXPECT_EQ(app.dialog.modal, app::Modal::ImportWorkout);
        EXPECT_FALSE(state().plan);
        ASSERT_TRUE(state().error);
        EXPECT_EQ(state().error->rfind("Failed to load plan from " + path + ": ", 0), 0u) << *state().error;
        // Some reason must follow the prefix, whatever its wording.
        EXPECT_GT(state().error->size(), ("Failed to load plan from " + path + ": ").size());
        // Select all needs a plan; confirming appends nothing.
        app.update(msg::ImportSelectAll{});
        EXPECT_TRUE(state().selection.empty());
        // Confirming also closes the failed dialog's state, so the same app can serve the next
        // file name.
        app.update(msg::ConfirmImportWorkouts{});
        EXPECT_EQ(workouts().size(), 1u);
        EXPECT_FALSE(app.has_unsaved_changes());
    }
}

TEST_F(ImportWorkouts, pathThatIsNotUtf8IsShownWithReplacements) {
    // The byte 0xFF never occurs in UTF-8. The file is not created, so loading fails and the path
    // appears in the error, with U+FFFD (bytes EF BF BD) in place of that byte.
    const std::string path = folder.file("bad\xff.json");
    open_dialog_on(path);
    ASSERT_TRUE(state().error);
    EXPECT_NE(state().error->find("bad\xEF\xBF\xBD.json: "), std::string::npos);
}

TEST_F(ImportWorkouts, thePlanFileItselfCanBeImported) {
    // Writes the open plan to its own path first, so that there is a file to import from.
    ASSERT_TRUE(io::save_plan_to_json(*app.plan.path, *app.plan.current).ok());
    open_dialog_on(*app.plan.path);
    app.update(msg::ImportSelectAll{});
    app.update(msg::ConfirmImportWorkouts{});
    ASSERT_EQ(workouts().size(), 2u);
    // The copy carries the notes of the plan's own single workout.
    EXPECT_EQ(workouts()[1]->m_notes, "easy");
}

TEST_F(ImportWorkouts, planWithoutWorkoutsSelectsNothing) {
    model::Plan empty = small_plan("Empty");
    empty.m_workouts.clear();
    ASSERT_TRUE(io::save_plan_to_json(folder.file("none.json"), empty).ok());
    open_dialog_on(folder.file("none.json"));
    // Unlike an unreadable file, an empty plan loads without trouble; there is just no index to
    // select.
    ASSERT_TRUE(state().plan);
    app.update(msg::ImportSelectAll{});
    EXPECT_TRUE(state().selection.empty());
}

TEST_F(ImportWorkouts, enterConfirmsEvenWithNothingTickedAndWithoutAnOpenPlan) {
    open_dialog_on(other_path);
    // Enter acts as the confirm button. With nothing ticked it appends nothing and still closes
    // the dialog.
    app.update(msg::KeyboardShortcut{*app.windows.main, app::ShortcutAction::Enter});
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_EQ(workouts().size(), 1u);

    // From here on workouts() must not be called, because it reads through the plan that was just
    // closed. Confirming then has nowhere to append to and only closes the dialog.
    app.close_plan();
    open_dialog_on(other_path);
    app.update(msg::ImportSelectAll{});
    app.update(msg::ConfirmImportWorkouts{});
    EXPECT_FALSE(app.plan.current);
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_FALSE(state().plan);
}

}  // namespace
