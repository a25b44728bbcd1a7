/*
 * Checks where the program looks for its files and that a booted app keeps to those places. The
 * first two tests treat locate_files and with_command_line as plain functions from surroundings
 * and arguments to a set of paths. The InstalledFiles tests then build such a set inside a scratch
 * folder and boot the app on it. Settings and model come as a pair, the user's own path and an
 * installed default to read while the user's file does not exist. Saving goes to the user's path,
 * never to the default.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "app/file_locations.h"
#include "app_fixture.h"
#include "io/settings_file.h"
#include "io/user_file.h"
#include "support/temp_dir.h"

using namespace testing_app;

namespace {

TEST(FileLocations, followTheWorkingFolderOrElseTheDesktopsFolders) {
    app::FileLocations installed;
    // The first path is the user's own file, the second the installed default. The default is
    // found from the program's place: /opt/pw/bin/pacewright leads to /opt/pw/share/pacewright.
    installed.settings = {"/cfg/pacewright/settings.json", "/opt/pw/share/pacewright/config/settings.json"};
    installed.model = {"/cfg/pacewright/model.json", "/opt/pw/share/pacewright/config/model.json"};
    installed.garmin_key_file = "/cfg/pacewright/.env";
    installed.users_folder = "/data/pacewright/users";
    installed.cached_workouts_folder = "/data/pacewright/cached_workouts";
    installed.docs_folder = "/opt/pw/share/pacewright/docs";

    // Just the user's paths move to the home folder. The installed defaults and the docs depend on
    // where the program is, so they keep the values copied here.
    app::FileLocations in_home = installed;
    in_home.settings.path = "/home/ann/.config/pacewright/settings.json";
    in_home.model.path = "/home/ann/.config/pacewright/model.json";
    in_home.garmin_key_file = "/home/ann/.config/pacewright/.env";
    in_home.users_folder = "/home/ann/.local/share/pacewright/users";
    in_home.cached_workouts_folder = "/home/ann/.local/share/pacewright/cached_workouts";

    struct Case {
        const char* name;
        app::Surroundings surroundings;
        app::FileLocations expected;
    };
    const std::string program = "/opt/pw/bin/pacewright";
    // The first case also has both XDG folders set, so it shows that a config folder in the
    // working folder wins over them. In the last case the empty "" and the relative "data" count
    // as unset, which gives the same paths as no value at all.
    for (const Case& c : {
             Case{"a config folder in the working folder",
                  {true, "/cfg", "/data", "/home/ann", program},
                  app::FileLocations{}},
             Case{"XDG folders set", {false, "/cfg", "/data", "/home/ann", program}, installed},
             Case{"XDG folders unset", {false, std::nullopt, std::nullopt, "/home/ann", program}, in_home},
             Case{"XDG folders empty or relative", {false, "", "data", "/home/ann", program}, in_home},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::locate_files(c.surroundings), c.expected);
    }
}

TEST(FileLocations, commandLinePathsWinAndHaveNoStandIn) {
    const app::FileLocations installed =
        app::locate_files({false, "/cfg", "/data", "/home/ann", "/usr/bin/pacewright"});
    const app::FileLocations chosen =
        app::with_command_line(installed, app::Args{.plan = {}, .user = {}, .settings = "s.json", .model = "m.json"});
    // A file named by the user loses its installed default, so a wrong name cannot be covered up
    // by reading another file. The docs folder has no argument here and keeps the place derived
    // from /usr/bin.
    EXPECT_EQ(chosen.settings, (app::UserFile{"s.json", std::nullopt}));
    EXPECT_EQ(chosen.model, (app::UserFile{"m.json", std::nullopt}));
    EXPECT_EQ(chosen.docs_folder, "/usr/share/pacewright/docs");
    EXPECT_EQ(app::with_command_line(installed, app::Args{}), installed);
}

// An installed program: the defaults under <prefix>/share/pacewright, the
// user's files in their own folders, all in one scratch folder.
class InstalledFiles : public ::testing::Test {
protected:
    // Plays the part of the installer. The value 9 marks this file, so a test that finds 9 after
    // starting knows where it was read from.
    InstalledFiles() {
        model::Settings defaults;
        defaults.days_in_block = 9;
        EXPECT_TRUE(io::save_settings_to_json(files.settings.installed_default.value(), defaults).ok());
    }

    // Starts the app as the program would, then reports the main window as opened, since no real
    // window system does so here. Calling it again within a test acts as a restart on the same
    // files.
    app::App boot() {
        app::App app = app::App::boot(app::Args{}, fake.make(), files).app;
        app.update(msg::WindowOpened{app::WindowKind::Main, *app.windows.main});
        return app;
    }

    support::TempDir root;
    // Uses root, which has to be declared first. The leading false means that no config folder
    // lies in the working folder.
    app::FileLocations files = app::locate_files(
        {false, root.file("config"), root.file("data"), root.file("home"), root.file("prefix/bin/pacewright")});
    FakePlatform fake;
};

TEST_F(InstalledFiles, startReadsTheInstalledSettingsWhileTheUserHasNoneAndWritesNothing) {
    const app::App app = boot();
    EXPECT_EQ(app.settings.active.days_in_block, 9u);
    // Reading the default must not create the user's folders as a side effect.
    EXPECT_FALSE(std::filesystem::exists(root.file("config")));
    EXPECT_FALSE(std::filesystem::exists(root.file("data")));
}

TEST_F(InstalledFiles, savingWritesTheUsersOwnSettingsWhichAreThenRead) {
    // Kept from before the save, to prove later that the installed file was left alone.
    const std::string installed_text = support::read_text(*files.settings.installed_default);
    app::App app = boot();
    app.update(msg::OpenSettingsDialog{});
    app.update(msg::SettingsDaysInBlockChanged{"11"});
    app.update(msg::SaveSettings{});
    EXPECT_EQ(app.settings.error_text, "");

    EXPECT_EQ(io::load_settings(root.file("config/pacewright/settings.json")).result->days_in_block, 11u);
    EXPECT_EQ(support::read_text(*files.settings.installed_default), installed_text);
    // A fresh start now finds both files, 11 in the user's and 9 in the installed one, and the
    // user's wins.
    EXPECT_EQ(boot().settings.active.days_in_block, 11u);
}

TEST_F(InstalledFiles, theCalculatorReadsTheInstalledModelWhileTheUserHasNone) {
    // An empty object is not a usable model. The error it causes names the file that was tried,
    // which is how the test learns which path was read.
    support::write_text(*files.model.installed_default, "{}");
    app::App app = boot();
    app.update(msg::CalculatorRaceTimeChanged{1, "20:00"});
    ASSERT_TRUE(app.calculator.race_times.model_error);
    EXPECT_NE(app.calculator.race_times.model_error->find(*files.model.installed_default), std::string::npos)
        << *app.calculator.race_times.model_error;

    // Nothing has created the user's config folder up to here, so it is made before the model is
    // written.
    std::filesystem::create_directories(std::filesystem::path(files.model.path).parent_path());
    support::write_text(files.model.path, R"({"run_pace_estimate_factors":{"5k-10k":2.1}})");
    // Sending the same time again must read the model anew, or the earlier error would stay. The
    // factor then applies: 20:00 times 2.1 is 42:00, shown one entry after the one that was typed
    // in.
    app.update(msg::CalculatorRaceTimeChanged{1, "20:00"});
    EXPECT_FALSE(app.calculator.race_times.model_error);
    EXPECT_EQ(app.calculator.race_times.estimates.times[2], "42:00");
}

TEST_F(InstalledFiles, profilesAreSavedInTheUsersFolder) {
    app::App app = boot();
    app.update(msg::OpenUserDialog{});
    app.update(msg::UserNameChanged{"Anna"});
    app.update(msg::UserMaxHeartRateChanged{"190"});
    app.update(msg::UserRestingHeartRateChanged{"48"});
    app.update(msg::SaveUser{});
    EXPECT_FALSE(app.athlete.error);
    // The file name is the user's name followed by .user.json.
    EXPECT_TRUE(io::load_user_from_json_path(root.file("data/pacewright/users/Anna.user.json")));

    app.update(msg::OpenUserDialog{});
    // The slash makes the path point into a folder "a" that does not exist, so saving fails and
    // the error has to name the full path.
    app.update(msg::UserNameChanged{"a/b"});
    app.update(msg::SaveUser{});
    ASSERT_TRUE(app.athlete.error);
    EXPECT_EQ(app.athlete.error->rfind("Failed to save user to " + root.file("data/pacewright/users/a/b.user.json"), 0),
              0u)
        << *app.athlete.error;
}

}  // namespace
