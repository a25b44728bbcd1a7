/*
 * Tests the manual window, which lists the Markdown pages of a docs folder and shows the selected
 * one, and the About dialog. OpenManual reads the folder into `app.manual.entries` and asks for a
 * window; selecting a page then loads its text from disk. The files are real ones in a temporary
 * folder, so tests can add or delete pages between messages.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "support/temp_dir.h"

using namespace testing_app;

namespace {

class Manual : public ::testing::Test {
protected:
    Manual() {
        support::write_text(docs.file("b.md"), "# Beta\nText **bold**\n");
        support::write_text(docs.file("A.MD"), "no heading");
        support::write_text(docs.file("notes.txt"), "# Not listed");
        // Set after the app has started but before OpenManual, which is when the folder is read.
        app.files.docs_folder = docs.path().string();
    }

    support::TempDir docs;
    FakePlatform fake;
    app::App app = started_app(fake.make());
};

TEST_F(Manual, openingListsThePagesAndSelectingShowsOne) {
    const auto task = app.update(msg::OpenManual{});
    ASSERT_EQ(task.all<app::effect::OpenWindow>().size(), 1u);
    // The title comes from the heading, or from the file name without its extension when there is
    // none: "A" for A.MD. Upper-case extensions count, and notes.txt is left out despite its
    // heading.
    EXPECT_EQ(app.manual.entries, (std::vector<io::ManualDocEntry>{{"A.MD", "A"}, {"b.md", "Beta"}}));
    EXPECT_FALSE(app.manual.selected);

    app.update(msg::ManualDocSelected{"b.md"});
    EXPECT_EQ(app.manual.selected, "b.md");
    EXPECT_EQ(app.manual.content, "# Beta\nText **bold**\n");
    EXPECT_FALSE(app.manual.error);

    // A link changes nothing.
    const app::ManualState before = app.manual;
    EXPECT_TRUE(app.update(msg::ManualLinkClicked{"https://example.com"}).empty());
    EXPECT_EQ(app.manual.content, before.content);
    EXPECT_EQ(app.manual.selected, before.selected);
}

TEST_F(Manual, aPageDeletedMeanwhileShowsTheError) {
    app.update(msg::OpenManual{});
    app.update(msg::ManualDocSelected{"b.md"});
    // The list still names the page, but selecting it reads the file again, so the text shown
    // before is cleared instead of being reused.
    std::filesystem::remove(docs.file("b.md"));
    app.update(msg::ManualDocSelected{"b.md"});
    EXPECT_TRUE(app.manual.content.empty());
    EXPECT_EQ(app.manual.error, "Could not load b.md: No such file or directory (os error 2)");
    EXPECT_EQ(app.manual.selected, "b.md");
    // Another page clears the error.
    app.update(msg::ManualDocSelected{"A.MD"});
    EXPECT_FALSE(app.manual.error);
    EXPECT_EQ(app.manual.content, "no heading");
}

TEST_F(Manual, anOpenWindowKeepsItsPageAndAReopenedOneStartsAfresh) {
    const auto window = app.update(msg::OpenManual{}).all<app::effect::OpenWindow>()[0]->window;
    // Tells the app that the requested window is now open, using the id from its own effect;
    // closing it later needs the same id.
    app.update(msg::WindowOpened{app::WindowKind::Manual, window});
    app.update(msg::ManualDocSelected{"b.md"});
    // Added while the window is open: opening again just focuses it and keeps the list of two, and
    // the third page appears after closing and reopening.
    support::write_text(docs.file("c.md"), "# Gamma");

    EXPECT_EQ(app.update(msg::OpenManual{}).all<app::effect::FocusWindow>().size(), 1u);
    EXPECT_EQ(app.manual.selected, "b.md");
    EXPECT_EQ(app.manual.entries.size(), 2u);

    app.update(msg::WindowClosed{window});
    app.update(msg::OpenManual{});
    EXPECT_FALSE(app.manual.selected);
    EXPECT_TRUE(app.manual.content.empty());
    EXPECT_EQ(app.manual.entries.size(), 3u);
}

TEST_F(Manual, withoutADocsFolderTheListIsEmpty) {
    // This folder was never created; it gives an empty list rather than a failure.
    app.files.docs_folder = docs.file("missing");
    app.update(msg::OpenManual{});
    EXPECT_TRUE(app.manual.entries.empty());
}

TEST(AboutDialog, opensAndClosesWithEnterOrEscape) {
    FakePlatform fake;
    app::App app = started_app(fake.make());
    // Both keys must close it, so the dialog is opened afresh for each.
    for (auto key : {app::ShortcutAction::Enter, app::ShortcutAction::Escape}) {
        app.update(msg::OpenAboutDialog{});
        EXPECT_EQ(app.dialog.modal, app::Modal::About);
        app.update(msg::KeyboardShortcut{*app.windows.main, key});
        EXPECT_FALSE(app.dialog.modal);
    }
}

}  // namespace
