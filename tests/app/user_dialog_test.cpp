#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "io/user_file.h"
#include "support/temp_dir.h"

using app::Modal;
using namespace testing_app;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Saving writes users/<name>.user.json below the working folder, so each
// test runs in a fresh one.
class UserDialog : public ::testing::Test {
protected:
    support::TempDir folder;
    support::WorkingFolder inside{folder.path()};
    FakePlatform fake;
    app::App app = started_app(fake.make());

    const app::UserDrafts& drafts() const { return app.athlete.drafts; }
    const std::optional<std::string>& error() const { return app.athlete.error; }

    // A dialog with a name and both heart rates, ready to save.
    void open_filled(const std::string& name = "Anna") {
        app.update(msg::OpenUserDialog{});
        app.update(msg::UserNameChanged{name});
        app.update(msg::UserMaxHeartRateChanged{"190"});
        app.update(msg::UserRestingHeartRateChanged{"48"});
    }

    static model::User athlete() {
        model::User user;
        user.m_name = "Ben";
        user.m_max_heart_rate = 185;
        user.m_resting_heart_rate = 45;
        user.m_pb_1km = util::Duration::from_seconds(210);
        user.m_pb_10km = util::Duration::from_minutes(37);
        user.m_pb_half_marathon = util::Duration::from_minutes(60);
        user.m_pb_full_marathon = util::Duration::from_minutes(170);
        user.m_training_zones = {{2, "120", "140", "6:00", "5:30"}, {7, "x", "y", "z", "w"}, {2, "125", "", "", ""}};
        return user;
    }
};

TEST_F(UserDialog, opensEmptyWithoutAProfileAndClearsTheError) {
    app.athlete.error = "old";
    app.athlete.drafts.name = "left over";
    app.update(msg::OpenUserDialog{});
    EXPECT_EQ(app.dialog.modal, Modal::User);
    EXPECT_FALSE(error());
    EXPECT_EQ(drafts().name, "");
    EXPECT_EQ(drafts().pb_full_marathon, "");
    EXPECT_EQ(drafts().zone_max_paces, app::ZoneColumnTexts{});
}

TEST_F(UserDialog, opensWithTheProfileAsClockTextsAndOnlyZonesOneToFive) {
    app.athlete.user = athlete();
    app.update(msg::OpenUserDialog{});
    EXPECT_EQ(drafts().name, "Ben");
    EXPECT_EQ(drafts().max_heart_rate, "185");
    EXPECT_EQ(drafts().resting_heart_rate, "45");
    EXPECT_EQ(drafts().pb_1km, "03:30");
    EXPECT_EQ(drafts().pb_10km, "37:00");
    EXPECT_EQ(drafts().pb_half_marathon, "60:00");
    EXPECT_EQ(drafts().pb_full_marathon, "02:50:00");
    EXPECT_EQ(drafts().lactate_2mmol, "00:00");
    // The later of the two zones numbered 2 wins; zone 7 has no row.
    EXPECT_EQ(drafts().zone_min_heart_rates, (app::ZoneColumnTexts{"", "125", "", "", ""}));
    EXPECT_EQ(drafts().zone_max_paces, (app::ZoneColumnTexts{"", "", "", "", ""}));
}

TEST_F(UserDialog, editsChangeOnlyTheDraftsAndZoneRowsBeyondFiveAreIgnored) {
    app.athlete.user = athlete();
    app.update(msg::OpenUserDialog{});
    app.update(msg::UserNameChanged{"Benedict"});
    app.update(msg::UserZoneMinPaceChanged{4, "4:10"});
    app.update(msg::UserZoneMaxHeartRateChanged{5, "ignored"});
    EXPECT_EQ(drafts().name, "Benedict");
    EXPECT_EQ(drafts().zone_min_paces[4], "4:10");
    EXPECT_EQ(drafts().zone_max_heart_rates, app::UserDrafts::of(athlete()).zone_max_heart_rates);
    EXPECT_EQ(app.athlete.user->m_name, "Ben");
}

TEST_F(UserDialog, savingChecksNameThenMaximumThenRestingHeartRate) {
    struct Case {
        std::string name, max_rate, resting_rate;
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {"   ", "abc", "abc", "Name cannot be empty."},
        {"Anna", "abc", "abc", "Max heart rate must be a whole number."},
        {"Anna", "180.5", "50", "Max heart rate must be a whole number."},
        {"Anna", "-5", "50", "Max heart rate must be a whole number."},
        {"Anna", "", "50", "Max heart rate must be a whole number."},
        {"Anna", "++180", "50", "Max heart rate must be a whole number."},
        {"Anna", "4294967296", "50", "Max heart rate must be a whole number."},
        {"Anna", "１８０", "50", "Max heart rate must be a whole number."},
        {"Anna", "180", "5 0", "Resting heart rate must be a whole number."},
        {"Anna", "+180", " 50 ", std::nullopt},
        {"Anna", "4294967295", "0", std::nullopt},
    };
    for (const Case& c : cases) {
        app.update(msg::OpenUserDialog{});
        app.update(msg::UserNameChanged{c.name});
        app.update(msg::UserMaxHeartRateChanged{c.max_rate});
        app.update(msg::UserRestingHeartRateChanged{c.resting_rate});
        app.update(msg::SaveUser{});
        EXPECT_EQ(error(), c.error) << c.max_rate;
        EXPECT_EQ(app.dialog.modal.has_value(), c.error.has_value()) << c.max_rate;
    }
    EXPECT_EQ(app.athlete.user->m_max_heart_rate, 4294967295u);
}

TEST_F(UserDialog, refusedSaveWritesNothingAndKeepsTheProfile) {
    app.athlete.user = athlete();
    open_filled("");
    app.update(msg::SaveUser{});
    EXPECT_EQ(error(), "Name cannot be empty.");
    EXPECT_EQ(app.athlete.user, athlete());
    EXPECT_FALSE(std::filesystem::exists("users"));
}

TEST_F(UserDialog, saveWritesTheFileMakesItActiveAndCloses) {
    open_filled();
    app.update(msg::UserPB5kmChanged{"18"});
    app.update(msg::UserPBHalfMarathonChanged{"1:21:00"});
    app.update(msg::UserPB10kmChanged{"99:99:99"});
    app.update(msg::UserLactate2mmolChanged{"4:30"});
    app.update(msg::UserZoneMinHeartRateChanged{0, " 120 "});
    app.update(msg::SaveUser{});

    EXPECT_FALSE(app.dialog.modal);
    EXPECT_FALSE(error());
    auto saved = io::load_user_from_json_path("users/Anna.user.json");
    ASSERT_TRUE(saved) << saved.message();
    EXPECT_EQ(app.athlete.user, *saved);
    EXPECT_EQ(saved->m_max_heart_rate, 190u);
    EXPECT_EQ(saved->m_pb_5km, util::Duration::from_seconds(1080));
    EXPECT_EQ(saved->m_pb_half_marathon, util::Duration::from_seconds(4860));
    EXPECT_EQ(saved->m_pb_1km, util::Duration::from_seconds(3600));  // empty reads as one hour
    EXPECT_EQ(saved->m_lactate_2mmol, util::Duration::from_seconds(270));
    ASSERT_EQ(saved->m_training_zones.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(saved->m_training_zones[i].m_zone, i + 1);
    EXPECT_EQ(saved->m_training_zones[0].m_min_heart_rate, " 120 ");

    // The lactate calculator sees the new bests at once.
    app.update(msg::CalculatorLtUseProfileBests{});
    EXPECT_EQ(app.calculator.lactate.results[1].time, "18:00");
}

TEST_F(UserDialog, leadingBlankNameIsKeptInProfileAndFileName) {
    open_filled(" Anna");
    app.update(msg::SaveUser{});
    EXPECT_FALSE(error());
    EXPECT_TRUE(std::filesystem::exists("users/ Anna.user.json"));
    EXPECT_EQ(app.athlete.user->m_name, " Anna");
}

TEST_F(UserDialog, nameThatWouldLeaveTheUsersFolderIsRefusedInTheDialog) {
    for (const std::string& name : {std::string("../escape"), std::string("a/b"), std::string("nul\0x", 5)}) {
        open_filled(name);
        app.update(msg::SaveUser{});
        ASSERT_TRUE(error()) << name;
        EXPECT_THAT(*error(), StartsWith("Failed to save user to users/" + name + ".user.json: "));
        EXPECT_EQ(app.dialog.modal, Modal::User);
        EXPECT_FALSE(app.athlete.user);
    }
    EXPECT_FALSE(std::filesystem::exists("escape.user.json"));
    EXPECT_FALSE(std::filesystem::exists("users/a"));
}

TEST_F(UserDialog, unwritableFolderGivesTheSaveErrorAndKeepsTheProfile) {
    support::write_text("users", "a file where the folder should be");
    app.athlete.user = athlete();
    open_filled();
    app.update(msg::SaveUser{});
    ASSERT_TRUE(error());
    EXPECT_THAT(*error(), StartsWith("Failed to save user to users/Anna.user.json: "));
    EXPECT_EQ(app.athlete.user, athlete());
}

TEST_F(UserDialog, loadMakesTheFileActiveAtOnceAndCloseKeepsIt) {
    ASSERT_TRUE(io::save_user_to_json("users", "Ben", athlete()));
    fake.open_answers = {"users/Ben.user.json"};
    app.update(msg::OpenUserDialog{});
    app.update(msg::LoadUserFile{});
    EXPECT_EQ(app.athlete.user, athlete());
    EXPECT_EQ(drafts().max_heart_rate, "185");
    EXPECT_FALSE(error());

    app.update(msg::UserMaxHeartRateChanged{"200"});
    app.update(msg::CloseModal{});
    EXPECT_EQ(app.athlete.user, athlete());
    app.update(msg::OpenUserDialog{});
    EXPECT_EQ(drafts().max_heart_rate, "185");
}

TEST_F(UserDialog, failedLoadNamesThePathAndLeavesDraftsAndProfile) {
    support::write_text("plan.json", R"({"m_name":"not a user"})");
    app.athlete.user = athlete();
    app.update(msg::OpenUserDialog{});
    app.update(msg::UserNameChanged{"typed"});
    for (const std::string path : {"plan.json", "missing.json", "."}) {
        fake.open_answers = {path};
        app.update(msg::LoadUserFile{});
        ASSERT_TRUE(error()) << path;
        EXPECT_THAT(*error(), StartsWith("Failed to load user settings from " + path + ": "));
        EXPECT_EQ(drafts().name, "typed");
        EXPECT_EQ(app.athlete.user, athlete());
        EXPECT_EQ(app.dialog.modal, Modal::User);
    }
    // A cancelled file dialog changes nothing, the error included.
    app.update(msg::LoadUserFile{});
    EXPECT_TRUE(error());

    app.update(msg::CloseModal{});
    EXPECT_FALSE(error());
    EXPECT_EQ(drafts().name, "typed");
}

TEST_F(UserDialog, profileChangesNeverTouchThePlanOrItsHistory) {
    app.set_loaded_plan(small_plan(), "plan.json");
    open_filled();
    app.update(msg::SaveUser{});
    EXPECT_FALSE(app.has_unsaved_changes());
    EXPECT_TRUE(app.history.undo.empty());
}

}  // namespace
