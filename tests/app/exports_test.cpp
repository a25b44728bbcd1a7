/*
 * Runs the three exports, Garmin workouts, HTML and calendar, from the menu message to the files
 * on disk. An export message first asks for a folder or file name through the fake platform; with
 * an answer, it returns a task holding a job. Nothing is written until run_jobs executes that job,
 * after which the outcome shows up as a toast or a notice. A test therefore has to queue its
 * answers before it sends the message.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "support/temp_dir.h"

using namespace testing_app;

namespace {

struct ExportsTest : ::testing::Test {
    FakePlatform fake;
    // Answers are used up from the front, one for each folder dialog. An empty list acts as the
    // user cancelling.
    std::vector<std::optional<std::string>> folder_answers;
    std::vector<std::string> folder_titles;
    // platform() already uses fake, and the callback it installs later fills the two lists through
    // this, so all three are declared before app.
    app::App app = started_app(platform());

    app::Platform platform() {
        app::Platform platform = fake.make();
        platform.choose_folder = [this](const std::string& title) -> std::optional<std::string> {
            // Recorded before the answer is looked up, so cancelled dialogs are counted too.
            folder_titles.push_back(title);
            if (folder_answers.empty()) return std::nullopt;
            auto answer = folder_answers.front();
            folder_answers.erase(folder_answers.begin());
            return answer;
        };
        return platform;
    }

    void open_plan() {
        model::Plan plan = small_plan("Spring");
        model::Activity main;
        main.m_num_reps = 1;
        main.m_distance = 5000;
        // Gives the first workout an activity with content, so that the Garmin export has one
        // workout to write.
        plan.m_workouts[0].edit().m_activities.push_back(main);
        app.set_loaded_plan(plan, std::nullopt);
        // Differs from the plan's own name "Spring" to show that suggested file names follow the
        // edited text. The colon becomes an underscore: "Spring: Base" is offered as "Spring_
        // Base.html".
        app.plan.name_text = "Spring: Base";
    }
};

TEST_F(ExportsTest, NothingHappensWithoutAPlanOrWhenTheDialogIsCancelled) {
    for (const app::Message& message : {app::Message{msg::ExportGarminWorkouts{}}, app::Message{msg::ExportHtml{}},
                                        app::Message{msg::ExportCalendar{}}})
        app.update(message);
    // Without a plan the handlers must stop before they ask for a place to save.
    EXPECT_TRUE(folder_titles.empty());
    EXPECT_TRUE(fake.suggested_names.empty());

    open_plan();
    app.update(msg::ExportGarminWorkouts{});
    app.update(msg::ExportHtml{});
    EXPECT_EQ(folder_titles, std::vector<std::string>{"Select Folder for Garmin Workouts"});
    EXPECT_EQ(fake.suggested_names, std::vector<std::string>{"Spring_ Base.html"});
    EXPECT_FALSE(app.feedback.toast_text);
    EXPECT_FALSE(app.dialog.modal);
}

TEST_F(ExportsTest, GarminWorkoutsAreWrittenOffTheGuiThreadAndReportedInAToast) {
    support::TempDir dir;
    open_plan();
    folder_answers = {dir.path().string()};
    const app::Task task = app.update(msg::ExportGarminWorkouts{});
    ASSERT_EQ(task.all<app::effect::RunJob>().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "the handler itself writes nothing";
    // The job works on the plan as it was when the export started.
    app.update(msg::ClosePlan{});
    run_jobs(app, task);
    EXPECT_EQ(app.feedback.toast_text, "Exported 1 Garmin workouts to " + dir.path().string());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
    EXPECT_FALSE(app.has_unsaved_changes()) << "an export never changes the plan";
}

TEST_F(ExportsTest, FailuresShowANoticeNamingThePathAndNoToast) {
    support::TempDir dir;
    open_plan();
    // This folder is never created, which makes the write fail.
    const std::string missing = dir.file("missing");
    folder_answers = {missing};
    run_jobs(app, app.update(msg::ExportGarminWorkouts{}));
    EXPECT_EQ(app.dialog.modal, app::Modal::Notice);
    EXPECT_EQ(app.feedback.notice_title, "Could Not Export Garmin Workouts");
    // Searching backwards from position 0 can match just at the start, so a result of 0 means that
    // the text begins with the path. The reason after the colon is left unchecked.
    EXPECT_EQ(app.feedback.notice_text.rfind(missing + ": ", 0), 0u) << app.feedback.notice_text;

    // Clears the first notice, so that the next one comes from the calendar export.
    app.update(msg::CloseModal{});
    fake.save_answers = {dir.file("missing/plan.ics")};
    run_jobs(app, app.update(msg::ExportCalendar{}));
    EXPECT_EQ(app.feedback.notice_title, "Could Not Export Plan");
    EXPECT_EQ(app.feedback.notice_text.rfind(dir.file("missing/plan.ics") + ": ", 0), 0u) << app.feedback.notice_text;
    EXPECT_FALSE(app.feedback.toast_text);
}

TEST_F(ExportsTest, PlanFilesAreSavedWhereTheUserChoseAndReported) {
    support::TempDir dir;
    open_plan();
    // Handed out in this order, so the HTML export has to run before the calendar export.
    fake.save_answers = {dir.file("plan.html"), dir.file("plan.ics")};
    run_jobs(app, app.update(msg::ExportHtml{}));
    EXPECT_EQ(app.feedback.toast_text, "Exported to " + dir.file("plan.html"));
    run_jobs(app, app.update(msg::ExportCalendar{}));
    EXPECT_EQ(app.feedback.toast_text, "Exported to " + dir.file("plan.ics"));
    EXPECT_EQ(fake.suggested_names.back(), "Spring_ Base.ics");
    EXPECT_TRUE(std::filesystem::exists(dir.file("plan.html")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("plan.ics")));
}

}  // namespace
