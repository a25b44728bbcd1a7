/*
 * Tests how a recorded FIT file from the cache folder is attached to a workout of the open plan.
 * Opening the dialog starts a job that reads `.cached_workouts`; its result fills
 * `app.garmin.link`, and later messages choose a workout, then an activity, and link them. Choices
 * travel as label text, so the fixture builds labels with the same functions the app offers. Cache
 * paths are relative, which ties each test to the working folder set up first.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/workout_dialogs/workout_selection.h"
#include "app_fixture.h"
#include "fit_activity/selection_label.h"
#include "support/fit_sdk.h"
#include "support/temp_dir.h"
#include "working_folder.h"

using namespace testing_app;

namespace {

// FIT timestamps count seconds from 1989-12-31 00:00 UTC, not from 1970: 1052000000 + 631065600 is
// Unix time 1683065600, the evening of 2 May 2023 UTC.
constexpr std::int64_t kMay2023 = 1052000000;

// A run recorded by the FIT SDK's Encoder: `laps` laps of 300 s at 3 m/s.
void write_run(const std::string& name, std::int64_t start, int laps, const char* sport = "running") {
    // Does nothing when the folder is already there, so several runs can be written in a row.
    std::filesystem::create_directories(".cached_workouts");
    const nlohmann::json run = {{"recordedRun",
                                 {{"start", start},
                                  {"seconds", 300 * laps},
                                  {"lapSeconds", 300},
                                  {"metresPerSecond", 3.0},
                                  {"heartRate", 150},
                                  {"sport", sport}}}};
    const auto written = support::encode_with_fit_sdk(".cached_workouts/" + name, {{"items", {run}}});
    // A failed ASSERT leaves this helper but not the calling test, which then goes on without the
    // file.
    ASSERT_TRUE(written.ok()) << written.message();
}

model::Activity activity(model::ActivityPart part, std::uint64_t distance) {
    model::Activity a;
    a.m_part = part;
    a.m_num_reps = 1;
    a.m_distance = distance;
    return a;
}

// `working` comes first so that it is in place before the app is built and is destroyed after it.
struct GarminLinkTest : ::testing::Test {
    WorkingFolder working;
    FakePlatform fake;
    app::App app = started_app(fake.make());

    // The added workout gets index 1, behind the one from small_plan. Its cooldown deliberately
    // stands before its main part, so that a test can see linking put them in part order.
    void open_plan() {
        model::Plan plan = small_plan();
        model::Workout two_parts;
        two_parts.m_activities = {activity(model::ActivityPart::Cooldown, 1000),
                                  activity(model::ActivityPart::Main, 3000)};
        plan.m_workouts.emplace_back(two_parts);
        app.set_loaded_plan(plan, std::nullopt);
    }
    // Opens the dialog and lets its reading of the cache finish.
    void open_link_dialog() { run_jobs(app, app.update(msg::OpenLinkGarminActivityDialog{})); }
    const model::Workout& workout(std::size_t index) const { return *app.plan.current->m_workouts.at(index); }
    std::string workout_label(std::size_t index) const { return app::workout_selection_label(index, workout(index)); }
    // Needs the cache list to be loaded: at() throws once the dialog has closed and the list is
    // empty.
    std::string activity_label(std::size_t index) const {
        const app::DatedRun& run = app.garmin.link.cached_activities.at(index);
        return fit_activity::fit_selection_label(index, run.summary, run.day);
    }
};

TEST_F(GarminLinkTest, LoadsTheCacheNewestFirstAndReportsFilesOnlyWhenNoneReads) {
    open_plan();
    open_link_dialog();
    EXPECT_EQ(app.dialog.modal, app::Modal::LinkGarminActivity);
    EXPECT_FALSE(app.garmin.link.reading);
    EXPECT_TRUE(app.garmin.link.cached_activities.empty());
    EXPECT_FALSE(app.garmin.link.error);

    std::filesystem::create_directories(".cached_workouts");
    support::write_text(".cached_workouts/b.fit", "not a fit file at all");
    // The upper-case extension counts as a FIT file too, while the .txt file below is passed over
    // without an error.
    support::write_text(".cached_workouts/a.FIT", "");
    support::write_text(".cached_workouts/notes.txt", "ignored");
    open_link_dialog();
    ASSERT_TRUE(app.garmin.link.error);
    const std::string& error = *app.garmin.link.error;
    // rfind with position 0 is a prefix check: a.FIT must come first, and the newline searched for
    // next puts b.fit on a later line of its own.
    EXPECT_EQ(error.rfind("a.FIT is not a readable FIT file: ", 0), 0u) << error;
    EXPECT_NE(error.find("\nb.fit is not a readable FIT file: "), std::string::npos) << error;

    // The two broken files are still in the folder, but one readable file is enough to silence
    // their errors.
    write_run("1.fit", kMay2023, 1);
    // Starts 86400 s, one day, later and so comes first. It is listed although its sport is
    // cycling.
    write_run("2.fit", kMay2023 + 86400, 2, "cycling");
    open_link_dialog();
    EXPECT_FALSE(app.garmin.link.error);
    const auto& cached = app.garmin.link.cached_activities;
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached[0].summary.file_name, "2.fit");
    EXPECT_EQ(cached[1].summary.file_name, "1.fit");
}

TEST_F(GarminLinkTest, LinkingFillsTheWorkoutAndCanBeUndone) {
    open_plan();
    write_run("7.fit", kMay2023, 1);
    write_run("8.fit", kMay2023 + 3600, 2);
    open_link_dialog();

    // With nothing chosen, the missing activity is reported before the missing workout.
    app.update(msg::LinkGarminActivity{});
    EXPECT_EQ(app.garmin.link.error, "Select a downloaded activity first.");
    open_link_dialog();
    // Index 0 is 8.fit, which started an hour after 7.fit.
    app.update(msg::LinkGarminActivitySelectionChanged{activity_label(0)});
    app.update(msg::LinkGarminActivity{});
    EXPECT_EQ(app.garmin.link.error, "Select a workout first.");

    open_link_dialog();
    app.update(msg::LinkGarminWorkoutSelectionChanged{workout_label(1)});
    EXPECT_EQ(app.garmin.link.workout, 1u);
    app.update(msg::LinkGarminActivitySelectionChanged{activity_label(0)});
    EXPECT_EQ(app.garmin.link.activity, 0u);
    // Choosing another workout forgets the chosen activity.
    app.update(msg::LinkGarminWorkoutSelectionChanged{workout_label(0)});
    EXPECT_FALSE(app.garmin.link.activity);
    // The activity has to be chosen again after the workout, because each change of workout drops
    // it.
    app.update(msg::LinkGarminWorkoutSelectionChanged{workout_label(1)});
    app.update(msg::LinkGarminActivitySelectionChanged{activity_label(0)});
    app.update(msg::LinkGarminActivity{});

    EXPECT_FALSE(app.dialog.modal);
    EXPECT_TRUE(app.garmin.link.cached_activities.empty());
    const model::Workout& linked = workout(1);
    EXPECT_EQ(linked.m_garmin_fit_file, "8.fit");
    // Two laps for two activities: each from its own lap, in part order.
    ASSERT_EQ(linked.m_activities.size(), 2u);
    // The plan held cooldown, then main; linking has turned them round. One lap of 300 s at 3 m/s
    // gives the 900 m expected for each activity.
    EXPECT_EQ(linked.m_activities[0].m_part, model::ActivityPart::Main);
    EXPECT_EQ(linked.m_activities[0].m_distance_covered, 900u);
    EXPECT_EQ(linked.m_activities[0].m_time_needed.whole_seconds(), 300);
    EXPECT_EQ(linked.m_activities[1].m_distance_covered, 900u);
    EXPECT_TRUE(app.has_unsaved_changes());

    // File name and measured values go in one step, so a single undo takes both away.
    app.update(msg::Undo{});
    EXPECT_FALSE(workout(1).m_garmin_fit_file);
    EXPECT_EQ(workout(1).m_activities[0].m_distance_covered, 0u);
}

TEST_F(GarminLinkTest, ALinkedWorkoutPreselectsItsFileAndUnlinkKeepsTheValues) {
    open_plan();
    write_run("7.fit", kMay2023, 1);
    write_run("8.fit", kMay2023 + 3600, 2);
    open_link_dialog();
    app.update(msg::LinkGarminWorkoutSelectionChanged{workout_label(1)});
    app.update(msg::LinkGarminActivitySelectionChanged{activity_label(1)});
    app.update(msg::LinkGarminActivity{});
    // A copy, because workout() refers into the current plan and the values are compared after
    // unlinking.
    const model::Workout filled = workout(1);
    EXPECT_EQ(filled.m_garmin_fit_file, "7.fit");

    open_link_dialog();
    app.update(msg::LinkGarminWorkoutSelectionChanged{workout_label(1)});
    // Index 1 is the older run, 7.fit. It is found from the file name stored in the workout,
    // without an activity being chosen.
    EXPECT_EQ(app.garmin.link.activity, 1u);
    EXPECT_EQ(app.garmin.link.activity_label, activity_label(1));

    // Removes the file name and the choice of activity, but leaves the dialog open and the
    // measured values in the workout.
    app.update(msg::UnlinkGarminActivity{});
    EXPECT_EQ(app.dialog.modal, app::Modal::LinkGarminActivity);
    EXPECT_FALSE(workout(1).m_garmin_fit_file);
    EXPECT_EQ(workout(1).m_activities, filled.m_activities);
    EXPECT_FALSE(app.garmin.link.activity);
    EXPECT_FALSE(app.garmin.link.activity_label);

    app.update(msg::CloseModal{});
    EXPECT_TRUE(app.garmin.link.cached_activities.empty());
    EXPECT_FALSE(app.garmin.link.workout);
}

TEST_F(GarminLinkTest, listsNarrowBySearchAndPlanDaysAndAnotherTypeAsksFirst) {
    model::Plan plan = small_plan();
    model::Workout mobility;
    mobility.m_type = model::WorkoutType::Mobility;
    mobility.m_planned_date = util::make_date(2025, 3, 4);
    plan.m_workouts.emplace_back(mobility);
    app.set_loaded_plan(plan, std::nullopt);
    write_run("in.fit", 1110016800, 1);  // 2025-03-04 10:00 UTC, inside the plan
    write_run("out.fit", kMay2023, 1);
    open_link_dialog();
    // Finds a run by file name, so the checks need not know its place in the list. Throwing ends
    // the test if the file was not read.
    const auto run_index = [&](const std::string& file) {
        const auto& runs = app.garmin.link.cached_activities;
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (runs[i].summary.file_name == file) return i;
        throw std::runtime_error("no " + file);
    };
    using Choices = std::vector<std::size_t>;
    // Braces make a list holding this one index; parentheses would make a vector of that many
    // zeros. At first only runs on the plan's days are offered.
    EXPECT_EQ(app::link_activity_choices(app), Choices{run_index("in.fit")});
    app.update(msg::LinkGarminShowAllRunsToggled{true});
    EXPECT_EQ(app::link_activity_choices(app), (Choices{0, 1}));
    // The search matches the run's day as text. Showing all runs stays switched on, otherwise the
    // 2023 run would be left out by its date.
    app.update(msg::LinkGarminActivitySearchEdited{"2023-05"});
    EXPECT_EQ(app::link_activity_choices(app), Choices{run_index("out.fit")});

    EXPECT_EQ(app::link_workout_choices(app), (Choices{0, 1}));
    // Both words find the mobility workout at index 1: one by its type regardless of case, the
    // other by its planned date.
    for (const char* search : {"MOBILITY", "2025-03-04"}) {
        app.update(msg::LinkGarminWorkoutSearchEdited{search});
        EXPECT_EQ(app::link_workout_choices(app), Choices{1}) << search;
    }
    app.update(msg::LinkGarminWorkoutSearchEdited{"no such workout"});
    EXPECT_TRUE(app::link_workout_choices(app).empty());

    // Both searches still exclude these entries, yet choosing by label works: a search narrows
    // what is offered, not what can be selected.
    app.update(msg::LinkGarminWorkoutSelectionChanged{workout_label(1)});
    app.update(msg::LinkGarminActivitySelectionChanged{activity_label(run_index("in.fit"))});
    // A run is being linked to a mobility workout, so the link is held back until the question is
    // answered.
    app.update(msg::LinkGarminActivity{});
    EXPECT_TRUE(app.garmin.link.confirming_type);
    EXPECT_FALSE(workout(1).m_garmin_fit_file);
    app.update(msg::LinkGarminTypeConfirmed{false});
    EXPECT_FALSE(app.garmin.link.confirming_type);
    EXPECT_EQ(app.dialog.modal, app::Modal::LinkGarminActivity);
    EXPECT_FALSE(workout(1).m_garmin_fit_file);
    // Declining kept both choices, so linking again asks the same question without a new
    // selection.
    app.update(msg::LinkGarminActivity{});
    app.update(msg::LinkGarminTypeConfirmed{true});
    EXPECT_EQ(workout(1).m_garmin_fit_file, "in.fit");
    EXPECT_FALSE(app.dialog.modal);
}

TEST_F(GarminLinkTest, theCacheIsReadInTheBackgroundAndALateResultIsDropped) {
    open_plan();
    write_run("1.fit", kMay2023, 1);
    // The task is kept and its job not yet run, which holds the dialog in its reading state.
    const app::Task opened = app.update(msg::OpenLinkGarminActivityDialog{});
    ASSERT_EQ(opened.all<app::effect::RunJob>().size(), 1u);
    EXPECT_EQ(app.dialog.modal, app::Modal::LinkGarminActivity);
    EXPECT_TRUE(app.garmin.link.reading);
    EXPECT_TRUE(app.garmin.link.cached_activities.empty());

    // Closed before the reading ends: the job is asked to stop and what it
    // read no longer has a dialog to fill.
    const app::Task closed = app.update(msg::CloseModal{});
    ASSERT_EQ(closed.all<app::effect::CancelJob>().size(), 1u);
    EXPECT_EQ(closed.all<app::effect::CancelJob>()[0]->id, opened.all<app::effect::RunJob>()[0]->id);
    // Runs the job after the close, so its result reaches an app whose dialog is gone.
    run_jobs(app, opened);
    EXPECT_TRUE(app.garmin.link.cached_activities.empty());

    // The dropped result does no lasting harm: a new opening starts its own reading and fills the
    // list.
    open_link_dialog();
    ASSERT_EQ(app.garmin.link.cached_activities.size(), 1u);
}

}  // namespace
