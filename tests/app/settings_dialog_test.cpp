/*
 * Checks the settings dialog from draft to file. Opening copies the active settings into drafts,
 * the change messages touch only those drafts, and SaveSettings checks them, writes the file and
 * makes them active. A refused or failed save leaves the active settings alone and keeps the
 * dialog open with an error text. The tests work on a settings file in a temporary folder and read
 * it back to compare it with the settings in memory.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "app/plan_table/plan_table_rows.h"
#include "app_fixture.h"
#include "calculators/plan_validation.h"
#include "io/settings_file.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

using namespace testing_app;

namespace {

// Starts every test with the dialog open. A test that changes settings.active directly must send
// OpenSettingsDialog again, since the drafts were filled before that.
class SettingsDialog : public ::testing::Test {
protected:
    SettingsDialog() {
        // The path is redirected before any message is sent, so saves land in the temporary
        // folder.
        app.files.settings.path = folder.file("config/settings.json");
        app.update(msg::OpenSettingsDialog{});
    }

    std::string saved_text() const { return support::read_text(app.files.settings.path); }
    bool saved() const { return std::filesystem::exists(app.files.settings.path); }

    // Declared before app, so the folder is destroyed after it.
    support::TempDir folder;
    FakePlatform fake;
    app::App app = started_app(fake.make());
};

TEST_F(SettingsDialog, opensWithTheActiveValuesAndDropsDraftsOnClose) {
    // Values other than the defaults show that opening reads the active settings and does not just
    // reset the fields.
    app.settings.active.days_in_block = 9;
    app.settings.active.m_validation.m_longest_run_share.m_threshold_percent = 40;
    app.update(msg::OpenSettingsDialog{});
    EXPECT_EQ(app.dialog.modal, app::Modal::Settings);
    EXPECT_EQ(app.settings.days_in_block_text, "9");
    EXPECT_EQ(app.settings.draft_validation, app.settings.active.m_validation);

    app.update(msg::SettingsDaysInBlockChanged{"12"});
    app.update(msg::SettingsLongestRunShareChanged{{false, 3, 50}});
    app.update(msg::SettingsTaperAfterCompetitionToggled{false});
    app.update(msg::CloseModal{});
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_EQ(app.settings.active.days_in_block, 9u);
    EXPECT_EQ(app.settings.active.m_validation.m_longest_run_share.m_threshold_percent, 40u);

    // Reopening fills the drafts from the active settings again, so 12 days and the changed share
    // are gone.
    app.update(msg::OpenSettingsDialog{});
    EXPECT_EQ(app.settings.days_in_block_text, "9");
    EXPECT_EQ(app.settings.draft_validation, app.settings.active.m_validation);
    // Neither opening, changing drafts nor closing writes a file; only saving does.
    EXPECT_FALSE(saved());
}

TEST_F(SettingsDialog, refusedDaysTextKeepsEverythingButTheErrorText) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Two messages: this one for text that is not an unsigned 32-bit number, the next for a number
    // outside 1 to 14.
    const std::string whole = "Days in block must be a whole number between 1 and 14.";
    const std::string range = "Days in block must be between 1 and 14.";
    // 4294967296 is one more than 32 bits can hold, so it fails as a number, while 4294967295
    // still fits and fails on the range. One leading plus is allowed elsewhere, but two are not.
    for (const Case& c : {Case{"10.5", whole}, Case{"", whole}, Case{"   ", whole}, Case{"-3", whole},
                          Case{"4294967296", whole}, Case{"abc", whole}, Case{"++7", whole}, Case{"7 days", whole},
                          Case{"0", range}, Case{"15", range}, Case{"4294967295", range}}) {
        SCOPED_TRACE(c.text);
        app.update(msg::SettingsDaysInBlockChanged{c.text});
        app.update(msg::SaveSettings{});
        EXPECT_EQ(app.settings.error_text, c.error);
        EXPECT_EQ(app.dialog.modal, app::Modal::Settings);
        // The refused text stays as typed, so the user can correct it.
        EXPECT_EQ(app.settings.days_in_block_text, c.text);
        EXPECT_EQ(app.settings.active, model::Settings{});
    }
    EXPECT_FALSE(saved());
    // Typing clears the error; changing a rule does not.
    app.update(msg::SettingsDeloadBlockPerPeriodToggled{false});
    // The error left by the last refused text is still there after a rule was toggled.
    EXPECT_FALSE(app.settings.error_text.empty());
    app.update(msg::SettingsDaysInBlockChanged{"8"});
    EXPECT_TRUE(app.settings.error_text.empty());
}

TEST_F(SettingsDialog, savesTrimmedDaysWritesTheFileAndAppliesAtOnce) {
    // Blanks around the number and a single plus are accepted, and 1 and 14 show that both limits
    // are included. 14 comes last because the check of the file text after the loop expects it.
    for (const std::string text : {" 10 ", "+10", "1", "14"}) {
        SCOPED_TRACE(text);
        app.update(msg::OpenSettingsDialog{});
        app.update(msg::SettingsDaysInBlockChanged{text});
        app.update(msg::SaveSettings{});
        EXPECT_FALSE(app.dialog.modal);
        EXPECT_TRUE(app.settings.error_text.empty());
        const std::uint32_t expected = text == "1" ? 1 : text == "14" ? 14 : 10;
        EXPECT_EQ(app.settings.active.days_in_block, expected);
        // The draft text is rewritten from the parsed number, so " 10 " and "+10" both become
        // "10".
        EXPECT_EQ(app.settings.days_in_block_text, std::to_string(expected));
        // Reading the file back compares the whole settings, not only the days.
        const auto on_disk = io::load_settings(app.files.settings.path).result;
        ASSERT_TRUE(on_disk.ok());
        EXPECT_EQ(*on_disk, app.settings.active);
    }
    // Pretty-printed with two spaces.
    EXPECT_NE(saved_text().find("\n  \"days_in_block\": 14"), std::string::npos);
}

TEST_F(SettingsDialog, everyRuleMessageReachesTheSavedFile) {
    // The numeric rules get differing values, so a message that wrote into another rule's draft
    // would show up in the comparison.
    model::ValidationSettings expected;
    // Equal bounds are accepted; only a minimum above the maximum is refused.
    expected.m_block_count_per_period = {false, 8, 8};
    expected.m_block_volume_increments = {false, 0};
    expected.m_longest_run_share = {true, 52, 100};
    expected.m_short_repeated_run_cap = {true, 0, 1000};
    expected.m_threshold_run_share = {false, 1, 0};
    expected.m_max_intensity_run_share = {true, 7, 33};
    // These six rules are simple switches, each with its own toggle message below.
    for (auto* rule : {&expected.m_deload_block_per_period, &expected.m_taper_before_competition,
                       &expected.m_taper_after_competition, &expected.m_workout_date_within_block,
                       &expected.m_planned_activity_time_consistency, &expected.m_completed_activity_time_consistency})
        rule->m_enabled = false;

    // The first six messages carry a whole rule, so its switch and its numbers change together.
    app.update(msg::SettingsBlockCountPerPeriodChanged{expected.m_block_count_per_period});
    app.update(msg::SettingsBlockVolumeIncrementChanged{expected.m_block_volume_increments});
    app.update(msg::SettingsLongestRunShareChanged{expected.m_longest_run_share});
    app.update(msg::SettingsShortRepeatedRunCapChanged{expected.m_short_repeated_run_cap});
    app.update(msg::SettingsThresholdRunShareChanged{expected.m_threshold_run_share});
    app.update(msg::SettingsMaxIntensityRunShareChanged{expected.m_max_intensity_run_share});
    app.update(msg::SettingsDeloadBlockPerPeriodToggled{false});
    app.update(msg::SettingsTaperBeforeCompetitionToggled{false});
    app.update(msg::SettingsTaperAfterCompetitionToggled{false});
    app.update(msg::SettingsWorkoutDateWithinBlockToggled{false});
    app.update(msg::SettingsPlannedActivityTimeConsistencyToggled{false});
    app.update(msg::SettingsCompletedActivityTimeConsistencyToggled{false});
    app.update(msg::SaveSettings{});

    EXPECT_FALSE(app.dialog.modal);
    EXPECT_EQ(app.settings.active.m_validation, expected);
    EXPECT_EQ(io::load_settings(app.files.settings.path).result->m_validation, expected);
}

TEST_F(SettingsDialog, theTableAndTheReportFollowASavedChangeAtOnce) {
    model::Plan plan = small_plan();
    model::Workout second;
    // A second block is needed because the first one starts on the plan's start whatever the block
    // length is.
    second.m_block_number = 2;
    plan.m_workouts.emplace_back(second);
    app.set_loaded_plan(plan, "plan.json");
    // Builds the table on each call and reads the active block length through the reference, so
    // the same lambda serves before and after the save.
    const auto second_block_start = [&] {
        const auto rows = app::build_plan_table_rows(
            {*app.plan.current, app.filter.plan_filter, app.plan_table.collapsed_periods,
             app.plan_table.collapsed_blocks, app.plan_table.open_date_pickers, app.settings.active.days_in_block});
        for (const auto& row : rows)
            if (row.kind == app::TableRowKind::Block && row.block == 2) return row.block_start;
        // Without a row for block 2 this gives a default date, which makes the comparison fail
        // instead of reading a missing row.
        return util::Date{};
    };
    // The start is 6 January, and 6 + 7 = 13.
    EXPECT_EQ(second_block_start(), util::make_date(2025, 1, 13));

    app.update(msg::SettingsDaysInBlockChanged{"10"});
    // Switches off all twelve rules in the drafts. The report must still list twelve checks before
    // the save and none after it, as a rule that is off adds no check.
    for (const app::Message& off : {app::Message(msg::SettingsBlockCountPerPeriodChanged{{false, 4, 12}}),
                                    app::Message(msg::SettingsBlockVolumeIncrementChanged{{false, 10}}),
                                    app::Message(msg::SettingsLongestRunShareChanged{{false, 4, 35}}),
                                    app::Message(msg::SettingsShortRepeatedRunCapChanged{{false, 500, 10}}),
                                    app::Message(msg::SettingsThresholdRunShareChanged{{false, 2, 25}}),
                                    app::Message(msg::SettingsMaxIntensityRunShareChanged{{false, 2, 10}}),
                                    app::Message(msg::SettingsDeloadBlockPerPeriodToggled{false}),
                                    app::Message(msg::SettingsTaperBeforeCompetitionToggled{false}),
                                    app::Message(msg::SettingsTaperAfterCompetitionToggled{false}),
                                    app::Message(msg::SettingsWorkoutDateWithinBlockToggled{false}),
                                    app::Message(msg::SettingsPlannedActivityTimeConsistencyToggled{false}),
                                    app::Message(msg::SettingsCompletedActivityTimeConsistencyToggled{false})})
        app.update(off);
    // Drafts change nothing until saved.
    EXPECT_EQ(calculators::build_plan_validation_checks(&*app.plan.current, app.settings.active).size(), 12u);
    app.update(msg::SaveSettings{});

    // With ten days in a block the second one starts on 6 + 10 = 16 January.
    EXPECT_EQ(second_block_start(), util::make_date(2025, 1, 16));
    EXPECT_TRUE(calculators::build_plan_validation_checks(&*app.plan.current, app.settings.active).empty());
    // Settings are no plan change.
    EXPECT_FALSE(app.has_unsaved_changes());
}

TEST_F(SettingsDialog, blockCountBoundsAreCheckedAfterTheDays) {
    // A minimum of 12 above a maximum of 4 is wrong at the same time as the days text, which shows
    // which of the two errors is reported first.
    app.update(msg::SettingsBlockCountPerPeriodChanged{{true, 12, 4}});
    app.update(msg::SettingsDaysInBlockChanged{"x"});
    app.update(msg::SaveSettings{});
    EXPECT_EQ(app.settings.error_text, "Days in block must be a whole number between 1 and 14.");

    // With the days corrected, the next save gets as far as the block-count bounds.
    app.update(msg::SettingsDaysInBlockChanged{"7"});
    app.update(msg::SaveSettings{});
    EXPECT_EQ(app.settings.error_text,
              "The block-count check's minimum blocks cannot be greater than its maximum blocks.");
    EXPECT_FALSE(saved());
    // The valid 7 days are not applied on their own: a save takes over all drafts or none.
    EXPECT_EQ(app.settings.active, model::Settings{});
}

TEST_F(SettingsDialog, valuesOutsideTheInputBoundsFromTheFileAreSavedBackUnchanged) {
    // Set directly in the active settings, as a hand-edited file could bring them in. Saving must
    // not cut them to the limits of the input fields.
    app.settings.active.m_validation.m_short_repeated_run_cap.m_max_reps = 5000;
    // 60 is still below 70, so the check of the bounds lets it pass.
    app.settings.active.m_validation.m_block_count_per_period = {true, 60, 70};
    app.update(msg::OpenSettingsDialog{});
    app.update(msg::SaveSettings{});
    const auto on_disk = io::load_settings(app.files.settings.path).result;
    ASSERT_TRUE(on_disk.ok());
    EXPECT_EQ(on_disk->m_validation.m_short_repeated_run_cap.m_max_reps, 5000u);
    EXPECT_EQ(on_disk->m_validation.m_block_count_per_period.m_max_blocks, 70u);
}

TEST_F(SettingsDialog, failedWriteKeepsTheOldFileAndTheActiveSettings) {
    const std::string config = folder.file("config");
    std::filesystem::create_directories(config);
    // A good file has to exist first, so the test can show that a failed save leaves its text as
    // it was.
    ASSERT_TRUE(io::save_settings_to_json(app.files.settings.path, model::Settings{}).ok());
    const std::string before = saved_text();
    // Without write permission on the folder no file can be created or replaced in it. The mode is
    // restored after the save so that the folder can be changed again.
    ASSERT_EQ(::chmod(config.c_str(), 0555), 0);

    app.update(msg::SettingsDaysInBlockChanged{"10"});
    // Root is not held back by these permission bits, so the save has to run without privileges.
    // Error text, active days and dialog state come back joined in one string, and the expected 7
    // is the old active value.
    const std::string outcome = support::run_unprivileged([&] {
        app.update(msg::SaveSettings{});
        return app.settings.error_text + "|" + std::to_string(app.settings.active.days_in_block) + "|" +
               (app.dialog.modal ? "open" : "closed");
    });
    ::chmod(config.c_str(), 0755);
    EXPECT_EQ(outcome,
              "Failed to save settings to " + app.files.settings.path + ": Permission denied (os error 13)|7|open");
    EXPECT_EQ(saved_text(), before);
}

TEST_F(SettingsDialog, aFolderInTheWayOfTheFileFailsWithTheSystemMessage) {
    // Puts a folder where the file should go, so the write fails although the folder around it is
    // writable.
    std::filesystem::create_directories(app.files.settings.path);
    app.update(msg::SettingsDaysInBlockChanged{"10"});
    app.update(msg::SaveSettings{});
    EXPECT_EQ(app.settings.error_text,
              "Failed to save settings to " + app.files.settings.path + ": Is a directory (os error 21)");
    EXPECT_EQ(app.settings.active.days_in_block, 7u);
    EXPECT_EQ(app.dialog.modal, app::Modal::Settings);
    // Closing drops the error, reopening starts clean.
    app.update(msg::CloseModal{});
    // The error belongs to the open dialog and must not be there when it is opened the next time.
    EXPECT_TRUE(app.settings.error_text.empty());
}

TEST_F(SettingsDialog, enterSavesAndEscapeCloses) {
    // Both shortcuts are addressed to the main window, which must already exist here because its
    // id is dereferenced.
    const msg::KeyboardShortcut enter{*app.windows.main, app::ShortcutAction::Enter};
    const msg::KeyboardShortcut escape{*app.windows.main, app::ShortcutAction::Escape};
    app.update(msg::SettingsDaysInBlockChanged{"5"});
    app.update(escape);
    EXPECT_FALSE(app.dialog.modal);
    // Escape drops the typed 5, and the default of 7 stays active.
    EXPECT_EQ(app.settings.active.days_in_block, 7u);

    // Escape closed the dialog, so it has to be opened again for Enter to have something to save.
    app.update(msg::OpenSettingsDialog{});
    app.update(msg::SettingsDaysInBlockChanged{"5"});
    app.update(enter);
    EXPECT_FALSE(app.dialog.modal);
    EXPECT_EQ(app.settings.active.days_in_block, 5u);
}

}  // namespace
