/*
 * Checks how key presses become messages, and how dialogs, notices and toasts replace one another
 * when messages are handled. The shortcut tests mostly ask translate_shortcut for its outcome
 * without running it, and compare the kind of message with an expected kind; one test sends the
 * key through update to show that the translated message really runs. The outcome depends on three
 * pieces of shared app state: the window that got the key, the open dialog and the loaded plan.
 * The tests set the dialog and the plan directly, so a case needs no chain of earlier messages.
 */
#include <gtest/gtest.h>

#include "app/commands/shortcut_translation.h"
#include "app_fixture.h"

using app::Modal;
using app::ShortcutAction;
using namespace testing_app;

namespace {

class Dispatcher : public ::testing::Test {
protected:
    FakePlatform fake;
    // Built from fake, so fake has to stay declared above it: members are initialised in
    // declaration order.
    app::App app = started_app(fake.make());
    app::WindowId main() const { return *app.windows.main; }
};

// Takes the counter out of the delayed message that a new toast schedules. A toast must schedule
// exactly one such message, due after 4000 ms, and the counter ties that message to the toast it
// was made for.
std::uint64_t dismissal_counter(const app::Task& task) {
    const auto later = task.all<app::effect::SendLater>();
    EXPECT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]->delay, std::chrono::milliseconds(4000));
    return later[0]->message.get_if<msg::DismissToast>()->counter;
}

TEST_F(Dispatcher, olderToastTimerNeverHidesNewerToast) {
    const auto first = dismissal_counter(app.show_toast("Saved"));
    const auto second = dismissal_counter(app.show_toast("Exported"));
    EXPECT_NE(first, second);

    // The older timer fires first, while the newer toast is showing. Its counter no longer
    // matches, so the text has to survive; the second counter does match and clears it. Without
    // the counter, "Exported" would vanish on the timer of "Saved".
    app.update(msg::DismissToast{first});
    EXPECT_EQ(app.feedback.toast_text, "Exported");
    app.update(msg::DismissToast{second});
    EXPECT_FALSE(app.feedback.toast_text);
}

TEST_F(Dispatcher, noticeReplacesOpenDialogAndClosingLeavesNone) {
    app.dialog.modal = Modal::Settings;
    // The notice takes the place of Settings instead of stacking on top of it, so the later
    // CloseModal leaves no dialog and does not bring Settings back.
    app.show_notice("Could Not Open Plan", "a.json: broken");
    EXPECT_EQ(app.dialog.modal, Modal::Notice);
    EXPECT_EQ(app.feedback.notice_title, "Could Not Open Plan");

    app.update(msg::CloseModal{});
    EXPECT_FALSE(app.dialog.modal);
}

TEST_F(Dispatcher, closeModalDropsPendingActionAndSettingsError) {
    app.dialog.modal = Modal::UnsavedChanges;
    app.dialog.pending_action = app::PlanAction::Quit;
    app.settings.error_text = "Days in block must be between 1 and 14.";
    // Closing has to forget the postponed Quit as well, or it would outlive the dialog that asked
    // about it. The error text goes too, so that it does not greet the user when the settings are
    // next opened.
    app.update(msg::CloseModal{});
    EXPECT_FALSE(app.dialog.pending_action);
    EXPECT_TRUE(app.settings.error_text.empty());
}

// The message a key becomes in the main window with the given dialog open.
std::optional<std::size_t> translated_index(const app::App& app, app::WindowId window, ShortcutAction action) {
    const auto outcome = app::translate_shortcut(app, msg::KeyboardShortcut{window, action});
    // An empty result covers both a key that does nothing and one that yields a window effect
    // instead of a message. A test that cares about the difference has to look at the outcome
    // itself, as the one for tool windows does.
    if (const auto* message = std::get_if<app::Message>(&outcome)) return message->index();
    return std::nullopt;
}

// Gives the position of M among the message alternatives by wrapping a default-made M. Comparing
// positions checks the kind of message and ignores its contents, and M has to be default
// constructible.
template <class M>
std::size_t index_of() {
    return app::Message(M{}).index();
}

TEST_F(Dispatcher, escapeAndEnterFollowTheOpenDialog) {
    struct Case {
        std::optional<Modal> modal;
        ShortcutAction action;
        std::optional<std::size_t> expected;
    };
    // Enter confirms a dialog with that dialog's own message, or closes it where there is nothing
    // to confirm. Escape closes with CloseModal, except that EditWorkout has its own cancel
    // message. Competitions shows that the two keys are independent: Escape closes it while Enter
    // does nothing.
    const std::vector<Case> cases{
        {std::nullopt, ShortcutAction::Escape, std::nullopt},
        {std::nullopt, ShortcutAction::Enter, std::nullopt},
        {Modal::EditWorkout, ShortcutAction::Escape, index_of<msg::CancelEditWorkout>()},
        {Modal::Settings, ShortcutAction::Escape, index_of<msg::CloseModal>()},
        {Modal::Competitions, ShortcutAction::Escape, index_of<msg::CloseModal>()},
        {Modal::EditWorkout, ShortcutAction::Enter, index_of<msg::ConfirmEditWorkout>()},
        {Modal::DuplicateWorkout, ShortcutAction::Enter, index_of<msg::ConfirmDuplicateWorkout>()},
        {Modal::MoveWorkout, ShortcutAction::Enter, index_of<msg::ConfirmMoveWorkout>()},
        {Modal::ImportWorkout, ShortcutAction::Enter, index_of<msg::ConfirmImportWorkouts>()},
        {Modal::Settings, ShortcutAction::Enter, index_of<msg::SaveSettings>()},
        {Modal::User, ShortcutAction::Enter, index_of<msg::SaveUser>()},
        {Modal::UnsavedChanges, ShortcutAction::Enter, index_of<msg::SaveAndContinue>()},
        {Modal::About, ShortcutAction::Enter, index_of<msg::CloseModal>()},
        {Modal::FixTimeResult, ShortcutAction::Enter, index_of<msg::CloseModal>()},
        {Modal::GarminDownload, ShortcutAction::Enter, index_of<msg::CloseModal>()},
        {Modal::Notice, ShortcutAction::Enter, index_of<msg::CloseModal>()},
        {Modal::Competitions, ShortcutAction::Enter, std::nullopt},
        {Modal::NewWorkout, ShortcutAction::Enter, std::nullopt},
        {Modal::Filter, ShortcutAction::Enter, std::nullopt},
    };
    for (const auto& c : cases) {
        app.dialog.modal = c.modal;
        // On a failure the dialog is printed as its enum number, with -1 for no dialog.
        EXPECT_EQ(translated_index(app, main(), c.action), c.expected)
            << "modal " << (c.modal ? static_cast<int>(*c.modal) : -1) << " action " << static_cast<int>(c.action);
    }
}

TEST_F(Dispatcher, escapeAndEnterInToolWindowDoNothing) {
    app.update(msg::OpenCalculator{});
    // In the main window this dialog would turn both keys into CloseModal. Getting nothing here
    // shows that the window that received the key counts, not just the open dialog.
    app.dialog.modal = Modal::Notice;
    EXPECT_EQ(translated_index(app, *app.windows.calculator, ShortcutAction::Escape), std::nullopt);
    EXPECT_EQ(translated_index(app, *app.windows.calculator, ShortcutAction::Enter), std::nullopt);
}

TEST_F(Dispatcher, shortcutsNeedThePlanAndTheMainWindowWithoutDialog) {
    struct Case {
        ShortcutAction action;
        bool plan;
        std::optional<std::size_t> expected;
    };
    // SavePlan, Undo, AddWorkout and CloseWindow are listed both without and with a plan, to pin
    // down that the plan is what enables them. In the main window CloseWindow means closing the
    // plan, so without one it does nothing.
    const std::vector<Case> cases{
        {ShortcutAction::NewPlan, false, index_of<msg::NewPlan>()},
        {ShortcutAction::OpenPlan, false, index_of<msg::OpenPlan>()},
        {ShortcutAction::OpenSettings, false, index_of<msg::OpenSettingsDialog>()},
        {ShortcutAction::Quit, false, index_of<msg::Quit>()},
        {ShortcutAction::OpenManual, false, index_of<msg::OpenManual>()},
        {ShortcutAction::FocusNext, false, index_of<msg::FocusNext>()},
        {ShortcutAction::FocusPrevious, false, index_of<msg::FocusPrevious>()},
        {ShortcutAction::SavePlan, false, std::nullopt},
        {ShortcutAction::SavePlan, true, index_of<msg::SavePlan>()},
        {ShortcutAction::SavePlanAs, true, index_of<msg::SavePlanAs>()},
        {ShortcutAction::Undo, false, std::nullopt},
        {ShortcutAction::Undo, true, index_of<msg::Undo>()},
        {ShortcutAction::Redo, true, index_of<msg::Redo>()},
        {ShortcutAction::AddWorkout, false, std::nullopt},
        {ShortcutAction::AddWorkout, true, index_of<msg::OpenNewWorkoutDialog>()},
        {ShortcutAction::CloseWindow, false, std::nullopt},
        {ShortcutAction::CloseWindow, true, index_of<msg::ClosePlan>()},
    };
    for (const auto& c : cases) {
        app.plan.current = c.plan ? std::optional(small_plan()) : std::nullopt;
        // The previous round left Summary open, so the dialog has to be cleared before the case
        // without a dialog is checked.
        app.dialog.modal.reset();
        EXPECT_EQ(translated_index(app, main(), c.action), c.expected) << static_cast<int>(c.action);
        // With a dialog open only the focus keys still act.
        app.dialog.modal = Modal::Summary;
        // Quit, for example, gives its message in the first check and nothing in this one, while
        // FocusNext gives the same message in both.
        const bool focus = c.action == ShortcutAction::FocusNext || c.action == ShortcutAction::FocusPrevious;
        EXPECT_EQ(translated_index(app, main(), c.action), focus ? c.expected : std::nullopt)
            << static_cast<int>(c.action);
    }
}

TEST_F(Dispatcher, toolWindowKeysActWhileMainWindowShowsADialog) {
    app.plan.current = small_plan();
    app.update(msg::OpenCalculator{});
    const app::WindowId calculator = *app.windows.calculator;
    app.dialog.modal = Modal::Settings;

    // For a tool window the outcome is an effect naming that window, not a message. With a plan
    // loaded, the same key in the main window would mean ClosePlan, so the plan set above makes a
    // mix-up visible.
    const auto close = app::translate_shortcut(app, msg::KeyboardShortcut{calculator, ShortcutAction::CloseWindow});
    ASSERT_TRUE(std::holds_alternative<app::effect::CloseWindow>(close));
    EXPECT_EQ(std::get<app::effect::CloseWindow>(close).window, calculator);

    // In the main window the open Settings dialog would block these two keys; it does not reach
    // into the calculator window.
    EXPECT_EQ(translated_index(app, calculator, ShortcutAction::Quit), index_of<msg::Quit>());
    EXPECT_EQ(translated_index(app, calculator, ShortcutAction::OpenManual), index_of<msg::OpenManual>());
    // Commands of the main window stay there.
    EXPECT_EQ(translated_index(app, calculator, ShortcutAction::SavePlan), std::nullopt);
    EXPECT_EQ(translated_index(app, calculator, ShortcutAction::NewPlan), std::nullopt);
    EXPECT_EQ(translated_index(app, calculator, ShortcutAction::Undo), std::nullopt);
}

TEST_F(Dispatcher, shortcutRunsTheTranslatedMessage) {
    app.dialog.modal = Modal::Notice;
    app.update(msg::KeyboardShortcut{main(), ShortcutAction::Enter});
    EXPECT_FALSE(app.dialog.modal);

    // The focus keys change no app state that could be checked, so the returned task is inspected
    // for the effect.
    const app::Task focus = app.update(msg::KeyboardShortcut{main(), ShortcutAction::FocusPrevious});
    EXPECT_EQ(focus.all<app::effect::FocusPreviousWidget>().size(), 1u);
}

TEST_F(Dispatcher, waitingGarminDialogShowsOnceNoDialogIsOpen) {
    app.dialog.modal = Modal::Settings;
    app.garmin.download.dialog_waiting = true;
    // An unrelated message gives the dispatcher a chance to show the waiting dialog, which must
    // not push Settings aside. Closing Settings then brings it up within the same update, and the
    // flag is cleared so that it is not shown a second time.
    app.update(msg::PlanNameChanged{"x"});
    EXPECT_EQ(app.dialog.modal, Modal::Settings);
    app.update(msg::CloseModal{});
    EXPECT_EQ(app.dialog.modal, Modal::GarminDownload);
    EXPECT_FALSE(app.garmin.download.dialog_waiting);
}

TEST_F(Dispatcher, manualLinkClickChangesNothing) {
    app.set_loaded_plan(small_plan(), "plan.json");
    const auto task = app.update(msg::ManualLinkClicked{"https://example.org"});
    // An empty task means that no effect is requested, and the loaded plan stays unmodified.
    EXPECT_TRUE(task.empty());
    EXPECT_FALSE(app.has_unsaved_changes());
    EXPECT_FALSE(app.dialog.modal);
}

}  // namespace
