// Every exported workout file is read back by Garmin's FIT SDK (installed
// into tools/ by `npm ci --prefix tools`), which checks the header, sizes
// and CRCs and decodes the messages with the official profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "io/fit_export.h"
#include "support/fit_sdk.h"
#include "support/temp_dir.h"
#include "fit/planned_activity.h"

namespace {

using fit_test::planned_activity;

namespace fs = std::filesystem;
using nlohmann::json;
using model::ActivityPart;

// Decodes the files with the SDK; fails the test when the SDK is not
// installed or rejects a file.
json decode_with_sdk(const std::vector<std::string>& paths) {
    auto decoded = support::decode_with_fit_sdk(paths);
    EXPECT_TRUE(decoded.ok()) << decoded.message();
    return decoded.ok() ? *decoded : json::array();
}

model::Plan sample_plan() {
    model::Plan plan;
    plan.m_name = "SDK check";
    model::Workout intervals;
    intervals.m_type = model::WorkoutType::Run;
    intervals.m_goal = model::WorkoutGoal::Speed;
    intervals.m_planned_date = util::make_date(2025, 5, 14);
    intervals.m_session_slot = model::SessionSlot::Am;
    intervals.m_activities = {
        planned_activity(ActivityPart::Warmup, 2000, 0, 1, 0, "Easy \"jog\" & drills"),
        planned_activity(ActivityPart::Main, 400, 0, 6, 300,
                         "Stay relaxed, arms loose; breathe — rhythm, go über alles!"),
        planned_activity(ActivityPart::Rest, 0, 90, 1, 0, "walk"),
        planned_activity(ActivityPart::Cooldown, 0, 600, 1, 0, ""),
    };
    model::Workout swim;
    swim.m_type = model::WorkoutType::Swim;
    swim.m_goal = model::WorkoutGoal::Technique;
    swim.m_period_number = 2;
    swim.m_activities = {planned_activity(ActivityPart::Main, 0, 0, 1, 0, "<script>alert(1)</script>")};
    model::Workout row;
    row.m_type = model::WorkoutType::RowErg;
    row.m_goal = model::WorkoutGoal::Endurance;
    row.m_period_number = 2;
    row.m_activities = {planned_activity(ActivityPart::Main, 100'000'000, 0, 3, 5, "")};
    for (auto* w : {&row, &intervals, &swim}) plan.m_workouts.emplace_back(*w);
    return plan;
}

TEST(FitSdkCheck, ExportedFilesDecodeToTheWorkoutsWeMeant) {
    support::TempDir folder;
    const auto time = std::chrono::system_clock::time_point(std::chrono::seconds(631065600 + 1'000'000'000));
    const auto count = io::export_plan_to_fit(folder.path().string(), sample_plan(), time);
    ASSERT_TRUE(count.ok()) << count.message();
    ASSERT_EQ(*count, 3u);

    const std::vector<std::string> paths{folder.file("2025-05-14_am_run_speed.fit"),
                                         folder.file("p2b1_swim_technique.fit"),
                                         folder.file("p2b1_row_erg_endurance.fit")};
    const json decoded = decode_with_sdk(paths);
    ASSERT_EQ(decoded.size(), 3u);

    // Serial numbers count files in plan order: the run of period 1, then
    // period 2 in list order (row, swim).
    const json& run_file = decoded[0];
    ASSERT_EQ(run_file["fileId"].size(), 1u);
    EXPECT_EQ(run_file["fileId"][0]["type"], "workout");
    EXPECT_EQ(run_file["fileId"][0]["manufacturer"], "development");
    EXPECT_EQ(run_file["fileId"][0]["product"], 0);
    EXPECT_EQ(run_file["fileId"][0]["serialNumber"], 1);
    EXPECT_EQ(run_file["fileId"][0]["timeCreated"], 1'000'000'000);
    ASSERT_EQ(run_file["workout"].size(), 1u);
    EXPECT_EQ(run_file["workout"][0]["sport"], "running");
    EXPECT_EQ(run_file["workout"][0]["subSport"], "generic");
    EXPECT_EQ(run_file["workout"][0]["numValidSteps"], 5);
    EXPECT_EQ(run_file["workout"][0]["wktName"], "05-14 AM Run Speed");

    const json& steps = run_file["steps"];
    ASSERT_EQ(steps.size(), 5u);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i]["messageIndex"], i);
    EXPECT_EQ(steps[0]["wktStepName"], "Warmup");
    EXPECT_EQ(steps[0]["notes"], "Easy \"jog\" & drills");
    EXPECT_EQ(steps[0]["intensity"], "warmup");
    EXPECT_EQ(steps[0]["durationType"], "distance");
    EXPECT_DOUBLE_EQ(steps[0]["durationDistance"].get<double>(), 2000.0);
    EXPECT_EQ(steps[0]["targetType"], "open");

    EXPECT_EQ(steps[1]["wktStepName"], "Main");
    EXPECT_EQ(steps[1]["intensity"], "active");
    EXPECT_DOUBLE_EQ(steps[1]["durationDistance"].get<double>(), 400.0);
    EXPECT_EQ(steps[1]["targetType"], "speed");
    EXPECT_DOUBLE_EQ(steps[1]["customTargetSpeedLow"].get<double>(), 3.225);
    EXPECT_DOUBLE_EQ(steps[1]["customTargetSpeedHigh"].get<double>(), 3.448);
    // 50 bytes of notes, cut before the two-byte "ü" that would straddle the end.
    EXPECT_EQ(steps[1]["notes"], "Stay relaxed, arms loose; breathe — rhythm, go ");

    EXPECT_EQ(steps[2]["wktStepName"], "Recovery");
    EXPECT_EQ(steps[2]["intensity"], "rest");
    EXPECT_EQ(steps[2]["durationType"], "time");
    EXPECT_DOUBLE_EQ(steps[2]["durationTime"].get<double>(), 90.0);
    EXPECT_EQ(steps[2]["notes"], "walk");

    EXPECT_EQ(steps[3]["durationType"], "repeatUntilStepsCmplt");
    EXPECT_EQ(steps[3]["durationStep"], 1);
    EXPECT_EQ(steps[3]["repeatSteps"], 6);

    EXPECT_EQ(steps[4]["wktStepName"], "Cooldown");
    EXPECT_EQ(steps[4]["intensity"], "cooldown");
    EXPECT_DOUBLE_EQ(steps[4]["durationTime"].get<double>(), 600.0);

    const json& swim_file = decoded[1];
    EXPECT_EQ(swim_file["fileId"][0]["serialNumber"], 3);
    EXPECT_EQ(swim_file["workout"][0]["sport"], "swimming");
    EXPECT_EQ(swim_file["workout"][0]["subSport"], "lapSwimming");
    EXPECT_EQ(swim_file["workout"][0]["wktName"], "P2B1 Swim Technique");
    ASSERT_EQ(swim_file["steps"].size(), 1u);
    EXPECT_EQ(swim_file["steps"][0]["durationType"], "open");
    EXPECT_EQ(swim_file["steps"][0]["notes"], "<script>alert(1)</script>");

    // Saturated distance and the fastest target the field can hold.
    const json& row_file = decoded[2];
    EXPECT_EQ(row_file["fileId"][0]["serialNumber"], 2);
    EXPECT_EQ(row_file["workout"][0]["sport"], "rowing");
    EXPECT_EQ(row_file["workout"][0]["subSport"], "indoorRowing");
    EXPECT_EQ(row_file["steps"][0]["durationType"], "distance");
    EXPECT_EQ(row_file["steps"][1]["repeatSteps"], 3);
    EXPECT_DOUBLE_EQ(row_file["steps"][0]["customTargetSpeedLow"].get<double>(), 66.666);
    EXPECT_DOUBLE_EQ(row_file["steps"][0]["customTargetSpeedHigh"].get<double>(), 1000.0);
}

TEST(FitSdkCheck, EverySportDecodes) {
    support::TempDir folder;
    model::Plan plan;
    for (const model::WorkoutType type : model::all_values<model::WorkoutType>()) {
        model::Workout w;
        w.m_type = type;
        w.m_activities = {planned_activity(ActivityPart::Main, 1000, 0, 1, 0, "")};
        plan.m_workouts.emplace_back(std::move(w));
    }
    ASSERT_TRUE(io::export_plan_to_fit(folder.path().string(), plan).ok());
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder.path())) paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    const json decoded = decode_with_sdk(paths);
    ASSERT_EQ(decoded.size(), 8u);
    std::vector<std::string> sports;
    for (const json& file : decoded)
        sports.push_back(file["workout"][0]["sport"].get<std::string>() + "/" +
                         file["workout"][0]["subSport"].get<std::string>());
    EXPECT_EQ(sports, (std::vector<std::string>{"cycling/generic", "training/hiit", "training/flexibilityTraining",
                                                "rowing/indoorRowing", "running/generic", "fitnessEquipment/generic",
                                                "training/strengthTraining", "swimming/lapSwimming"}));
}

TEST(FitSdkCheck, CorruptedFileIsRejected) {
    // Keeps the checker honest: a flipped byte must fail its integrity check.
    support::TempDir folder;
    model::Plan plan;
    model::Workout w;
    w.m_activities = {planned_activity(ActivityPart::Main, 1000, 0, 1, 0, "")};
    plan.m_workouts.emplace_back(w);
    ASSERT_TRUE(io::export_plan_to_fit(folder.path().string(), plan).ok());
    std::string bytes = support::read_text(folder.file("p1b1_run_easy.fit"));
    bytes[20] = static_cast<char>(bytes[20] ^ 0x01);
    support::write_text(folder.file("p1b1_run_easy.fit"), bytes);
    const support::CommandOutput output =
        support::run_command("node " + support::shell_quoted((support::tools_folder() / "check_fit.mjs").string()) +
                             " " + support::shell_quoted(folder.file("p1b1_run_easy.fit")) + " 2>&1");
    EXPECT_NE(output.status, 0);
    EXPECT_NE(output.text.find("integrity check failed"), std::string::npos) << output.text;
}

}  // namespace
