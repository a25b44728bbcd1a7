/*
 * Feeds a plan and a set of read activities into a real application state through messages, then
 * compares the match dialog's table with them cell by cell. What the dialog dispatches is only
 * collected; a later render changes the table only once a test hands a message back to the
 * application. The dialog has to be opened before the results arrive, because the results carry
 * the value that opening stored in the state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "accessibility.h"
#include "gui/dialogs/dialogs.h"
#include "qt_app.h"

namespace {

// One activity of one repetition, so the distance is also the workout's total. The 3000 seconds
// are the "50 min" in the expected labels.
model::Workout run_on(util::Date day, std::uint64_t metres, model::SessionSlot slot) {
    model::Workout workout;
    workout.m_planned_date = day;
    workout.m_session_slot = slot;
    model::Activity activity;
    activity.m_num_reps = 1;
    activity.m_distance = metres;
    activity.m_duration = util::Duration::from_seconds(3000);
    workout.m_activities = {activity};
    return workout;
}

// The numbers test the rounding and the clock format: 10049 m reads "10.0 km", and 3133 s is 52 *
// 60 + 13, so "52:13". With a zero offset the local day of the run is the day of its start time.
fit_activity::FitActivitySummary run(const char* file, std::chrono::sys_seconds start) {
    fit_activity::FitActivitySummary summary;
    summary.file_name = file;
    summary.distance = 10049;
    summary.duration = util::Duration::from_seconds(3133);
    summary.start_time = start;
    summary.utc_offset = std::chrono::seconds::zero();
    return summary;
}

QStringList row_texts(QTableWidget* table, int row) {
    QStringList texts;
    // Each cell must have an item, blank ones included, since the text is read from it directly.
    for (int column = 0; column < table->columnCount(); ++column) texts << table->item(row, column)->text();
    return texts;
}

// The rows say what each run is and what it would link; Space checks the
// selected row and F2 picks another of the day's workouts, all by keyboard.
TEST(MatchRunsDialog, showsEachRunsProposalAndTakesTheKeyboard) {
    testing_gui::qt_app();
    using namespace std::chrono;
    app::App app{app::Platform::without_dialogs()};
    model::Plan plan;
    plan.m_start = util::make_date(2025, 5, 1);
    plan.m_end = util::make_date(2025, 5, 31);
    // The days give one case each: a single workout on the 14th, two on the 15th, none on the
    // 16th. Their positions in the plan, 0 to 2, come back later in the picked message.
    plan.m_workouts.emplace_back(run_on(2025y / May / 14, 10000, model::SessionSlot::Any));
    plan.m_workouts.emplace_back(run_on(2025y / May / 15, 4000, model::SessionSlot::Am));
    plan.m_workouts.emplace_back(run_on(2025y / May / 15, 12000, model::SessionSlot::Pm));
    app.set_loaded_plan(plan, std::nullopt);
    app.update(msg::OpenMatchRunsDialog{});
    io::CachedActivities cached;
    // Newest first, the order in which the table is expected to list them; the unreadable file
    // follows as the last row.
    cached.activities = {run("c.fit", sys_days{2025y / May / 16} + 8h), run("b.fit", sys_days{2025y / May / 15} + 8h),
                         run("a.fit", sys_days{2025y / May / 14} + 8h)};
    cached.unreadable = {{"bad.fit", "bad.fit is not a readable FIT file: the file is empty"}};
    // The value in reading is set by the open message above, so this line cannot come before it.
    app.update(msg::MatchRunsRead{*app.match_runs.reading, cached});

    std::vector<app::Message> sent;
    gui::DialogView view = gui::match_runs_dialog(app, [&](app::Message m) { sent.push_back(std::move(m)); });
    view.widget->show();
    view.widget->activateWindow();
    // Keyboard focus is given only inside an active window, so the key presses below wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.widget));
    auto* table = view.widget->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(row_texts(table, 0), QStringList({"2025-05-16", "10.0 km", "52:13", "No planned run that day", ""}));
    // The proposal is the 12 km workout in the PM slot although the run began at 08:00. Its
    // distance is 1951 m away from the run's, that of the 4 km workout 6049 m.
    EXPECT_EQ(row_texts(table, 1),
              QStringList({"2025-05-15", "10.0 km", "52:13", "PM · Easy Run (1 activities, 12 km, 50 min)",
                           "check: 2 workouts that day"}));
    EXPECT_EQ(row_texts(table, 2),
              QStringList({"2025-05-14", "10.0 km", "52:13", "Easy Run (1 activities, 10 km, 50 min)", ""}));
    EXPECT_EQ(
        row_texts(table, 3),
        QStringList({"bad.fit", "", "", "Unreadable: bad.fit is not a readable FIT file: the file is empty", ""}));
    // A day with two candidates starts unchecked and asks for a look, a single candidate starts
    // checked, and a run without a workout offers no check box.
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(table->item(2, 0)->checkState(), Qt::Checked);
    EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(testing_gui::unnamed_controls(view.widget).isEmpty())
        << testing_gui::unnamed_controls(view.widget).join(", ").toStdString();

    table->setFocus();
    // The current cell is in the duration column, away from the check box in column 0: Space has
    // to act on the row whichever cell is current.
    table->setCurrentCell(1, 2);
    QTest::keyClick(table, Qt::Key_Space);
    ASSERT_EQ(sent.size(), 1u);
    const auto* checked = sent[0].get_if<msg::MatchRunChecked>();
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->row, 1u);
    EXPECT_TRUE(checked->checked);
    // The state, not the click, decides: until it changes the row stays.
    view.render(app);
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Unchecked);

    QTest::keyClick(table, Qt::Key_F2);
    auto* picker = table->findChild<QComboBox*>();
    ASSERT_NE(picker, nullptr);
    // Just the two workouts of the 15th are offered, not the one of the 14th.
    EXPECT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->itemText(0), "AM · Easy Run (1 activities, 4 km, 50 min)");
    picker->setCurrentIndex(0);
    QTest::keyClick(picker, Qt::Key_Return);
    // The view commits an editor's value once the key is done.
    QCoreApplication::processEvents();
    const auto* picked = sent.back().get_if<msg::MatchRunWorkoutPicked>();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->row, 1u);
    // This is the position in the plan, not in the picker: the AM workout is entry 0 of the list
    // but workout 1 of the plan.
    EXPECT_EQ(picked->workout, 1u);
    app.update(sent.back());
    view.render(app);
    EXPECT_EQ(table->item(1, 3)->text(), "AM · Easy Run (1 activities, 4 km, 50 min)");
    // The message from Space was never applied, so it is the pick alone that checks the row.
    EXPECT_EQ(table->item(1, 0)->checkState(), Qt::Checked);
    delete view.widget;
}

// Nothing to match is said in a dialog as small as the sentence, with the
// header's Close as its one button.
TEST(MatchRunsDialog, nothingToMatchIsOneSentenceAndOneClose) {
    testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    model::Plan plan;
    // One workout without a date, and below an empty set of activities, leave no row to show.
    plan.m_workouts.emplace_back(model::Workout{});
    app.set_loaded_plan(plan, std::nullopt);
    app.update(msg::OpenMatchRunsDialog{});
    app.update(msg::MatchRunsRead{*app.match_runs.reading, io::CachedActivities{}});
    gui::DialogView view = gui::match_runs_dialog(app, [](app::Message) {});
    QStringList buttons;
    for (auto* button : view.widget->findChildren<QPushButton*>()) buttons << button->text();
    // Hidden buttons are found as well, so the dialog may not even hold a second button out of
    // sight.
    EXPECT_EQ(buttons, QStringList{QStringLiteral("Close")});
    // With Maximum the size hint is the upper limit, so a layout cannot stretch the dialog beyond
    // its sentence.
    EXPECT_EQ(view.widget->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    delete view.widget;
}

}  // namespace
