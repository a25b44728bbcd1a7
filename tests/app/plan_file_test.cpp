/*
 * Tests how plan, settings and user data are read at start and how a plan is saved, opened, closed
 * or replaced afterwards. The boot tests inspect the returned app and the effects listed in its
 * task. The later tests drive one app with messages while the fake platform plays the file
 * dialogs, so an answer must be set before the message that reaches the dialog. A plan with
 * unsaved edits puts a prompt in between and keeps the requested action pending until it is
 * answered.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "io/plan_file.h"
#include "io/settings_file.h"
#include "io/user_file.h"
#include "support/temp_dir.h"

using namespace testing_app;

namespace {

TEST(Boot, opensMainWindowAndQueriesThemeWithDefaultsWhenFilesAreMissing) {
    support::TempDir dir;
    FakePlatform fake;
    // Neither file exists in the empty temporary folder. With no model argument, the path comes
    // from FileLocations.
    auto booted = app::App::boot(
        app::Args{.plan = dir.file("missing.json"), .user = {}, .settings = dir.file("settings.json"), .model = {}},
        fake.make(), app::FileLocations{});
    const auto opened = booted.task.all<app::effect::OpenWindow>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->kind, app::WindowKind::Main);
    // The app keeps the id of the window it asks for, so app and effect must agree.
    EXPECT_EQ(booted.app.windows.main, opened[0]->window);
    EXPECT_EQ(booted.task.all<app::effect::QueryDesktopTheme>().size(), 1u);

    EXPECT_FALSE(booted.app.plan.current);
    EXPECT_EQ(booted.app.settings.active, model::Settings{});
    // The field's text is held apart from the number and has to be filled from it at start.
    EXPECT_EQ(booted.app.settings.days_in_block_text, "7");
    EXPECT_EQ(booted.app.files.settings, (app::UserFile{dir.file("settings.json"), {}}));
    EXPECT_EQ(booted.app.files.model, app::FileLocations{}.model);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no file may be created";
}

TEST(Boot, loadsSettingsAndPlanAsSaved) {
    support::TempDir dir;
    ASSERT_TRUE(io::save_plan_to_json(dir.file("plan.json"), small_plan("Spring")));
    model::Settings settings;
    // Differs from the default of 7, so settings that were not read would be noticed.
    settings.days_in_block = 10;
    ASSERT_TRUE(io::save_settings_to_json(dir.file("other.json"), settings));

    FakePlatform fake;
    auto booted = app::App::boot(
        app::Args{.plan = dir.file("plan.json"), .user = {}, .settings = dir.file("other.json"), .model = "m.json"},
        fake.make(), app::FileLocations{});
    const app::App& app = booted.app;
    ASSERT_TRUE(app.plan.current);
    EXPECT_EQ(app.plan.current->m_name, "Spring");
    EXPECT_EQ(app.plan.path, dir.file("plan.json"));
    EXPECT_EQ(app.plan.name_text, "Spring");
    // Loading at start counts neither as an edit nor as an undo step.
    EXPECT_FALSE(app.has_unsaved_changes());
    EXPECT_TRUE(app.history.undo.empty());
    EXPECT_EQ(app.settings.active.days_in_block, 10u);
    EXPECT_EQ(app.settings.days_in_block_text, "10");
    // Nothing is written under m.json here; only the path handed through is compared.
    EXPECT_EQ(app.files.model.path, "m.json");
}

TEST(Boot, loadsTheUserFileAndIgnoresABrokenOne) {
    support::TempDir dir;
    // A lone brace is invalid JSON, and boot has to carry on without a user.
    support::write_text(dir.file("broken.user.json"), "{");
    FakePlatform fake;
    app::Args args;
    args.settings = dir.file("settings.json");
    args.user = dir.file("broken.user.json");
    EXPECT_FALSE(app::App::boot(args, fake.make(), app::FileLocations{}).app.athlete.user);

    model::User runner;
    runner.m_name = "Sample Runner";
    runner.m_max_heart_rate = 190;
    // Writing through user_to_json makes the comparison below a full round trip.
    support::write_text(dir.file("runner.user.json"), io::user_to_json(runner));
    args.user = dir.file("runner.user.json");
    EXPECT_EQ(app::App::boot(args, fake.make(), app::FileLocations{}).app.athlete.user, runner);
}

TEST(PlanFileBase, replacesUnsafeCharactersOrUsesTheClock) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so 125 and 2 mean March 2025.
    time.tm_year = 2025 - 1900;
    time.tm_mon = 2;
    time.tm_mday = 4;
    time.tm_hour = 18;
    time.tm_min = 5;
    time.tm_sec = 9;
    EXPECT_EQ(app::plan_file_base("Week 1/2: Base?", time), "Week 1_2_ Base_");
    // Outer spaces are trimmed, and the six characters between a and b give six underscores.
    EXPECT_EQ(app::plan_file_base("  a\"*<>|\\b  ", time), "a______b");
    EXPECT_EQ(app::plan_file_base("Läufe im März", time), "Läufe im März");
    // Nothing is left after trimming, so the name is built from the time passed in.
    EXPECT_EQ(app::plan_file_base("   ", time), "plan-2025-03-04_18-05-09");
}

class PlanFile : public ::testing::Test {
protected:
    support::TempDir dir;
    FakePlatform fake;
    app::App app = started_app(fake.make());
};

TEST_F(PlanFile, quitAfterNewPlanAsksNothingButAfterTypingItDoes) {
    app.update(msg::NewPlan{});
    // The plan has a default name while the text field stays empty.
    EXPECT_EQ(app.plan.current->m_name, "New Plan");
    EXPECT_EQ(app.plan.name_text, "");
    // Exit is only an effect in the returned task, so the test can go on with the same app.
    EXPECT_EQ(app.update(msg::Quit{}).all<app::effect::Exit>().size(), 1u);

    app.update(msg::PlanNameChanged{"Marathon"});
    // Typing a name is an edit, so Quit now returns no effect and waits at the prompt.
    EXPECT_TRUE(app.update(msg::Quit{}).empty());
    EXPECT_EQ(app.dialog.modal, app::Modal::UnsavedChanges);
    EXPECT_EQ(app.plan.current->m_name, "Marathon");
}

TEST_F(PlanFile, saveWithoutPathAsksAndThenWritesToTheChosenFile) {
    app.update(msg::NewPlan{});
    app.update(msg::PlanNameChanged{"Week 1/2"});
    fake.save_answers = {dir.file("a.json")};
    app.update(msg::SavePlan{});
    // The suggestion is the cleaned plan name plus .json; the name inside the plan keeps its
    // slash.
    EXPECT_EQ(fake.suggested_names, std::vector<std::string>{"Week 1_2.json"});
    EXPECT_FALSE(app.has_unsaved_changes());
    EXPECT_EQ(app.plan.path, dir.file("a.json"));

    app.update(msg::PlanNameChanged{"Week 1/3"});
    app.update(msg::SavePlan{});  // no dialog this time
    EXPECT_EQ(fake.suggested_names.size(), 1u);
    EXPECT_EQ(io::load_plan_from_json(dir.file("a.json"))->m_name, "Week 1/3");
}

TEST_F(PlanFile, saveAsAddsTheExtensionOnlyWhenTheNameHasNone) {
    app.update(msg::NewPlan{});
    // Only the last part of the path counts: the dot in the folder v1.2 is no extension, while
    // .backup is one and stays.
    const std::pair<std::string, std::string> cases[] = {
        {"spring", "spring.json"},
        {"spring.json", "spring.json"},
        {"spring.backup", "spring.backup"},
        {"v1.2/spring", "v1.2/spring.json"},
    };
    std::filesystem::create_directory(dir.path() / "v1.2");
    for (const auto& [chosen, written] : cases) {
        fake.save_answers = {dir.file(chosen)};
        app.update(msg::SavePlanAs{});
        EXPECT_EQ(app.plan.path, dir.file(written)) << chosen;
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.file(written))) << chosen;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("spring")));
}

TEST_F(PlanFile, cancellingTheSaveDialogKeepsThePrompt) {
    app.update(msg::NewPlan{});
    app.update(msg::PlanNameChanged{"x"});
    app.update(msg::ClosePlan{});
    // An empty answer stands for a cancelled dialog. The pending close must survive it, so the
    // user can still decide.
    fake.save_answers = {std::nullopt};
    app.update(msg::SaveAndContinue{});
    EXPECT_EQ(app.dialog.modal, app::Modal::UnsavedChanges);
    EXPECT_EQ(app.dialog.pending_action, app::PlanAction::ClosePlan);
    EXPECT_TRUE(app.plan.current);
}

TEST_F(PlanFile, failedWriteShowsNoticeAndDropsTheAction) {
    app.update(msg::NewPlan{});
    app.update(msg::PlanNameChanged{"x"});
    app.update(msg::Quit{});
    // The parent folders don't exist, so the write fails although a path was chosen.
    const std::string target = dir.file("no/such/folder/x.json");
    fake.save_answers = {target};
    const auto task = app.update(msg::SaveAndContinue{});
    EXPECT_TRUE(task.all<app::effect::Exit>().empty());
    EXPECT_EQ(app.dialog.modal, app::Modal::Notice);
    EXPECT_EQ(app.feedback.notice_title, "Could Not Save Plan");
    EXPECT_EQ(app.feedback.notice_text.rfind(target + ": ", 0), 0u);
    // If the action were kept, Quit could go on later without the plan having been saved.
    EXPECT_FALSE(app.dialog.pending_action);
    EXPECT_TRUE(app.has_unsaved_changes());
}

TEST_F(PlanFile, openingAFileThatIsNotAPlanSaysSoFirst) {
    struct Case {
        std::string content;
        std::string first_line;
    };
    // Text that isn't JSON is told apart from JSON of the wrong shape, here an array or a number
    // where workouts belong. An empty file is reported as unreadable instead.
    const Case cases[] = {
        {"name,date\nEasy,2026-01-01\n", "This file is not a Pacewright plan: it is not JSON."},
        {"[1, 2, 3]", "This file is not a Pacewright plan: its JSON does not describe a plan."},
        {"{\"m_workouts\": 7}", "This file is not a Pacewright plan: its JSON does not describe a plan."},
        {"", "The file could not be read."},
    };
    for (const Case& c : cases) {
        support::write_text(dir.file("other.json"), c.content);
        fake.open_answers = {dir.file("other.json")};
        app.update(msg::OpenPlan{});
        ASSERT_EQ(app.dialog.modal, app::Modal::Notice) << c.content;
        const std::string& text = app.feedback.notice_text;
        EXPECT_EQ(text.substr(0, text.find('\n')), c.first_line) << c.content;
        // The reader's detail follows, naming the file.
        EXPECT_NE(text.find("\n\n" + dir.file("other.json") + ": "), std::string::npos) << text;
        // Closes the notice so that the next round has to raise its own.
        app.update(msg::CloseModal{});
    }
}

TEST_F(PlanFile, openingAnInvalidFileKeepsTheDirtyPlan) {
    support::write_text(dir.file("bad.json"), "{");
    app.update(msg::NewPlan{});
    app.update(msg::PlanNameChanged{"Mine"});
    // The plan is dirty, so this stops at the prompt; the file dialog's answer is needed only for
    // DiscardAndContinue.
    app.update(msg::OpenPlan{});
    fake.open_answers = {dir.file("bad.json")};
    app.update(msg::DiscardAndContinue{});
    EXPECT_EQ(app.dialog.modal, app::Modal::Notice);
    EXPECT_EQ(app.feedback.notice_title, "Could Not Open Plan");
    // Agreeing to discard isn't enough: the old plan goes only once the new one has been read.
    EXPECT_EQ(app.plan.current->m_name, "Mine");
    EXPECT_TRUE(app.has_unsaved_changes());
}

TEST_F(PlanFile, openingAValidFileReplacesThePlan) {
    ASSERT_TRUE(io::save_plan_to_json(dir.file("p.json"), small_plan("Loaded")));
    app.update(msg::NewPlan{});
    // Collapsed periods are kept by number, so a leftover 2 would apply to the next plan's period
    // 2.
    app.plan_table.collapsed_periods.insert(2);
    fake.open_answers = {dir.file("p.json")};
    app.update(msg::OpenPlan{});
    EXPECT_EQ(app.plan.current->m_name, "Loaded");
    EXPECT_EQ(app.plan.path, dir.file("p.json"));
    EXPECT_TRUE(app.plan_table.collapsed_periods.empty());
    EXPECT_FALSE(app.has_unsaved_changes());
}

}  // namespace
