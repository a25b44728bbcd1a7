/*
 * Exports small plans to real folders and checks which files appear, how they are named and which
 * error comes back. The helpers build workouts and plans and list a folder in a fixed order, so a
 * test can compare the whole folder with a list of names. The failure tests expect the operating
 * system's own error text, and where a folder exists, that nothing was left in it.
 */
#include "io/fit_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "support/unprivileged.h"
#include "fit/planned_activity.h"

namespace {

using fit_test::planned_activity;

namespace fs = std::filesystem;
using model::ActivityPart;

// Period and block matter because they name the file of a workout without a date.
model::Workout workout(std::uint32_t period, std::uint32_t block, std::optional<util::Date> date,
                       std::vector<model::Activity> activities, model::SessionSlot slot = model::SessionSlot::Any) {
    model::Workout w;
    w.m_period_number = period;
    w.m_block_number = block;
    w.m_planned_date = date;
    w.m_session_slot = slot;
    w.m_activities = std::move(activities);
    return w;
}

model::Plan plan_of(std::vector<model::Workout> workouts) {
    model::Plan plan;
    plan.m_name = "Test";
    // Keeps the order given, which decides who gets the plain name when several workouts share
    // one.
    for (auto& w : workouts) plan.m_workouts.emplace_back(std::move(w));
    return plan;
}

std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no set order, so comparing with a list needs the
    // sort.
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<model::Activity> kEasyRun{planned_activity(ActivityPart::Main, 8000, 0)};

// A dated workout is named by day and session slot, an undated one by period and block, as in
// p1b2. Clashing names get _2, _3 and so on.
TEST(ExportPlanToFit, OneFilePerWorkoutWithUniqueNames) {
    support::TempDir folder;
    const auto plan = plan_of({
        workout(1, 2, std::nullopt, kEasyRun),
        workout(1, 2, std::nullopt, kEasyRun),
        workout(1, 1, util::make_date(2025, 5, 14), kEasyRun, model::SessionSlot::Pm),
        workout(1, 2, std::nullopt, {}),  // no steps, no file
        workout(1, 2, std::nullopt, kEasyRun),
    });
    const auto count = io::export_plan_to_fit(folder.path().string(), plan);
    ASSERT_TRUE(count.ok()) << count.message();
    // Five workouts give four files. The one without activities uses up no number either, so the
    // last workout becomes _3 and not _4.
    EXPECT_EQ(*count, 4u);
    EXPECT_EQ(files_in(folder.path()), (std::vector<std::string>{"2025-05-14_pm_run_easy.fit", "p1b2_run_easy.fit",
                                                                 "p1b2_run_easy_2.fit", "p1b2_run_easy_3.fit"}));
}

// Numbering avoids clashes within one export and not with files already on disk, otherwise the
// second run would leave a p1b2_run_easy_2.fit.
TEST(ExportPlanToFit, SecondExportReplacesEarlierFiles) {
    support::TempDir folder;
    auto plan = plan_of({workout(1, 2, std::nullopt, kEasyRun)});
    ASSERT_TRUE(io::export_plan_to_fit(folder.path().string(), plan).ok());
    const std::string first = support::read_text(folder.file("p1b2_run_easy.fit"));
    // Changes the content but nothing that goes into the name, so both exports aim at the same
    // file.
    plan.m_workouts[0].edit().m_activities[0].m_distance = 10000;
    ASSERT_TRUE(io::export_plan_to_fit(folder.path().string(), plan).ok());
    EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{"p1b2_run_easy.fit"});
    EXPECT_NE(support::read_text(folder.file("p1b2_run_easy.fit")), first);
}

// A workout with nothing but a rest is skipped like an empty one. Zero files is a success with a
// count of 0, not an error.
TEST(ExportPlanToFit, NothingToExportWritesNoFile) {
    support::TempDir folder;
    const auto plan = plan_of(
        {workout(1, 1, std::nullopt, {}), workout(1, 1, std::nullopt, {planned_activity(ActivityPart::Rest, 0, 60)})});
    const auto count = io::export_plan_to_fit(folder.path().string(), plan);
    ASSERT_TRUE(count.ok());
    EXPECT_EQ(*count, 0u);
    EXPECT_TRUE(files_in(folder.path()).empty());
    EXPECT_EQ(io::fit_export_success_text(*count, "/tmp/watch"), "Exported 0 Garmin workouts to /tmp/watch");
}

// The exporter does not create the folder it is given; it passes on the system's error, which the
// two text helpers then wrap.
TEST(ExportPlanToFit, MissingFolderFailsWithTheSystemError) {
    support::TempDir folder;
    const std::string missing = folder.file("not-there");
    const auto result = io::export_plan_to_fit(missing, plan_of({workout(1, 1, std::nullopt, kEasyRun)}));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.message(), "No such file or directory (os error 2)");
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(io::fit_export_failure_message(missing, result.error()),
              missing + ": No such file or directory (os error 2)");
    EXPECT_EQ(io::fit_export_failure_log_text(result.error()),
              "Garmin workout export failed: No such file or directory (os error 2)");
}

TEST(ExportPlanToFit, ReadOnlyFolderFailsAtTheFirstWorkout) {
    support::TempDir folder;
    // Mode 0555 allows listing but no new files. Root is not held back by such modes, hence the
    // export runs unprivileged below.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const auto plan = plan_of({workout(1, 1, std::nullopt, kEasyRun), workout(1, 2, std::nullopt, kEasyRun)});
    const std::string error = support::run_unprivileged([&] {
        const auto result = io::export_plan_to_fit(folder.path().string(), plan);
        // A success is turned into a word that cannot equal the expected error, so it shows up in
        // the failure message.
        return result.ok() ? std::string("exported") : result.message();
    });
    EXPECT_EQ(error, "Permission denied (os error 13)");
    EXPECT_TRUE(files_in(folder.path()).empty());
}

// The path exists but is a file, which must be told apart from a missing folder: error 20 and not
// error 2.
TEST(ExportPlanToFit, FileInTheWayOfTheFolderFails) {
    support::TempDir folder;
    support::write_text(folder.file("file"), "x");
    const auto result = io::export_plan_to_fit(folder.file("file"), plan_of({workout(1, 1, std::nullopt, kEasyRun)}));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.message(), "Not a directory (os error 20)");
}

}  // namespace
