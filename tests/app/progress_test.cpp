/*
 * Checks the day cursor of the progress dialog. Messages go through app.update, which moves the
 * cursor, and progress_cursor_day then gives the day as limited by the plan's current start and
 * end. Opening the dialog puts the cursor on today.
 */
#include "app/app.h"
#include "app/progress/progress.h"

#include <limits>

#include <gtest/gtest.h>

#include "app_fixture.h"

namespace {

using util::make_date;

class ProgressDialog : public ::testing::Test {
protected:
    // Loaded without a file path; the tests need only the plan's dates.
    void SetUp() override { app.set_loaded_plan(testing_app::small_plan(), std::nullopt); }

    // Declared before app because app's initialiser calls make() on it.
    testing_app::FakePlatform platform;
    // The fake clock says 2025-03-04; the plan runs from 2025-01-06 to 2025-04-27.
    app::App app{platform.make()};
};

TEST_F(ProgressDialog, opensWithTheCursorOnTodayAndForgetsWhereItWas) {
    // Moves the cursor away first, so the test can tell a reset from a cursor that never moved.
    app.update(msg::ProgressDayPointed{make_date(2025, 2, 1)});
    app.update(msg::OpenProgressDialog{});
    EXPECT_EQ(app.dialog.modal, app::Modal::Progress);
    EXPECT_EQ(app::progress_cursor_day(app), make_date(2025, 3, 4));
}

TEST_F(ProgressDialog, cursorStaysWithinThePlansDays) {
    struct Case {
        const char* what;
        app::Message message;
        util::Date expected;
    };
    // A step of 1000 days reaches a real date and is cut to the plan's end. The smallest 64-bit
    // step leads to no valid date, so it is ignored and the cursor stays on today instead of
    // jumping to the start.
    const Case cases[] = {
        {"a step back", msg::ProgressCursorStepped{-1}, make_date(2025, 3, 3)},
        {"a week on", msg::ProgressCursorStepped{7}, make_date(2025, 3, 11)},
        {"past the end", msg::ProgressCursorStepped{1000}, make_date(2025, 4, 27)},
        {"beyond the calendar", msg::ProgressCursorStepped{std::numeric_limits<std::int64_t>::min()},
         make_date(2025, 3, 4)},
        {"pointing inside", msg::ProgressDayPointed{make_date(2025, 2, 14)}, make_date(2025, 2, 14)},
        {"pointing before the start", msg::ProgressDayPointed{make_date(2024, 12, 1)}, make_date(2025, 1, 6)},
    };
    for (const Case& c : cases) {
        // Reopening puts the cursor back on 4 March, so the cases do not build on each other.
        app.update(msg::OpenProgressDialog{});
        app.update(c.message);
        EXPECT_EQ(app::progress_cursor_day(app), c.expected) << c.what;
    }
}

TEST_F(ProgressDialog, cursorFollowsThePlansDaysWhenTheyChange) {
    app.update(msg::OpenProgressDialog{});
    app.update(msg::ProgressDayPointed{make_date(2025, 4, 20)});
    // The end is changed directly, without a message, so the limit has to be applied when the
    // cursor is read.
    app.plan.current->m_end = make_date(2025, 4, 1);
    EXPECT_EQ(app::progress_cursor_day(app), make_date(2025, 4, 1));

    // Without days there is nothing to point at, and steps change nothing.
    app.plan.current->m_end = make_date(2025, 1, 1);
    // The end now lies before the start on 6 January, which leaves the plan with no days.
    app.update(msg::ProgressCursorStepped{1});
    EXPECT_EQ(app::progress_cursor_day(app), std::nullopt);
    app.close_plan();
    app.update(msg::ProgressDayPointed{make_date(2025, 2, 14)});
    EXPECT_EQ(app::progress_cursor_day(app), std::nullopt);
}

}  // namespace
