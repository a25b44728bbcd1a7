/*
 * Drives the app's Garmin download through messages: `update` takes one and returns a task, the
 * task's RunJob effect carries the work, and the test decides when that work runs and when its
 * result goes back in. The first two tests never run the job and feed in finished results by hand;
 * the last runs it against a fake server and looks at the files it leaves. What the user would see
 * is read straight from `app.garmin.download` and `app.dialog`.
 */
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "app_fixture.h"
#include "support/garmin/fake_garmin_server.h"
#include "working_folder.h"

using namespace testing_app;

namespace {

// Declaration order matters: the initialiser of `app` calls platform(), which uses `fake` and
// `environment`, so both must be built before it.
struct GarminDownloadTest : ::testing::Test {
    FakePlatform fake;
    std::map<std::string, std::string> environment;
    app::App app = started_app(platform());

    app::Platform platform() {
        app::Platform platform = fake.make();
        // Looks the name up at the time of the call, through `this`, so a test may fill the map
        // after the app has started. An absent name gives nullopt.
        platform.environment = [this](const std::string& name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            if (found == environment.end()) return std::nullopt;
            return found->second;
        };
        return platform;
    }

    // The reference points into the task, so a caller passing a temporary must copy the job in the
    // same statement. at(0) throws when there is no job, because EXPECT_EQ alone would let the
    // test run on.
    const app::effect::RunJob& started_job(const app::Task& task) {
        const auto jobs = task.all<app::effect::RunJob>();
        EXPECT_EQ(jobs.size(), 1u);
        return *jobs.at(0);
    }
};

// `found` is the sum, so summary(2, 3) reads as 5 found; `failed` keeps its default.
garmin::GarminSyncSummary summary(std::uint64_t downloaded, std::uint64_t cached) {
    garmin::GarminSyncSummary result;
    result.downloaded = downloaded;
    result.cached = cached;
    result.found = downloaded + cached;
    return result;
}

TEST_F(GarminDownloadTest, StartingShowsTheDialogAndRunsOneSyncAtATime) {
    const app::Task task = app.update(msg::StartGarminDownload{});
    EXPECT_EQ(app.dialog.modal, app::Modal::GarminDownload);
    EXPECT_TRUE(app.garmin.download.running());
    EXPECT_EQ(app.garmin.download.status, app::kGarminDownloadStartedText);
    const app::JobId job = started_job(task).id;
    EXPECT_NE(job, 0u);

    // Closing the dialog leaves the download running, so the second start yields no job and does
    // not bring the dialog back.
    app.update(msg::CloseModal{});
    EXPECT_TRUE(app.update(msg::StartGarminDownload{}).empty());
    EXPECT_FALSE(app.dialog.modal);

    app.update(msg::GarminDownloadProgress{12, 140});
    EXPECT_EQ(app.garmin.download.progress(), (app::GarminDownloadProgress{12, 140}));
    const app::Task cancelling = app.update(msg::CancelGarminDownload{});
    const auto cancel = cancelling.all<app::effect::CancelJob>();
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_EQ(cancel[0]->id, job);

    // Cancelling only asked the job to stop: the run ends when its result arrives, and that result
    // reopens the closed dialog.
    app.update(msg::GarminDownloadFinished{summary(2, 3)});
    EXPECT_FALSE(app.garmin.download.running());
    EXPECT_FALSE(app.garmin.download.progress());
    EXPECT_EQ(app.garmin.download.status, "5 running activities found.\n2 downloaded, 3 already cached, 0 failed.");
    EXPECT_EQ(app.dialog.modal, app::Modal::GarminDownload);
    // Late progress of a finished run and cancelling nothing change nothing.
    app.update(msg::GarminDownloadProgress{1, 2});
    EXPECT_FALSE(app.garmin.download.progress());
    EXPECT_TRUE(app.update(msg::CancelGarminDownload{}).empty());

    started_job(app.update(msg::StartGarminDownload{}));
    app.update(msg::GarminDownloadFinished{util::fail("Listing Garmin activities failed: HTTP 500.")});
    EXPECT_EQ(app.garmin.download.status, "Listing Garmin activities failed: HTTP 500.");
}

TEST_F(GarminDownloadTest, AResultWaitsWhileAnotherDialogIsOpen) {
    app.update(msg::StartGarminDownload{});
    // Set directly, so the result arrives while a different dialog is in front.
    app.dialog.modal = app::Modal::Filter;
    app.update(msg::GarminDownloadFinished{summary(1, 0)});
    EXPECT_EQ(app.dialog.modal, app::Modal::Filter);
    // An unrelated message must not let the waiting result replace the open dialog; closing that
    // dialog does.
    app.update(msg::PlanNameChanged{"x"});
    EXPECT_EQ(app.dialog.modal, app::Modal::Filter);
    app.update(msg::CloseModal{});
    EXPECT_EQ(app.dialog.modal, app::Modal::GarminDownload);
    EXPECT_EQ(app.garmin.download.status, "1 running activities found.\n1 downloaded, 0 already cached, 0 failed.");
}

TEST_F(GarminDownloadTest, TheJobSyncsIntoTheCacheFolderAndReportsProgress) {
    WorkingFolder working;
    auto script = support::FakeGarminServer::default_script();
    // Activity 8 is a cycling one, so of the three listed two count as found.
    script.list = [](const support::Received&, std::uint64_t) {
        return support::Reply{
            200, support::activity_list_json({{7}, {8, "cycling"}, {9}}), {}, support::Reply::Body::Whole, 0};
    };
    script.download = [](const support::Received&, std::uint64_t id) {
        return support::Reply{
            200, support::activity_fit_file(static_cast<std::uint32_t>(60 * id)), {}, support::Reply::Body::Whole, 0};
    };
    support::FakeGarminServer server(script);
    environment = {{"GARMIN_PERSONAL_API_KEY", "key"},
                   {"PACEWRIGHT_GARMIN_API_BASE", server.base()},
                   {"PACEWRIGHT_GARMIN_CA_FILE", server.authority_file()}};

    const app::effect::RunJob job = started_job(app.update(msg::StartGarminDownload{}));
    std::vector<app::Message> reported;
    // Progress is collected and applied before the result, since progress arriving after the
    // finish is dropped. The last report is 1 of 2, although both files are fetched.
    const app::Message result = job.job(app::JobContext{{}, [&](app::Message m) { reported.push_back(m); }});
    for (const app::Message& message : reported) app.update(message);
    EXPECT_EQ(app.garmin.download.progress(), (app::GarminDownloadProgress{1, 2}));
    app.update(result);
    EXPECT_EQ(app.garmin.download.status, "2 running activities found.\n2 downloaded, 0 already cached, 0 failed.");
    EXPECT_TRUE(std::filesystem::exists(".cached_workouts/7.fit"));
    EXPECT_TRUE(std::filesystem::exists(".cached_workouts/9.fit"));
    EXPECT_FALSE(std::filesystem::exists(".cached_workouts/8.fit"));

    // A stopped job ends at once with the cancelled text.
    const app::effect::RunJob again = started_job(app.update(msg::StartGarminDownload{}));
    std::stop_source stop;
    // Stopped before the job is called, so the token already reads as stopped on entry.
    stop.request_stop();
    app.update(again.job(app::JobContext{stop.get_token(), [](app::Message) {}}));
    EXPECT_EQ(app.garmin.download.status, "The download was cancelled.");
}

}  // namespace
