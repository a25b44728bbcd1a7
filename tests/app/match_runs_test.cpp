/*
 * Checks how recorded FIT runs are matched to planned workouts and linked to them. A run's
 * calendar day comes first, because it decides which workouts can be candidates. The fixture tests
 * write encoded runs to .cached_workouts, load a plan around May 2023, open the dialog and read
 * its rows. Runs and plan must be in place before the dialog opens. Later messages address a row
 * by its position and a workout by its index in the plan.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_fixture.h"
#include "support/fit_sdk.h"
#include "support/temp_dir.h"
#include "working_folder.h"

using namespace testing_app;
using namespace std::chrono;

namespace {

// Counted from the FIT epoch, 1989-12-31 00:00 UTC, not from 1970: 1052000000 + 631065600 =
// 1683065600 in Unix time.
constexpr std::int64_t kMay2 = 1052000000;  // 2023-05-02 22:13:20 UTC
constexpr std::int64_t kDay = 86400;

// A run of one 300 s lap at 3 m/s (900 m), recorded by the FIT SDK's Encoder.
void write_run(const std::string& name, std::int64_t start) {
    std::filesystem::create_directories(".cached_workouts");
    const nlohmann::json run = {
        {"recordedRun", {{"start", start}, {"seconds", 300}, {"lapSeconds", 300}, {"metresPerSecond", 3.0}}}};
    const auto written = support::encode_with_fit_sdk(".cached_workouts/" + name, {{"items", {run}}});
    // A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_TRUE(written.ok()) << written.message();
}

model::Workout run_on(int day, std::uint64_t metres, model::SessionSlot slot = model::SessionSlot::Any) {
    model::Workout workout;
    workout.m_planned_date = util::make_date(2023, 5, static_cast<unsigned>(day));
    workout.m_session_slot = slot;
    model::Activity activity;
    activity.m_num_reps = 1;
    activity.m_distance = metres;
    workout.m_activities = {activity};
    return workout;
}

TEST(RunDay, isTheLocalDayOfTheStartByTheWatchsOffsetElseTheComputers) {
    const sys_seconds late = sys_days{2023y / May / 2} + 23h + 30min;
    // late is 2 May 23:30 UTC. An offset of 1 h gives 3 May 00:30; the watch's 30 min gives
    // exactly 00:00, which already counts as 3 May, where the computer's -8 h would have given 2
    // May 15:30. Adding 14 h to the largest sys_seconds would overflow, so no day is expected
    // there.
    const struct {
        const char* name;
        std::optional<sys_seconds> start;
        std::optional<seconds> watch_offset;
        seconds computer_offset;
        std::optional<util::Date> day;
    } cases[] = {
        {"east of UTC the evening run is already tomorrow", late, std::nullopt, 1h, 2023y / May / 3},
        {"in UTC it stays on its day", late, std::nullopt, 0s, 2023y / May / 2},
        {"west of UTC too", late, std::nullopt, -5h, 2023y / May / 2},
        {"the watch's own offset wins over the computer's", late, -5h, 2h, 2023y / May / 2},
        {"and moves a run past midnight", late, 30min, -8h, 2023y / May / 3},
        {"a run just after midnight UTC, west of it, is yesterday's", sys_days{2023y / May / 3} + 10min, std::nullopt,
         -1h, 2023y / May / 2},
        {"no start time, no day", std::nullopt, 2h, 0s, std::nullopt},
        {"a start at the clock's end has no day", sys_seconds::max(), 14h, 0s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        fake.utc_offset = c.computer_offset;
        fit_activity::FitActivitySummary run;
        run.start_time = c.start;
        run.utc_offset = c.watch_offset;
        EXPECT_EQ(app::run_day(run, fake.make()), c.day);
    }
}

struct MatchRunsTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the folder and the fake
    // platform outlive the app.
    WorkingFolder working;
    FakePlatform fake;
    app::App app = started_app(fake.make());

    // Replaces small_plan's workouts, so the indices in the tests are positions in the given list.
    void open_plan(const std::vector<model::Workout>& workouts) {
        model::Plan plan = small_plan();
        plan.m_start = util::make_date(2023, 4, 1);
        plan.m_end = util::make_date(2023, 6, 30);
        plan.m_workouts.clear();
        for (const model::Workout& workout : workouts) plan.m_workouts.emplace_back(workout);
        app.set_loaded_plan(plan, std::nullopt);
    }
    // Handles the message and then runs the jobs it returned, so the rows can be read right
    // afterwards.
    void open_dialog() { run_jobs(app, app.update(msg::OpenMatchRunsDialog{})); }
    const model::Workout& workout(std::size_t index) const { return *app.plan.current->m_workouts.at(index); }
    // Returns a reference into the live rows, which index_of below relies on. An unknown file
    // throws, so the test fails with its name.
    const app::MatchRunRow& row(const std::string& file) const {
        for (const app::MatchRunRow& row : app.match_runs.rows)
            if (row.file_name == file) return row;
        throw std::runtime_error("no row for " + file);
    }
};

TEST_F(MatchRunsTest, listsTheUnlinkedRunsNewestFirstWithTheirProposals) {
    model::Workout mobility = run_on(4, 0);
    mobility.m_type = model::WorkoutType::Mobility;
    model::Workout linked = run_on(5, 900);
    // Marks the workout of 5 May as taken by old.fit, which was recorded that day and so must not
    // be listed.
    linked.m_garmin_fit_file = "old.fit";
    open_plan({run_on(2, 3000), run_on(3, 5000, model::SessionSlot::Am), run_on(3, 1000, model::SessionSlot::Pm),
               mobility, linked});
    write_run("a.fit", kMay2);
    write_run("b.fit", kMay2 + kDay);
    write_run("c.fit", kMay2 + 2 * kDay);
    write_run("old.fit", kMay2 + 3 * kDay);
    write_run("before.fit", kMay2 - 400 * kDay);
    support::write_text(".cached_workouts/bad.fit", "not a FIT file");
    open_dialog();

    EXPECT_EQ(app.dialog.modal, app::Modal::MatchRuns);
    std::vector<std::string> files;
    for (const app::MatchRunRow& r : app.match_runs.rows) files.push_back(r.file_name);
    // bad.fit yields no start time to sort by and comes last.
    EXPECT_EQ(files, (std::vector<std::string>{"c.fit", "b.fit", "a.fit", "before.fit", "bad.fit"}));

    // As the only workout of its day it is proposed and checked, although 900 m is far from the
    // planned 3000 m.
    EXPECT_EQ(row("a.fit").workout, 0u);
    EXPECT_TRUE(row("a.fit").checked);
    EXPECT_EQ(row("a.fit").run->distance, 900u);
    // Two runs planned that day: the nearer distance, left for the user.
    EXPECT_EQ(row("b.fit").proposal.candidates, (std::vector<std::size_t>{1, 2}));
    // The run is 100 m off the planned 1000 m but 4100 m off the 5000 m, so index 2 is proposed.
    EXPECT_EQ(row("b.fit").workout, 2u);
    EXPECT_FALSE(row("b.fit").checked);
    // A mobility session is no run; a run from before the plan has no match.
    for (const char* file : {"c.fit", "before.fit"}) {
        EXPECT_FALSE(row(file).workout) << file;
        EXPECT_TRUE(row(file).problem.empty()) << file;
    }
    EXPECT_EQ(row("bad.fit").problem.rfind("Unreadable: bad.fit is not a readable FIT file: ", 0), 0u)
        << row("bad.fit").problem;
    EXPECT_FALSE(row("bad.fit").run);
}

TEST_F(MatchRunsTest, linkSelectedLinksTheCheckedRowsAsOneUndoStep) {
    open_plan({run_on(2, 3000), run_on(3, 5000, model::SessionSlot::Am), run_on(3, 1000, model::SessionSlot::Pm)});
    write_run("a.fit", kMay2);
    write_run("b.fit", kMay2 + kDay);
    // An hour later is 23:13:20 UTC, still 3 May, so both b runs compete for workouts 1 and 2.
    write_run("b2.fit", kMay2 + kDay + 3600);
    open_dialog();
    ASSERT_EQ(app.match_runs.rows.size(), 3u);
    // The messages take a row's position, found here as the distance of its address from the start
    // of the vector.
    const auto index_of = [&](const std::string& file) {
        return static_cast<std::uint64_t>(&row(file) - app.match_runs.rows.data());
    };
    // Only the day's candidates can be picked; picking checks the row.
    app.update(msg::MatchRunWorkoutPicked{index_of("b.fit"), 0});
    // Workout 0 is planned for 2 May, so the pick was refused and the proposal stays.
    EXPECT_EQ(row("b.fit").workout, 2u);
    app.update(msg::MatchRunWorkoutPicked{index_of("b.fit"), 1});
    EXPECT_EQ(row("b.fit").workout, 1u);
    EXPECT_TRUE(row("b.fit").checked);
    // The second run of that day asks for the same workout; it stays as it is.
    app.update(msg::MatchRunWorkoutPicked{index_of("b2.fit"), 1});
    app.update(msg::MatchRunChecked{index_of("a.fit"), false});
    app.update(msg::MatchRunChecked{index_of("a.fit"), true});

    // All three rows are checked now, but two of them want workout 1, so two runs are linked.
    const app::Task task = app.update(msg::LinkSelectedRuns{});
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_EQ(app.feedback.toast_text, "Linked 2 runs.");
    EXPECT_EQ(task.all<app::effect::SendLater>().size(), 1u);
    EXPECT_EQ(workout(0).m_garmin_fit_file, "a.fit");
    EXPECT_EQ(workout(0).m_activities[0].m_distance_covered, 900u);
    // Rows are newest first, so the later run of the day took the workout.
    EXPECT_EQ(workout(1).m_garmin_fit_file, "b2.fit");
    EXPECT_FALSE(workout(2).m_garmin_fit_file);

    // One Undo has to clear both links and the distances copied with them.
    app.update(msg::Undo{});
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(workout(i).m_garmin_fit_file) << i;
        EXPECT_EQ(workout(i).m_activities[0].m_distance_covered, 0u) << i;
    }
    app.update(msg::Redo{});
    EXPECT_EQ(workout(0).m_garmin_fit_file, "a.fit");

    // Linked runs are no longer offered; Cancel changes nothing.
    open_dialog();
    ASSERT_EQ(app.match_runs.rows.size(), 1u);
    EXPECT_EQ(app.match_runs.rows[0].file_name, "b.fit");
    // Workout 1 now belongs to b2.fit, which leaves index 2 as the day's one candidate.
    EXPECT_EQ(app.match_runs.rows[0].proposal.candidates, std::vector<std::size_t>{2});
    const model::Plan before = *app.plan.current;
    app.update(msg::CloseModal{});
    EXPECT_EQ(*app.plan.current, before);
}

TEST_F(MatchRunsTest, aDownloadThatBroughtRunsOpensTheDialogOnceItEnds) {
    garmin::GarminSyncSummary none;
    // none reports one file found and already cached; two adds two downloads to it, so 1 + 2 = 3
    // are found.
    none.found = none.cached = 1;
    garmin::GarminSyncSummary two = none;
    two.downloaded = 2;
    two.found = 3;

    open_plan({run_on(2, 3000)});
    app.update(msg::GarminDownloadFinished{none});
    EXPECT_EQ(app.dialog.modal, app::Modal::GarminDownload);

    write_run("a.fit", kMay2);
    const app::Task task = app.update(msg::GarminDownloadFinished{two});
    EXPECT_EQ(app.dialog.modal, app::Modal::MatchRuns);
    EXPECT_EQ(app.feedback.toast_text, two.describe());
    // The modal has already changed when the message was handled; the rows are checked only after
    // the returned jobs have run.
    run_jobs(app, task);
    ASSERT_EQ(app.match_runs.rows.size(), 1u);
    EXPECT_TRUE(app.match_runs.rows[0].checked);
}

}  // namespace
