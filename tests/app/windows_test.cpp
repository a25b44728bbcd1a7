#include <gtest/gtest.h>

#include "app_fixture.h"

using app::ThemeMode;
using namespace testing_app;

namespace {

class Windows : public ::testing::Test {
protected:
    FakePlatform fake;
    app::App app = started_app(fake.make());
};

TEST_F(Windows, calculatorOpensOnceThenIsFocused) {
    const auto first = app.update(msg::OpenCalculator{});
    const auto opened = first.all<app::effect::OpenWindow>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->kind, app::WindowKind::Calculator);
    EXPECT_NE(opened[0]->window, *app.windows.main);

    // Asked again before the toolkit reported the window: still one window.
    const auto second = app.update(msg::OpenCalculator{});
    EXPECT_TRUE(second.all<app::effect::OpenWindow>().empty());
    ASSERT_EQ(second.all<app::effect::FocusWindow>().size(), 1u);
    EXPECT_EQ(second.all<app::effect::FocusWindow>()[0]->window, opened[0]->window);
}

TEST_F(Windows, closingAToolWindowKeepsTheProgramRunning) {
    const auto manual = app.update(msg::OpenManual{}).all<app::effect::OpenWindow>()[0]->window;
    app.update(msg::WindowOpened{app::WindowKind::Manual, manual});

    const auto close = app.update(msg::WindowCloseRequested{manual});
    ASSERT_EQ(close.all<app::effect::CloseWindow>().size(), 1u);
    const auto closed = app.update(msg::WindowClosed{manual});
    EXPECT_TRUE(closed.all<app::effect::Exit>().empty());
    EXPECT_FALSE(app.windows.manual);
    // It can be opened anew.
    EXPECT_EQ(app.update(msg::OpenManual{}).all<app::effect::OpenWindow>().size(), 1u);
}

TEST_F(Windows, closingTheMainWindowQuitsWhenClean) {
    app.set_loaded_plan(small_plan(), "plan.json");
    app.update(msg::OpenCalculator{});
    const auto task = app.update(msg::WindowCloseRequested{*app.windows.main});
    EXPECT_EQ(task.all<app::effect::Exit>().size(), 1u);
}

TEST_F(Windows, closingTheMainWindowWithChangesAsksFirst) {
    app.set_loaded_plan(small_plan(), "plan.json");
    app.update(msg::PlanNameChanged{"Autumn"});
    const auto task = app.update(msg::WindowCloseRequested{*app.windows.main});
    EXPECT_TRUE(task.empty());
    EXPECT_EQ(app.dialog.modal, app::Modal::UnsavedChanges);
    EXPECT_EQ(app.dialog.pending_action, app::PlanAction::Quit);

    const auto discard = app.update(msg::DiscardAndContinue{});
    EXPECT_EQ(discard.all<app::effect::Exit>().size(), 1u);
}

TEST_F(Windows, programEndsWhenTheLastWindowHasClosed) {
    const auto calculator = app.update(msg::OpenCalculator{}).all<app::effect::OpenWindow>()[0]->window;
    EXPECT_TRUE(app.update(msg::WindowClosed{*app.windows.main}).empty());
    EXPECT_EQ(app.update(msg::WindowClosed{calculator}).all<app::effect::Exit>().size(), 1u);
}

TEST_F(Windows, themeFollowsReportsAndIgnoresNoPreference) {
    EXPECT_EQ(app.windows.theme, ThemeMode::Light);
    app.update(msg::SystemThemeChanged{ThemeMode::Dark});
    EXPECT_EQ(app.windows.theme, ThemeMode::Dark);
    app.update(msg::SystemThemeChanged{std::nullopt});
    EXPECT_EQ(app.windows.theme, ThemeMode::Dark);
    app.update(msg::SystemThemeChanged{ThemeMode::Light});
    EXPECT_EQ(app.windows.theme, ThemeMode::Light);
}

TEST_F(Windows, titlesNameTheWindowAndThePlan) {
    const app::WindowId main = *app.windows.main;
    EXPECT_EQ(app.title(main), "Pacewright");
    const auto calculator = app.update(msg::OpenCalculator{}).all<app::effect::OpenWindow>()[0]->window;
    const auto manual = app.update(msg::OpenManual{}).all<app::effect::OpenWindow>()[0]->window;
    EXPECT_EQ(app.title(calculator), "Pacewright - Calculator");
    EXPECT_EQ(app.title(manual), "Pacewright - User Manual");

    app.set_loaded_plan(small_plan("Spring"), "plan.json");
    EXPECT_EQ(app.title(main), "Pacewright - Spring - 2025-01-06 - 2025-04-27");
    app.update(msg::PlanNameChanged{"Spring!"});
    EXPECT_EQ(app.title(main), "Pacewright - Spring! - 2025-01-06 - 2025-04-27 *");
}

TEST_F(Windows, planDatePickersSetTheDatesAndClose) {
    app.set_loaded_plan(small_plan(), "plan.json");
    app.update(msg::ShowPlanStartDatePicker{});
    EXPECT_TRUE(app.plan.start_picker_open);
    app.update(msg::SubmitPlanStartDate{util::make_date(2025, 2, 3)});
    EXPECT_FALSE(app.plan.start_picker_open);
    EXPECT_EQ(app.plan.current->m_start, util::make_date(2025, 2, 3));

    app.update(msg::ShowPlanEndDatePicker{});
    app.update(msg::CancelPlanEndDatePicker{});
    EXPECT_FALSE(app.plan.end_picker_open);
    EXPECT_EQ(app.plan.current->m_end, util::make_date(2025, 4, 27));
    EXPECT_EQ(app.history.undo.size(), 1u);
}

}  // namespace
