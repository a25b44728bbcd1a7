// Activity files written by Garmin's FIT SDK Encoder, never by our code; each
// one is also decoded by the SDK, and our decode must agree with it before
// the summary is checked.
#include "fit_activity/activity_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fit_activity/summary_printer.h"
#include "support/fit_sdk.h"
#include "support/temp_dir.h"

namespace {

using fit_activity::FitActivitySummary;
using fit_activity::FitLap;
using nlohmann::json;
using namespace std::chrono;

constexpr std::int64_t kStart = 1052000000;  // 2023-05-02 22:13:20 UTC
const sys_seconds kUtcStart = sys_days{2023y / May / 2} + 22h + 13min + 20s;

sys_seconds start_plus(std::int64_t seconds) { return kUtcStart + std::chrono::seconds(seconds); }

util::Duration secs(std::int64_t s) { return util::Duration::from_seconds(s); }

json message(const char* kind, json fields) { return {{"mesg", kind}, {"fields", std::move(fields)}}; }
json file_id() {
    return message("fileId", {{"type", "activity"}, {"manufacturer", "garmin"}, {"timeCreated", kStart}});
}

json recorded_run(json options) {
    options["start"] = kStart;
    return {{"recordedRun", std::move(options)}};
}

// Encodes each file with the SDK, decodes all of them with the SDK, and
// checks that our decoder reads the same messages; returns the bytes.
std::vector<std::string> sdk_files(const std::vector<std::vector<json>>& item_lists) {
    support::TempDir folder;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < item_lists.size(); ++i) {
        paths.push_back(folder.file(std::to_string(i) + ".fit"));
        const auto written = support::encode_with_fit_sdk(paths.back(), {{"items", item_lists[i]}});
        EXPECT_TRUE(written.ok()) << written.message();
    }
    const auto sdk = support::decode_with_fit_sdk(paths);
    EXPECT_TRUE(sdk.ok()) << sdk.message();
    std::vector<std::string> files;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        files.push_back(support::read_text(paths[i]));
        const auto ours = fit_activity::decode_messages(files.back());
        EXPECT_TRUE(ours.ok()) << ours.message();
        if (ours && sdk) {
            EXPECT_THAT(support::differences_from_fit_sdk(*ours, (*sdk)[i]), testing::IsEmpty()) << i;
        }
    }
    return files;
}

TEST(ActivitySummary, RecordedRunsAsWatchesWriteThem) {
    // One record per second for an hour, 1000 s laps written as they end.
    const json run = {{"seconds", 3600}, {"lapSeconds", 1000}, {"metresPerSecond", 2.78}, {"heartRate", 142}};
    json with_developer_fields = run;
    with_developer_fields["developerField"] = true;
    json without_session = run;
    without_session["session"] = false;
    json ride = {{"seconds", 1800}, {"lapSeconds", 600}, {"metresPerSecond", 8.33}, {"sport", "cycling"}};
    const auto files = sdk_files({{recorded_run(run)},
                                  {recorded_run(with_developer_fields)},
                                  {recorded_run(without_session)},
                                  {recorded_run(ride)}});

    FitActivitySummary expected;
    expected.file_name = "123.fit";
    expected.sport = "running";
    expected.laps = {{142, 2780, secs(1000)}, {142, 2780, secs(1000)}, {142, 2780, secs(1000)}, {142, 1668, secs(600)}};
    expected.avg_heart_rate = 142;
    expected.distance = 10008;
    expected.duration = secs(3600);
    expected.start_time = kUtcStart;
    const auto summary = fit_activity::parse_activity("123.fit", files[0]);
    ASSERT_TRUE(summary.ok()) << summary.message();
    EXPECT_EQ(*summary, expected);

    const auto developer = fit_activity::parse_activity("123.fit", files[1]);
    ASSERT_TRUE(developer.ok()) << developer.message();
    EXPECT_EQ(*developer, expected);

    // Without a session the laps give the totals and the first lap the start.
    FitActivitySummary from_laps = expected;
    from_laps.sport.clear();
    from_laps.avg_heart_rate.reset();
    const auto no_session = fit_activity::parse_activity("123.fit", files[2]);
    ASSERT_TRUE(no_session.ok()) << no_session.message();
    EXPECT_EQ(*no_session, from_laps);

    const auto cycling = fit_activity::parse_activity("ride.fit", files[3]);
    ASSERT_TRUE(cycling.ok()) << cycling.message();
    EXPECT_EQ(cycling->sport, "cycling");
    EXPECT_EQ(cycling->distance, 14994u);
    EXPECT_EQ(cycling->laps.size(), 3u);
    EXPECT_EQ(cycling->file_name, "ride.fit");
}

TEST(ActivitySummary, TotalsFallBackFromTimerToElapsedTimeAndFromSessionToLaps) {
    struct Case {
        const char* name;
        std::vector<json> items;
        FitActivitySummary expected;
    };
    const json session_base = {{"timestamp", kStart + 3300}, {"startTime", kStart}, {"sport", "running"}};
    auto session_with = [&](json extra) {
        json fields = session_base;
        fields.update(extra);
        return message("session", fields);
    };
    const std::vector<Case> cases = {
        {"session totals round to whole metres and seconds",
         {file_id(), session_with({{"totalDistance", 10024.6},
                                   {"totalTimerTime", 3133.4},
                                   {"totalElapsedTime", 3300},
                                   {"avgHeartRate", 151}})},
         {"a.fit", "running", {}, 151, 10025, secs(3133), kUtcStart, std::nullopt}},
        {"elapsed time when there is no timer time",
         {file_id(), session_with({{"totalDistance", 10024.6}, {"totalElapsedTime", 3300.0}})},
         {"a.fit", "running", {}, std::nullopt, 10025, secs(3300), kUtcStart, std::nullopt}},
        {"laps rounded one by one give the totals",
         {file_id(),
          message("lap",
                  {{"startTime", kStart}, {"totalDistance", 1000.4}, {"totalTimerTime", 300}, {"avgHeartRate", 150}}),
          message("lap", {{"startTime", kStart + 300}, {"totalDistance", 999.6}, {"totalTimerTime", 310}}),
          session_with(json::object())},
         {"a.fit",
          "running",
          {{150, 1000, secs(300)}, {std::nullopt, 1000, secs(310)}},
          std::nullopt,
          2000,
          secs(610),
          kUtcStart,
          std::nullopt}},
        {"without a session the first lap gives the start, and the activity the watch's time zone",
         {file_id(),
          message("activity",
                  {{"timestamp", kStart + 60}, {"localTimestamp", kStart + 60 + 7200}, {"totalTimerTime", 60}}),
          message("lap", {{"startTime", kStart}, {"totalDistance", 200}, {"totalTimerTime", 60}})},
         {"a.fit", "", {{std::nullopt, 200, secs(60)}}, std::nullopt, 200, secs(60), kUtcStart, 2h}},
        {"a session's time stamp marks its end, not its start",
         {file_id(), message("session", {{"timestamp", kStart + 3300}, {"totalDistance", 5000}})},
         {"a.fit", "", {}, std::nullopt, 5000, secs(0), std::nullopt, std::nullopt}},
        {"a session without any time falls back to the first lap",
         {file_id(), message("lap", {{"startTime", kStart + 5}, {"totalTimerTime", 90}}),
          message("session", {{"sport", "cycling"}, {"totalDistance", 5000}})},
         {"a.fit",
          "cycling",
          {{std::nullopt, 0, secs(90)}},
          std::nullopt,
          5000,
          secs(90),
          start_plus(5),
          std::nullopt}},
        {"then the first record, and a time zone west of UTC",
         {file_id(), message("record", {{"timestamp", kStart + 7}}), message("record", {{"timestamp", kStart + 8}}),
          message("lap", {{"totalTimerTime", 90}}),
          message("activity", {{"timestamp", kStart + 97}, {"localTimestamp", kStart + 97 - 5 * 3600}})},
         {"a.fit", "", {{std::nullopt, 0, secs(90)}}, std::nullopt, 0, secs(90), start_plus(7), -5h}},
        {"a local time stamp further from UTC than any time zone is ignored",
         {file_id(), message("lap", {{"startTime", kStart}, {"totalTimerTime", 90}}),
          message("activity", {{"timestamp", kStart + 90}, {"localTimestamp", kStart + 90 + 15 * 3600}})},
         {"a.fit", "", {{std::nullopt, 0, secs(90)}}, std::nullopt, 0, secs(90), kUtcStart, std::nullopt}},
    };
    std::vector<std::vector<json>> item_lists;
    for (const Case& c : cases) item_lists.push_back(c.items);
    const auto files = sdk_files(item_lists);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto summary = fit_activity::parse_activity("a.fit", files[i]);
        ASSERT_TRUE(summary.ok()) << summary.message();
        EXPECT_EQ(*summary, cases[i].expected);
    }
}

TEST(ActivitySummary, FilesWithNothingToImportOrNotFitAreRefusedByName) {
    const auto files =
        sdk_files({{file_id(), message("session", {{"totalDistance", 0}, {"totalTimerTime", 0}})}, {file_id()}});
    for (const std::string& file : files) {
        const auto summary = fit_activity::parse_activity("empty.fit", file);
        ASSERT_FALSE(summary.ok());
        EXPECT_EQ(summary.message(), "empty.fit holds no distance or duration to import.");
    }

    const std::string random = "\x91\x3c\xa7\x05 random bytes \xff\x00 that are not a FIT file";
    const auto decoded = fit_activity::decode_messages(random);
    ASSERT_FALSE(decoded.ok());
    const auto summary = fit_activity::parse_activity("random.fit", random);
    ASSERT_FALSE(summary.ok());
    EXPECT_EQ(summary.message(), "random.fit is not a readable FIT file: " + decoded.message());
}

}  // namespace
