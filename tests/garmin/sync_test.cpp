/*
 * Runs garmin::sync_run_activities against a fake Garmin server and checks the summary, the cache
 * folder, the progress reports and the pauses it leaves behind. listing() turns a set of
 * activities and a download function into a server script; SyncFixture starts from that script and
 * hands out a SyncContext whose environment, .env path, sleeps and progress all lead back into the
 * fixture. Server, folder and records outlive a single sync, so several tests sync twice and check
 * that the second run builds on the files of the first. The later tests also redirect the
 * process's output descriptors and stop a run from a second thread.
 */
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "garmin/sync.h"
#include "garmin_test_support.h"
#include "support/temp_dir.h"
#include "util/logging.h"

namespace {

using garmin_test::RecordedWaits;
using garmin_test::reply;
using support::FakeGarminServer;
using support::Reply;
namespace fs = std::filesystem;

// Distinctive enough to be searched for: the secrecy test looks for this exact text in the output,
// the summary and the cache files.
const std::string kKey = "k3y-that-must-stay-secret";

// The contexts it hands out capture `this`, so a fixture must stay in place and outlive each
// context taken from it.
struct SyncFixture {
    explicit SyncFixture(FakeGarminServer::Script script) : server(std::move(script)) {}

    // Passing std::nullopt makes the key look unset in the environment, which leaves the .env file
    // as the other source. Names outside the three below also read as unset, so the machine's own
    // variables cannot change a result.
    garmin::SyncContext context(std::optional<std::string> key = kKey) {
        garmin::SyncContext context;
        context.environment = [this, key](const std::string& name) -> std::optional<std::string> {
            if (name == "GARMIN_PERSONAL_API_KEY") return key;
            if (name == "PACEWRIGHT_GARMIN_API_BASE") return server.base();
            if (name == "PACEWRIGHT_GARMIN_CA_FILE") return server.authority_file();
            return std::nullopt;
        };
        context.dotenv_path = folder.file(".env");
        context.sleep = waits.sleeper();
        context.progress = [this](std::uint64_t done, std::uint64_t total) { progress.emplace_back(done, total); };
        return context;
    }
    // Two levels below the temporary folder, and neither exists at first, so a sync has to create
    // the parent as well. One test puts a plain file at `cache` to make that fail.
    std::string cache() const { return folder.file("cache/.cached_workouts"); }
    // Builds a new context each time but keeps the same server, folder and records: a second call
    // finds the files of the first, and `progress` goes on growing.
    util::Result<garmin::GarminSyncSummary> sync() { return garmin::sync_run_activities(cache(), context()); }

    FakeGarminServer server;
    support::TempDir folder;
    RecordedWaits waits;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
};

FakeGarminServer::Script listing(std::vector<support::ListedActivity> activities,
                                 std::function<Reply(std::uint64_t)> download) {
    auto script = FakeGarminServer::default_script();
    // The page is rendered once, when the script is built, and each list request gets that same
    // text.
    script.list = [page = support::activity_list_json(activities)](const support::Received&, std::uint64_t) {
        return reply(200, page);
    };
    script.download = [download](const support::Received&, std::uint64_t id) { return download(id); };
    return script;
}

// The content depends on the id (840 goes in for activity 14, 660 for 11), so comparing a cached
// file with it shows that the right activity was stored under the name.
std::string fit_file_of(std::uint64_t id) { return support::activity_fit_file(static_cast<std::uint32_t>(60 * id)); }
Reply fit_of(std::uint64_t id) { return reply(200, fit_file_of(id)); }

// Sorted because directory_iterator gives no fixed order. The folder must exist, or the iterator
// throws.
std::vector<std::string> files_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GarminSync, DownloadsRunsNotYetCachedAndSkipsTheRest) {
    // Of the five, 12 is dropped for its type and 0 for its id, which leaves 11, 13 and 14 as the
    // three found. The mixed case of 13 must not matter.
    SyncFixture fixture(
        listing({{11}, {12, "cycling"}, {13, "Trail_Running"}, {0}, {14, "treadmill_running"}}, fit_of));
    fs::create_directories(fixture.cache());
    // Not a FIT file on purpose: a run counts as cached because its file is there, and a renewed
    // download would replace this text.
    support::write_text(fixture.cache() + "/13.fit", "kept as it is");

    const auto summary = fixture.sync();
    ASSERT_TRUE(summary) << summary.message();
    EXPECT_EQ(summary->found, 3u);
    EXPECT_EQ(summary->cached, 1u);
    EXPECT_EQ(summary->downloaded, 2u);
    EXPECT_EQ(summary->failed, 0u);
    EXPECT_EQ(files_in(fixture.cache()), (std::vector<std::string>{"11.fit", "13.fit", "14.fit"}));
    EXPECT_EQ(support::read_text(fixture.cache() + "/14.fit"), fit_file_of(14));
    EXPECT_EQ(support::read_text(fixture.cache() + "/13.fit"), "kept as it is");
    // One pause between the two downloads, none before the first.
    EXPECT_EQ(*fixture.waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(250)});
    // The first number is the place in the list of runs, cached ones included. 11 is reported at
    // 0; 13 is cached and gets no report of its own; 14 is reported at 2.
    EXPECT_EQ(fixture.progress, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 3}, {2, 3}}));

    const auto again = fixture.sync();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->describe(), "3 running activities found.\n0 downloaded, 3 already cached, 0 failed.");
}

TEST(GarminSync, FailedActivitiesAreCountedAndListedAndTheRunGoesOn) {
    std::vector<support::ListedActivity> runs;
    // Ids stay in one digit so that the date can be built by appending them to "2025-05-0".
    // Activity 2 has no date, to reach the "(no date)" text, and 8 is the one that downloads,
    // after seven failures in a row.
    for (std::uint64_t id = 1; id <= 8; ++id)
        runs.push_back({id, "running", id == 2 ? "" : "2025-05-0" + std::to_string(id)});
    SyncFixture fixture(listing(runs, [](std::uint64_t id) { return id == 8 ? fit_of(id) : reply(404); }));
    const auto summary = fixture.sync();
    ASSERT_TRUE(summary) << summary.message();
    EXPECT_EQ(summary->failed, 7u);
    EXPECT_EQ(summary->downloaded, 1u);
    EXPECT_EQ(
        summary->errors[0],
        "Activity 1 (2025-05-01): Downloading activity 1 failed: HTTP 404. Garmin has no file for this activity.");
    EXPECT_EQ(summary->errors[1],
              "Activity 2 (no date): Downloading activity 2 failed: HTTP 404. Garmin has no file for this activity.");
    const std::string text = summary->describe();
    // rfind with position 0 can match only at the very start, so a result of 0 means "starts
    // with".
    EXPECT_EQ(text.rfind("8 running activities found.\n1 downloaded, 0 already cached, 7 failed.\n\nActivity 1 ", 0),
              0u);
    // The description spells out the first five errors and counts the others: 7 failures minus 5
    // listed gives the "2 further errors" at its end.
    EXPECT_NE(text.find("\n\nActivity 5 "), std::string::npos);
    EXPECT_EQ(text.find("Activity 6 "), std::string::npos);
    EXPECT_TRUE(text.ends_with("for this activity.\n\n... and 2 further errors.")) << text;
    EXPECT_EQ(files_in(fixture.cache()), std::vector<std::string>{"8.fit"});
}

TEST(GarminSync, StepsBeforeTheDownloadsEndTheRunWithTheirText) {
    SyncFixture no_key(listing({{1}}, fit_of));
    // Neither source has a key here: the environment reports none and no .env was written to the
    // folder.
    const auto missing = garmin::sync_run_activities(no_key.cache(), no_key.context(std::nullopt));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.message().rfind("No Garmin personal API key found.", 0), 0u);
    // The cache folder is made before the key is looked up, so it exists and is empty even though
    // the run ended without a single request.
    EXPECT_TRUE(fs::is_directory(no_key.cache()));
    EXPECT_TRUE(files_in(no_key.cache()).empty());
    EXPECT_TRUE(no_key.server.requests().empty());

    auto script = FakeGarminServer::default_script();
    script.token = [](const support::Received&) { return reply(401); };
    SyncFixture revoked(script);
    EXPECT_EQ(revoked.sync().message(),
              "Requesting a Garmin access token failed: HTTP 401. The personal API key may be expired or revoked.");

    SyncFixture blocked(listing({{1}}, fit_of));
    // A plain file in place of the parent folder makes creating the cache below it fail with
    // ENOTDIR, which is error 20 on Linux.
    support::write_text(blocked.folder.file("cache"), "a file where the folder should be");
    const auto not_created = blocked.sync();
    ASSERT_FALSE(not_created);
    EXPECT_EQ(not_created.message(),
              "Could not create the activity folder " + blocked.cache() + ": Not a directory (os error 20)");
}

TEST(GarminSync, aDownloadThatIsNoActivityFailsAndIsFetchedAgainNextTime) {
    // Shared through a pointer because the download function is copied into the script; each copy
    // has to see the switch made between the two syncs.
    auto serve_activities = std::make_shared<std::atomic<bool>>(false);
    SyncFixture fixture(listing({{1}, {2}}, [serve_activities](std::uint64_t id) {
        if (*serve_activities) return fit_of(id);
        return reply(
            200, id == 1 ? support::fake_fit_file("16 bytes") : support::zip_archive({{"x.fit", "/etc/passwd"}}, true));
    }));
    const auto first = fixture.sync();
    ASSERT_TRUE(first) << first.message();
    EXPECT_EQ(first->failed, 2u);
    // The CRC is read at byte 14, right after the header, where the text "16 bytes" begins. Its
    // first two characters, '1' (0x31) and '6' (0x36), read as a little-endian number give the
    // stored 0x3631.
    EXPECT_EQ(first->errors[0],
              "Activity 1 (2025-05-14 07:12:00): the downloaded file is not a readable FIT file: file CRC mismatch "
              "(stored 0x3631, computed 0xA3A8) at byte 14");
    // The header size is the first byte of the content. The archive entry holds text starting with
    // '/', which is character 47, so that text itself was checked and nothing was read from the
    // path it spells.
    EXPECT_EQ(first->errors[1],
              "Activity 2 (2025-05-14 07:12:00): the downloaded file is not a readable FIT file: no FIT file header "
              "(header size 47, expected 12 or 14) at byte 0");
    // A rejected download leaves no file behind. If it did, the next sync would take the activity
    // for cached and never fetch it again.
    EXPECT_TRUE(files_in(fixture.cache()).empty());

    *serve_activities = true;
    const auto second = fixture.sync();
    ASSERT_TRUE(second) << second.message();
    EXPECT_EQ(second->downloaded, 2u);
    EXPECT_EQ(files_in(fixture.cache()), (std::vector<std::string>{"1.fit", "2.fit"}));
}

TEST(GarminSync, downloadsAtMostTheCapAndLeavesTheRestForTheNextSync) {
    SyncFixture fixture(
        listing({{1}, {2}, {3}, {4}, {5}}, [](std::uint64_t id) { return id == 2 ? reply(404) : fit_of(id); }));
    fs::create_directories(fixture.cache());
    support::write_text(fixture.cache() + "/4.fit", "cached");
    auto context = fixture.context();
    // The cap counts attempts, not successes: 1 is stored and 2 fails, which uses up both. 4 is
    // cached and costs nothing, so 3 and 5 are left for later, and 1 + 1 + 1 + 2 adds up to the
    // five found.
    context.max_downloads = 2;

    const auto first = garmin::sync_run_activities(fixture.cache(), context);
    ASSERT_TRUE(first) << first.message();
    EXPECT_EQ(first->found, 5u);
    EXPECT_EQ(first->downloaded, 1u);
    EXPECT_EQ(first->failed, 1u);
    EXPECT_EQ(first->cached, 1u);
    EXPECT_EQ(first->later, 2u);
    EXPECT_EQ(first->describe().rfind("5 running activities found.\n1 downloaded, 1 already cached, 1 failed.\n"
                                      "2 more will be downloaded by the next sync.\n\nActivity 2 ",
                                      0),
              0u)
        << first->describe();
    EXPECT_EQ(files_in(fixture.cache()), (std::vector<std::string>{"1.fit", "4.fit"}));

    const auto second = garmin::sync_run_activities(fixture.cache(), context);
    ASSERT_TRUE(second) << second.message();
    // 2 fails again and counts against the cap, 3 is fetched, 5 waits on.
    EXPECT_EQ(second->later, 1u);
    EXPECT_EQ(files_in(fixture.cache()), (std::vector<std::string>{"1.fit", "3.fit", "4.fit"}));
}

TEST(GarminSync, IsRunType) {
    // Case is ignored, but starting with "run" is not enough: "RunWay" and "runway_walk" are
    // refused while "indoor_run" is accepted.
    const std::pair<const char*, bool> cases[] = {
        {"running", true},      {"Trail_Running", true}, {"TREADMILL_RUNNING", true}, {"indoor_run", true},
        {"runway_walk", false}, {"RunWay", false},       {"cycling", false},          {"", false},
    };
    for (const auto& [key, run] : cases) EXPECT_EQ(garmin::is_run_type(key), run) << key;
}

// Runs `body` with standard output and error going into one file, and
// returns what they received.
template <class Body>
std::string captured_output(Body&& body) {
    support::TempDir folder;
    const std::string path = folder.file("output");
    // Empties the stdio buffers first, so that text written earlier still goes to the old
    // destinations and not into the file.
    std::fflush(nullptr);
    const int saved_out = ::dup(1), saved_err = ::dup(2);
    // Descriptors 1 and 2 become duplicates of this one open file and share its write position, so
    // the two streams follow each other and do not overwrite.
    std::FILE* file = std::fopen(path.c_str(), "w");
    ::dup2(::fileno(file), 1);
    ::dup2(::fileno(file), 2);
    body();
    // Stdio and the loggers have to be flushed while 1 and 2 still point at the file; text left in
    // a buffer would come out after the restore and be missing from the result.
    std::fflush(nullptr);
    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
    ::dup2(saved_out, 1);
    ::dup2(saved_err, 2);
    ::close(saved_out);
    ::close(saved_err);
    std::fclose(file);
    return support::read_text(path);
}

// Paths are part of the text, so a search also covers the names of files and folders.
std::string everything_in(const std::string& folder) {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) all += entry.path().string() + "\n" + support::read_text(entry.path().string());
    return all;
}

TEST(GarminSync, TheKeyAppearsInNoLogLineFileOrText) {
    // The most talkative level is set globally and on each registered logger, so that trace lines
    // are searched for the key too.
    util::install_split_logger(util::LogConfig{"trace", "never"});
    spdlog::set_level(spdlog::level::trace);
    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->set_level(spdlog::level::trace); });
    // Activity 2 answers 500 each time, which takes the run through its retries and their log
    // lines and leaves one failed activity.
    auto script = listing({{1}, {2}, {3}}, [](std::uint64_t id) {
        if (id == 2) return reply(500);
        return fit_of(id);
    });
    // A token is given only for the exact key, so a sync that succeeds shows that the key really
    // was sent.
    script.token = [](const support::Received& request) {
        return request.authorization == "ApiKey " + kKey ? reply(200, "access") : reply(403);
    };
    SyncFixture fixture(script);
    support::write_text(fixture.folder.file(".env"), "GARMIN_PERSONAL_API_KEY=" + kKey + "\n");
    // Starts as a failure, so the check after the capture cannot pass unless a sync has assigned
    // its own result.
    util::Result<garmin::GarminSyncSummary> summary = util::fail("not run");
    const std::string output = captured_output([&] {
        // Once from .env, once from the environment.
        summary = garmin::sync_run_activities(fixture.cache(), fixture.context(std::nullopt));
        summary = garmin::sync_run_activities(fixture.cache(), fixture.context());
    });
    ASSERT_TRUE(summary) << summary.message();
    EXPECT_EQ(summary->failed, 1u);
    // These two lines show that the capture worked; with empty output the search for the key would
    // prove nothing.
    EXPECT_NE(output.find("Garmin activity list page 0: 3 activities"), std::string::npos) << output;
    EXPECT_NE(output.find("waiting 2s before attempt 2 of 6"), std::string::npos) << output;
    EXPECT_EQ(output.find(kKey), std::string::npos) << output;
    EXPECT_EQ(summary->describe().find(kKey), std::string::npos);
    // Only the cache is searched, since the .env beside it holds the key by design.
    const std::string files = everything_in(fixture.cache());
    EXPECT_EQ(files.find(kKey), std::string::npos);
}

TEST(GarminSync, AStopRequestEndsWaitsAndTransfersAtOnce) {
    std::atomic<bool> release{false};
    // Activity 1 is served normally and the reply for 2 is held back, which keeps the client
    // waiting inside a transfer.
    auto script = listing({{1}, {2}}, [&release](std::uint64_t id) {
        if (id == 1) return fit_of(id);
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return fit_of(id);
    });
    script.token = [](const support::Received&) { return reply(200, "tok"); };
    for (const bool in_transfer : {false, true}) {
        // The first pass answers 503, so the stop has to end a wait between attempts; the second
        // has to break off the transfer that is being held back.
        SyncFixture fixture(in_transfer ? script : listing({{1}}, [](std::uint64_t) { return reply(503); }));
        std::stop_source stop;
        auto context = fixture.context();
        context.sleep = {};  // real, stoppable waits
        context.stop = stop.get_token();
        // The sync occupies the test's own thread until it returns, so the stop has to come from
        // another one, 300 ms into the run.
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            stop.request_stop();
        });
        const auto started = std::chrono::steady_clock::now();
        const auto summary = garmin::sync_run_activities(fixture.cache(), context);
        const auto took = std::chrono::steady_clock::now() - started;
        stopper.join();
        release = true;
        // A cancelled run gives an error and not a summary of what it had done so far.
        ASSERT_FALSE(summary);
        EXPECT_EQ(summary.message(), "The download was cancelled.");
        // Without the stop the run would wait a minute or hang for good.
        EXPECT_LT(took, std::chrono::seconds(3)) << in_transfer;
        EXPECT_FALSE(fs::exists(fixture.cache() + "/2.fit"));
        release = false;
    }
}

}  // namespace
