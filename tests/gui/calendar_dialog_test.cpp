/*
 * Opens the calendar dialog on a small plan for April 2025 and checks what it draws, which
 * messages mouse and keyboard send, and what those messages do to the plan. The fixture's dispatch
 * only records messages in `sent`; nothing reaches the app until a test calls deliver, which feeds
 * them to the app and renders the view again. Tests can therefore look at a message before its
 * effect. Cells are found by position: with only April's days visible, index n is day n + 1, so
 * days[11] is the 12th.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gui/calendar/calendar_colors.h"
#include "gui/calendar/calendar_day_cell.h"
#include "gui/calendar/entry_chip.h"
#include "gui/dialogs/dialogs.h"
#include "io/plan_file.h"
#include "qt_app.h"
#include "support/temp_dir.h"

namespace {

util::Date day(int y, unsigned m, unsigned d) { return util::make_date(y, m, d); }

// April 2025 starts on a Tuesday; the workout and a competition share the
// 12th, another competition has the 20th.
model::Plan calendar_plan() {
    model::Plan plan;
    // Monday to Sunday, 13 weeks, with the whole of April inside, so no April day falls outside
    // the plan.
    plan.m_start = day(2025, 3, 3);
    plan.m_end = day(2025, 6, 1);
    model::Workout run;
    run.m_planned_date = day(2025, 4, 12);
    run.m_session_slot = model::SessionSlot::Am;
    run.m_block_number = 3;
    model::Activity steady;
    // The distance counts once per repetition: 2 x 5000 m is the 10.0 km the chip and the week
    // total are expected to show.
    steady.m_num_reps = 2;
    steady.m_distance = 5000;
    steady.m_duration = util::Duration::from_minutes(25);
    run.m_activities = {steady};
    plan.m_workouts.emplace_back(run);
    plan.m_competitions = {{"Spring 10K", day(2025, 4, 12), model::CompetitionImportance::High, {}},
                           {"Relay", day(2025, 4, 20), model::CompetitionImportance::Low, {}}};
    return plan;
}

class CalendarDialog : public ::testing::Test {
protected:
    // Widgets need a QApplication, so it must exist before a test calls open.
    void SetUp() override { testing_gui::qt_app(); }

    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> sent;
    // Captures the fixture and appends to `sent`, so a gesture has no effect on the app by itself.
    gui::Dispatch dispatch = [this](app::Message m) { sent.push_back(std::move(m)); };

    // Loads the plan before the open message, because the dialog is built from the app's state at
    // that moment. The fixed size and the processed events give the cells real geometry, which the
    // mouse positions and the number of chips that fit depend on. With a path, a later SavePlan
    // has a file to write to.
    gui::DialogView open(model::Plan plan, std::optional<std::string> path = std::nullopt) {
        app.set_loaded_plan(std::move(plan), std::move(path));
        app.update(msg::OpenCalendarDialog{});
        gui::DialogView view = gui::calendar_dialog(app, dispatch);
        view.widget->resize(1200, 760);
        view.widget->show();
        QApplication::processEvents();
        return view;
    }
    // Hands the messages sent so far to the app and draws the result.
    void deliver(gui::DialogView& view) {
        // The exchange empties `sent` before the first update. The loop thus runs over a list of
        // its own, and the next step can again expect exactly one message.
        for (const app::Message& m : std::exchange(sent, {})) app.update(m);
        view.render(app);
    }

    // Cells that the current month does not use are hidden and skipped here; without that, index
    // and day number would no longer match. isVisibleTo asks about visibility relative to the
    // dialog, not about the screen.
    static std::vector<gui::CalendarDayCell*> shown_days(QWidget* dialog) {
        std::vector<gui::CalendarDayCell*> days;
        for (auto* cell : dialog->findChildren<gui::CalendarDayCell*>())
            if (cell->isVisibleTo(dialog)) days.push_back(cell);
        return days;
    }
    static QStringList visible_texts(QWidget* dialog) {
        QStringList found;
        for (auto* label : dialog->findChildren<QLabel*>())
            if (label->isVisibleTo(dialog)) found << label->text();
        return found;
    }
    // Takes the first button whose text matches exactly, or null when there is none.
    static QPushButton* button(QWidget* dialog, const QString& text) {
        for (auto* b : dialog->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
};

TEST_F(CalendarDialog, showsTheMonthWithChipsWeekTotalsAndTheAgenda) {
    gui::DialogView view = open(calendar_plan());
    const QStringList texts = visible_texts(view.widget);
    EXPECT_TRUE(texts.contains("April 2025"));
    EXPECT_TRUE(texts.contains("Agenda - 2025-04-12"));
    EXPECT_TRUE(texts.contains("Mon") && texts.contains("Sun") && texts.contains("Week"));
    // The agenda lists the day's competition ahead of its workout, the same order the chips have
    // below.
    EXPECT_LT(texts.indexOf("Competition: Spring 10K"), texts.indexOf("Workout: Run / Easy"));
    EXPECT_TRUE(texts.contains("10.0 km planned\n0.0 km done"));  // the week of the 12th

    const auto days = shown_days(view.widget);
    // Stops the test here if the count is off, since the fixed indexes below would then point at
    // other days or past the end.
    ASSERT_EQ(days.size(), 30u);
    const gui::ThemeColors& colors = gui::theme_colors(app.windows.theme);
    // The label "12 (2)" is the day number followed by the number of entries on that day.
    EXPECT_EQ(days[11]->accessibleName().toStdString(),
              "2025-04-12, 12 (2): Competition: Spring 10K; Workout: Run / Easy");
    EXPECT_EQ(days[11]->resting_fill(), gui::day_fill(*days[11]->day(), colors));
    EXPECT_EQ(days[19]->resting_fill(), colors.background_strong);  // a competition alone
    EXPECT_EQ(days[0]->resting_fill(), colors.background_base);
    // Only the selected day is a Tab stop.
    EXPECT_EQ(days[11]->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(days[0]->focusPolicy(), Qt::ClickFocus);

    const auto chips = days[11]->shown_chips();
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0]->accessibleName().toStdString(), "Competition: Spring 10K, on 2025-04-12");
    EXPECT_TRUE(chips[1]->accessibleName().startsWith("Workout: Run / Easy, on 2025-04-12, 10.0 km, 25:00, Compliance"))
        << chips[1]->accessibleName().toStdString();
    EXPECT_EQ(chips[1]->toolTip(), chips[1]->accessibleName());

    // Clicks 4 pixels in from the top right corner instead of the centre, which QTest would use by
    // default.
    QTest::mouseClick(days[19], Qt::LeftButton, {}, QPoint(days[19]->width() - 4, 4));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].get_if<msg::CalendarDaySelected>()->date, day(2025, 4, 20));
    button(view.widget, "Today")->click();
    EXPECT_TRUE(sent.back().holds<msg::CalendarShowToday>());
    // Only the last message is checked, because the presses that make up a double click can send
    // messages of their own.
    QTest::mouseDClick(days[3], Qt::LeftButton, {}, QPoint(days[3]->width() - 4, 4));
    EXPECT_EQ(sent.back().get_if<msg::CalendarAddWorkoutOn>()->day, day(2025, 4, 4));
}

TEST_F(CalendarDialog, tintsTheSelectedDayAndTodayStandApartInBothThemes) {
    for (const app::ThemeMode mode : {app::ThemeMode::Light, app::ThemeMode::Dark}) {
        const gui::ThemeColors& colors = gui::theme_colors(mode);
        // Every fill is measured against the plain cell background. A ratio of 1 would mean no
        // difference in luminance, so 1.25 asks for a faint but visible tint.
        const QColor& background = colors.background_base;
        for (std::size_t row = 0; row < app::kBlockTintCount; ++row)
            EXPECT_GE(gui::contrast_ratio(gui::block_tint(row, colors), background), 1.25) << row;
        EXPECT_NE(gui::block_tint(0, colors), gui::block_tint(1, colors));
        // Only the shade is set, so the fill is judged without entries or a block playing a part.
        app::CalendarDay selected;
        selected.shade = app::DayShade::Selected;
        EXPECT_GE(gui::contrast_ratio(gui::day_fill(selected, colors), background), 1.25);
        app::CalendarDay weak;
        weak.shade = app::DayShade::Weak;
        EXPECT_GE(gui::contrast_ratio(gui::day_fill(weak, colors), background), 1.25);
        EXPECT_GE(gui::contrast_ratio(colors.primary, background), 1.25);  // today's mark
    }
}

TEST_F(CalendarDialog, draggingAChipWithTheMouseMovesTheWorkoutInTheSavedPlan) {
    support::TempDir folder;
    const std::string path = folder.file("plan.json");
    // The same plan goes to disk and into the app, so the final load shows whether the move really
    // reached the file.
    ASSERT_TRUE(io::save_plan_to_json(path, calendar_plan()).ok());
    gui::DialogView view = open(calendar_plan(), path);
    auto days = shown_days(view.widget);
    gui::EntryChip* workout = days[11]->shown_chips()[1];
    gui::CalendarDayCell* target = days[16];  // the 17th
    const QPoint start(10, 5);
    // The pressed chip keeps receiving the mouse events while the pointer is over other cells, in
    // its own coordinates. A point inside the target cell is therefore mapped up to the dialog and
    // from there down into the chip.
    const auto over = [&](gui::CalendarDayCell* cell) {
        return workout->mapFrom(view.widget, cell->mapTo(view.widget, QPoint(20, 30)));
    };

    QTest::mousePress(workout, Qt::LeftButton, {}, start);
    // Passes over the 14th first, to show that the drop mark leaves a cell when the pointer moves
    // on to the next.
    QTest::mouseMove(workout, over(days[13]));
    EXPECT_TRUE(days[13]->is_drop_target());
    QTest::mouseMove(workout, over(target));
    EXPECT_FALSE(days[13]->is_drop_target());
    EXPECT_TRUE(target->is_drop_target());
    QTest::mouseRelease(workout, Qt::LeftButton, {}, over(target));
    EXPECT_FALSE(target->is_drop_target());
    ASSERT_EQ(sent.size(), 1u);
    deliver(view);
    EXPECT_TRUE(app.has_unsaved_changes());
    // The cells are looked up again after the render. The 17th now counts one entry, because the
    // competition stayed behind on the 12th.
    EXPECT_EQ(shown_days(view.widget)[16]->day()->label, "17 (1)");

    app.update(msg::SavePlan{});
    const auto saved = io::load_plan_from_json(path);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.value().m_workouts[0]->m_planned_date, day(2025, 4, 17));
    EXPECT_EQ(saved.value().m_workouts[0]->m_session_slot, model::SessionSlot::Am);

    // Released on its own day or outside the grid, a chip moves nothing.
    days = shown_days(view.widget);
    workout = days[16]->shown_chips()[0];
    // The first end point lies on the chip's own day, the second in the dialog's corner outside
    // the grid. For the first, the pointer goes from (10, 5) through (42, 12) to (30, 12), so the
    // chip has really been moved before it is let go.
    for (const QPoint end : {QPoint(30, 12), workout->mapFrom(view.widget, QPoint(5, 5))}) {
        QTest::mousePress(workout, Qt::LeftButton, {}, start);
        QTest::mouseMove(workout, end + QPoint(12, 0));
        QTest::mouseMove(workout, end);
        QTest::mouseRelease(workout, Qt::LeftButton, {}, end);
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(CalendarDialog, theKeyboardWalksDaysEntersEntriesAndMovesThem) {
    gui::DialogView view = open(calendar_plan());
    view.widget->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the key
    // checks below cannot start earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.widget));
    auto days = shown_days(view.widget);
    // The 12th is already the selected day. Giving it the focus must send nothing, or the count of
    // one message after the first key would fail.
    days[11]->setFocus();

    struct Case {
        Qt::Key key;
        util::Date selected;
    };
    // Each key starts from the day the previous one reached: 12, 13, 20, 19 and back to 12. The
    // walk ends where it began, so days[11] is again the right cell for the steps that follow.
    const Case day_keys[] = {
        {Qt::Key_Right, day(2025, 4, 13)},
        {Qt::Key_Down, day(2025, 4, 20)},
        {Qt::Key_Left, day(2025, 4, 19)},
        {Qt::Key_Up, day(2025, 4, 12)},
    };
    for (const Case& c : day_keys) {
        QTest::keyClick(QApplication::focusWidget(), c.key);
        ASSERT_EQ(sent.size(), 1u);
        deliver(view);
        auto* focused = qobject_cast<gui::CalendarDayCell*>(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->date(), c.selected);
    }

    // Enter goes to the day's first entry, Down to the next, Escape back.
    QTest::keyClick(days[11], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), days[11]->shown_chips()[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    gui::EntryChip* workout = days[11]->shown_chips()[1];
    EXPECT_EQ(QApplication::focusWidget(), workout);
    QTest::keyClick(workout, Qt::Key_Return);
    EXPECT_EQ(sent.back().get_if<msg::CalendarEditWorkout>()->workout, 0u);
    // Drops the edit message without delivering it, so that the calendar stays as it is and the
    // next count starts at zero.
    sent.clear();

    // Alt+Down moves the workout a week on, and the focus goes with it.
    QTest::keyClick(workout, Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].get_if<msg::CalendarEntryShifted>()->days, 7);
    deliver(view);
    days = shown_days(view.widget);
    // The focus is asked for again because the render may have put the entry in another chip; its
    // date, 12 + 7 = 19, shows that it is the moved workout.
    auto* moved = qobject_cast<gui::EntryChip*>(QApplication::focusWidget());
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->entry()->date, day(2025, 4, 19));
    QTest::keyClick(moved, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), days[18]);

    QTest::keyClick(days[18], Qt::Key_Insert);
    EXPECT_EQ(sent.back().get_if<msg::CalendarAddWorkoutOn>()->day, day(2025, 4, 19));
    QTest::keyClick(days[18], Qt::Key_Home);
    EXPECT_TRUE(sent.back().holds<msg::CalendarShowToday>());
}

TEST_F(CalendarDialog, aCrowdedDayShowsWhatFitsAndHowManyMore) {
    model::Plan plan = calendar_plan();
    model::Workout many = *plan.m_workouts[0];
    many.m_planned_date = day(2025, 4, 3);
    // The 3rd has no entries in the base plan, so the cell holds exactly these 200 workouts.
    for (int i = 0; i < 200; ++i) plan.m_workouts.emplace_back(many);
    gui::DialogView view = open(plan);
    app.update(msg::CalendarDaySelected{day(2025, 4, 3)});
    view.render(app);
    gui::CalendarDayCell* crowded = shown_days(view.widget)[2];
    const std::size_t chips = crowded->shown_chips().size();
    EXPECT_GE(chips, 1u);
    // How many chips fit depends on fonts and cell size, so only the sum is fixed: each entry is
    // either shown or counted as hidden.
    EXPECT_EQ(chips + crowded->hidden_count(), 200u);
    for (gui::EntryChip* chip : crowded->shown_chips()) EXPECT_LE(chip->geometry().bottom(), crowded->height());
}

}  // namespace
