/*
 * Runs the plan table over real application states and checks what its rows show, send and
 * survive. The table lists periods, blocks, workouts and activities as rows, and row widgets stand
 * for those on screen. In the first fixture input becomes a queued message, and flush() applies it
 * to the application and renders the table again. The second fixture drops messages and uses a
 * long plan in a small window to test scrolling, focus and the reuse of row widgets. The last test
 * compares a field strip with real labels pixel by pixel.
 */
#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "app/app.h"
#include "gui/runtime/focus_order.h"
#include "gui/main_window/plan_table/activity_row.h"
#include "gui/main_window/plan_table/field_strip.h"
#include "gui/main_window/plan_table/header_rows.h"
#include "gui/main_window/plan_table/plan_table_model.h"
#include "gui/main_window/plan_table/plan_table_view.h"
#include "gui/main_window/plan_table/row_widget.h"
#include "gui/main_window/plan_table/table_label.h"
#include "gui/main_window/plan_table/workout_row.h"
#include "qt_app.h"
#include "support/plan_generator.h"

namespace {

using gui::plan_table::ActivityRow;
using gui::plan_table::PlanTableView;
using gui::plan_table::WorkoutRow;

// Two periods of two blocks, each block with one workout of one activity. Block numbers start
// again at 1 in the second period, so a block is known only by period and number together. All
// expanded, this gives 2 + 4 + 4 + 4 = 14 rows.
model::Plan two_period_plan() {
    model::Plan plan;
    plan.m_name = "Spring";
    plan.m_start = util::make_date(2025, 1, 6);
    plan.m_end = util::make_date(2025, 4, 27);
    for (std::uint32_t period : {1u, 2u}) {
        for (std::uint32_t block : {1u, 2u}) {
            model::Workout workout;
            workout.m_period_number = period;
            workout.m_block_number = block;
            workout.m_goal = model::WorkoutGoal::Endurance;
            model::Activity run;
            run.m_distance = 1000;
            run.m_num_reps = 10;
            workout.m_activities = {run};
            plan.m_workouts.emplace_back(workout);
        }
    }
    return plan;
}

// The table over a real application state; widget messages are queued and
// handled by flush(), as the runtime does after the current event.
class PlanTable : public ::testing::Test {
protected:
    void SetUp() override {
        testing_gui::qt_app();
        app.set_loaded_plan(two_period_plan(), "/tmp/spring.json");
        // The view is created here and not as a plain member because the Qt application has to
        // exist before any widget does.
        view = std::make_unique<PlanTableView>([this](app::Message m) { queued.push_back(std::move(m)); });
        // Large enough that the first row of each kind is on screen and has a widget.
        view->resize(1300, 900);
        view->show();
        view->render(app);
    }

    void flush() {
        while (!queued.empty()) {
            // The message is copied and removed before it is handled, since rendering may queue
            // further ones. Those are handled in the same call, as the loop runs until the queue
            // is empty.
            const app::Message message = queued.front();
            queued.erase(queued.begin());
            app.update(message);
            view->render(app);
        }
    }

    // The first row widget of the given type on screen, with its row number.
    template <class Widget>
    std::pair<int, Widget*> first_row_widget() {
        for (int row = 0; row < view->rows().size(); ++row)
            if (auto* widget = dynamic_cast<Widget*>(view->row_widget(row))) return {row, widget};
        return {-1, nullptr};
    }

    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> queued;
    std::unique_ptr<PlanTableView> view;
};

TEST_F(PlanTable, typingNotesReachesThePlanAndRedrawsOnlyThatRow) {
    auto [row, workout_row] = first_row_widget<WorkoutRow>();
    ASSERT_NE(workout_row, nullptr);
    const std::size_t workout = view->rows().row_at(row).workout;
    // The spies are attached after the first render, so they count only what typing causes.
    QSignalSpy resets(&view->rows(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&view->rows(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&view->rows(), &QAbstractItemModel::dataChanged);

    QLineEdit* notes = workout_row->notes_field();
    notes->setFocus();
    for (const char* key : {"t", "e", "m", "p", "o"}) {
        QTest::keyClicks(notes, key);
        // Flushing after each key sends every letter through the plan and back into the field
        // being typed in. A render that set the text carelessly would move the cursor, which must
        // end up behind the fifth letter.
        flush();
    }
    EXPECT_EQ(app.plan.current->m_workouts[workout]->m_notes, "tempo");
    EXPECT_EQ(notes->text(), QStringLiteral("tempo"));
    EXPECT_EQ(notes->cursorPosition(), 5);
    EXPECT_EQ(view->row_widget(row), workout_row);  // the same widget, not a new one
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
    // One change per letter. The two indexes of each signal are the first and last row affected,
    // and both must be this row.
    ASSERT_EQ(changed.count(), 5);
    for (const auto& signal : changed) {
        EXPECT_EQ(signal[0].toModelIndex().row(), row);
        EXPECT_EQ(signal[1].toModelIndex().row(), row);
    }
    // The five letters are one step of the history.
    app.update(msg::Undo{});
    EXPECT_EQ(app.plan.current->m_workouts[workout]->m_notes, "");
}

TEST_F(PlanTable, refusedHeartRateTextShowsTheStoredValueAgain) {
    auto [row, workout_row] = first_row_widget<WorkoutRow>();
    ASSERT_NE(workout_row, nullptr);
    const std::size_t workout = view->rows().row_at(row).workout;
    QLineEdit* rate = workout_row->heart_rate_field();
    ASSERT_TRUE(rate->isVisibleTo(workout_row));
    QTest::keyClicks(rate, "14");
    flush();
    EXPECT_EQ(app.plan.current->m_workouts[workout]->m_avg_heart_rate, 14u);
    // The field now reads "14x" while the plan still holds 14. The stored value has not changed,
    // so the render must compare with the text in the field, or the refused letter would stay.
    QTest::keyClicks(rate, "x");
    flush();
    EXPECT_EQ(rate->text(), QStringLiteral("14"));
    EXPECT_EQ(app.plan.current->m_workouts[workout]->m_avg_heart_rate, 14u);
}

TEST_F(PlanTable, completedTimeAndDistanceInputsWriteTheActivity) {
    auto [row, activity_row] = first_row_widget<ActivityRow>();
    ASSERT_NE(activity_row, nullptr);
    const std::size_t workout = view->rows().row_at(row).workout;
    // Minutes first, then hours: the second change must keep the first, which gives 3600 + 2700 =
    // 6300 seconds.
    activity_row->time_inputs()[1]->setValue(45);
    flush();
    activity_row->time_inputs()[0]->setValue(1);
    flush();
    QTest::keyClicks(activity_row->distance_field(), "5");  // the field shows 0: "05"
    flush();
    const model::Activity& done = app.plan.current->m_workouts[workout]->m_activities[0];
    EXPECT_EQ(done.m_time_needed, util::Duration::from_seconds(3600 + 45 * 60));
    EXPECT_EQ(done.m_distance_covered, 5u);
    // The typed "05" is stored as 5, and the render then replaces the text with the plain number.
    EXPECT_EQ(activity_row->distance_field()->text(), QStringLiteral("5"));
}

TEST_F(PlanTable, clockBoxesWriteMinutesAndSecondsWithTwoDigits) {
    // Workout 0 and its activity 0, the one the first activity row belongs to; the assertion below
    // makes sure of that.
    app.update(msg::ActivityTimeNeededChanged{0, 0, "1:02:08"});
    app.update(msg::ActivityPaceAchievedChanged{0, 0, "0:06:04"});
    view->render(app);
    auto [row, activity_row] = first_row_widget<ActivityRow>();
    ASSERT_NE(activity_row, nullptr);
    ASSERT_EQ(view->rows().row_at(row).workout, 0u);
    const auto& time = activity_row->time_inputs();
    // Hours are written without a leading zero, minutes and seconds with two digits. The pace has
    // boxes for minutes and seconds only, so the hour in "0:06:04" does not appear.
    EXPECT_EQ(time[0]->text(), "1");
    EXPECT_EQ(time[1]->text(), "02");
    EXPECT_EQ(time[2]->text(), "08");
    EXPECT_EQ(activity_row->pace_inputs()[0]->text(), "06");
    EXPECT_EQ(activity_row->pace_inputs()[1]->text(), "04");
}

TEST_F(PlanTable, collapsingAPeriodHidesItsRowsAndExpandingBringsThemBack) {
    const int all_rows = view->rows().size();
    ASSERT_EQ(all_rows, 2 + 4 + 4 * 2);  // periods, blocks, workouts with one activity each
    auto [block_row, block] = first_row_widget<gui::plan_table::BlockHeaderRow>();
    ASSERT_NE(block, nullptr);
    // The first block hides one workout and its activity, two rows; its own header stays.
    block->findChild<QToolButton*>()->click();
    flush();
    EXPECT_EQ(view->rows().size(), all_rows - 2);

    auto [period_row, period] = first_row_widget<gui::plan_table::PeriodHeaderRow>();
    ASSERT_NE(period, nullptr);
    QToolButton* chevron = period->findChild<QToolButton*>();
    EXPECT_EQ(chevron->toolTip(), QStringLiteral("Collapse Period"));
    chevron->click();
    flush();
    // The period takes away two blocks, two workouts and two activities. The two rows already
    // hidden by the block are among these six and do not count twice, so 14 - 6 = 8 rows remain.
    EXPECT_EQ(view->rows().size(), all_rows - 6);
    EXPECT_EQ(chevron->toolTip(), QStringLiteral("Expand Period"));
    // The button found before the collapse is used again, so the header's widget must survive the
    // rows below it going and coming.
    chevron->click();
    flush();
    // The block collapsed before stays collapsed.
    EXPECT_EQ(view->rows().size(), all_rows - 2);
}

TEST_F(PlanTable, deleteButtonRemovesTheWorkoutAndShowsTheToast) {
    auto [row, workout_row] = first_row_widget<WorkoutRow>();
    ASSERT_NE(workout_row, nullptr);
    workout_row->delete_button()->click();
    flush();
    EXPECT_EQ(app.plan.current->m_workouts.size(), 3u);
    EXPECT_EQ(app.feedback.toast_text, "Workout deleted. Press Ctrl+Z to undo");
    // Three rows fewer, not two: the block had no other workout, so its header disappears too.
    EXPECT_EQ(view->rows().size(), 2 + 3 + 3 * 2);
}

}  // namespace

namespace {

// A long plan in a window of the smallest size the main window allows.
class LongPlanTable : public ::testing::Test {
protected:
    void SetUp() override {
        // Long enough for a plan far taller than the window, so most rows have to be scrolled to.
        app.set_loaded_plan(support::make_large_plan(300, 3), "/tmp/long.json");
        view.resize(780, 420);
        view.show();
        view.render(app);
        // Lets Qt finish the pending work of showing and laying out the table before a test asks
        // which row is on top.
        QCoreApplication::processEvents();
    }
    // Asks just inside the corner of the viewport; -1 means there is no row.
    int top_row() const { return view.indexAt(QPoint(1, 1)).row(); }

    QApplication& application = testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    // Messages are dropped, so the plan stays as loaded and the tests can compare the rows with
    // it.
    PlanTableView view{[](app::Message) {}};
};

TEST_F(LongPlanTable, aWheelNotchScrollsThreeWholeRows) {
    const int before = top_row();
    // Qt counts the wheel in eighths of a degree: 120 is 15 degrees, the usual single notch, and
    // the minus sign scrolls down.
    QWheelEvent notch(QPointF(100, 100), view.viewport()->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &notch);
    QCoreApplication::processEvents();
    EXPECT_EQ(top_row(), before + 3);
    EXPECT_EQ(view.visualRect(view.model()->index(top_row(), 0)).top(), 0) << "a row cut at the top";
}

// The table row whose widget holds the keyboard focus, and where in that row
// the focused field sits (rows are rebuilt as they scroll, so a field is
// known by its place, not by its object).
struct FocusPlace {
    // Stays -1 when the focus is outside the table's rows, which the walk below treats as a
    // failure.
    int row = -1;
    QPoint at;
    bool operator==(const FocusPlace&) const = default;
};

FocusPlace focus_place(const PlanTableView& view) {
    QWidget* focus = QApplication::focusWidget();
    // Climbs from the focused field to the row widget around it. The row number comes from the
    // place of that widget in the viewport, so it is right even if the widget showed another row
    // before.
    for (QWidget* up = focus; up; up = up->parentWidget())
        if (auto* row = dynamic_cast<gui::plan_table::RowWidget*>(up))
            return {view.indexAt(row->geometry().center()).row(), focus->mapTo(row, QPoint(0, 0))};
    return {};
}

TEST_F(LongPlanTable, tabAndShiftTabWalkEveryRowPastThoseOnScreen) {
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // The number of the last row on screen at the start, used at the end to prove that the walk
    // went well past it.
    const int rows_on_screen = view.indexAt(QPoint(1, view.viewport()->height() - 1)).row();
    view.row_widget(0)->findChild<QToolButton*>()->setFocus(Qt::TabFocusReason);

    std::vector<FocusPlace> forward{focus_place(view)};
    ASSERT_EQ(forward.back().row, 0);
    for (int step = 0; step < 150; ++step) {
        gui::move_focus(true);
        QCoreApplication::processEvents();
        forward.push_back(focus_place(view));
        const FocusPlace& place = forward.back();
        ASSERT_GE(place.row, 0) << "the focus left the table at step " << step;
        // Both references point into the vector and hold only until the next push_back, so they
        // are taken anew in each step.
        const FocusPlace& before = forward[forward.size() - 2];
        // Every row has fields, so none may be skipped, and none gone back to.
        ASSERT_TRUE(place.row == before.row || place.row == before.row + 1)
            << "from row " << before.row << " to row " << place.row;
        const QWidget* field = QApplication::focusWidget();
        // The whole field must be in view, not just a corner of it, so the table has to scroll far
        // enough as the focus moves.
        EXPECT_TRUE(view.viewport()->rect().contains(QRect(field->mapTo(view.viewport(), QPoint(0, 0)), field->size())))
            << "a field of row " << place.row << " focused out of sight";
    }
    EXPECT_GT(forward.back().row, 2 * rows_on_screen) << "Tab did not go past the rows first on screen";

    // Starts one before the last place, where the focus already is. The position inside the row is
    // compared too, so each step back must land on the same field and not merely in the same row.
    for (auto place = forward.rbegin() + 1; place != forward.rend(); ++place) {
        gui::move_focus(false);
        QCoreApplication::processEvents();
        ASSERT_EQ(focus_place(view), *place) << "Shift+Tab did not retrace Tab's steps at row " << place->row;
    }
}

// Row widgets are reused for the rows that scroll in; each must show its
// own row, not what the row it last showed held.
TEST_F(LongPlanTable, rowsScrolledBackIntoViewShowTheirOwnValues) {
    QScrollBar* bar = view.verticalScrollBar();
    // A jump to the middle, a short step on and a jump back near the top: widgets are reused both
    // for distant rows and for close ones.
    for (const int value : {bar->maximum() / 2, bar->maximum() / 2 + 7, 3}) {
        bar->setValue(value);
        QCoreApplication::processEvents();
    }
    int checked = 0;
    for (int row = 0; row < view.rows().size(); ++row) {
        const app::PlanTableRow& shown = view.rows().row_at(row);
        const model::Workout& workout = *app.plan.current->m_workouts[shown.workout];
        // Rows without a widget and header rows match neither cast and are skipped.
        if (auto* workout_row = dynamic_cast<WorkoutRow*>(view.row_widget(row))) {
            EXPECT_EQ(workout_row->notes_field()->text().toStdString(), workout.m_notes) << "row " << row;
            ++checked;
        } else if (auto* activity_row = dynamic_cast<ActivityRow*>(view.row_widget(row))) {
            const model::Activity& activity = workout.m_activities[shown.activity];
            EXPECT_EQ(activity_row->distance_field()->text().toStdString(), std::to_string(activity.m_distance_covered))
                << "row " << row;
            // The tooltip must be there exactly when the activity has notes, so one left over from
            // a row shown earlier is caught.
            EXPECT_EQ(activity_row->toolTip().isEmpty(), activity.m_notes.empty()) << "row " << row;
            ++checked;
        }
    }
    // Proves that a fair number of rows was really compared, since the loop passes over those off
    // screen.
    EXPECT_GT(checked, 10);
}

// A strip draws its symbols itself, pixel for pixel where labels of their
// own would stand, the row's spacing around each one included, in the
// strip's font or a symbol's own size, and in the disabled colour too.
TEST(FieldStrip, drawsItsSymbolsExactlyWhereLabelsWould) {
    testing_gui::qt_app();
    const auto boxes = [] {
        std::vector<QSpinBox*> made;
        for (int i = 0; i < 3; ++i) {
            made.push_back(new QSpinBox);
            // A fixed width takes the style's size hint out of the comparison, leaving only
            // spacing and symbols to differ.
            made.back()->setFixedWidth(52);
        }
        return made;
    };
    std::vector<QSpinBox*> in_strip = boxes();
    gui::plan_table::FieldStrip strip(2);
    // The strip to test: spacing 2, a symbol in the strip's font, an extra space of 8 and a symbol
    // of 16 pixels. The layout below repeats these values with real labels, so both must be
    // changed together.
    strip.add(in_strip[0])->add_symbol(":")->add(in_strip[1])->add_space(8)->add_symbol("@", 16)->add(in_strip[2]);

    std::vector<QSpinBox*> in_labels = boxes();
    QWidget labels;
    auto* row = new QHBoxLayout(&labels);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto* at = new gui::plan_table::TableLabel("@");
    QFont at_font = at->font();
    // Only this label gets a size of its own, like the second symbol of the strip; the colon keeps
    // the default font.
    at_font.setPixelSize(16);
    at->setFont(at_font);
    for (QWidget* part : std::vector<QWidget*>{in_labels[0], new gui::plan_table::TableLabel(":"), in_labels[1]})
        row->addWidget(part, 0, Qt::AlignVCenter);
    row->addSpacing(8);
    row->addWidget(at, 0, Qt::AlignVCenter);
    row->addWidget(in_labels[2], 0, Qt::AlignVCenter);
    // Takes up the width left over, so that the parts stay packed at the left.
    row->addStretch(1);

    for (const bool enabled : {true, false}) {
        for (QWidget* widget : {static_cast<QWidget*>(&strip), &labels}) {
            widget->setEnabled(enabled);
            // Both get the same state and size before either is drawn, as the images are compared
            // whole.
            widget->resize(260, 40);
        }
        // grab() draws a widget that was never shown, so no window is needed.
        const QImage drawn = strip.grab().toImage();
        const QImage expected = labels.grab().toImage();
        ASSERT_EQ(drawn.size(), expected.size());
        EXPECT_EQ(drawn, expected) << (enabled ? "enabled" : "disabled");
        // Checks the boxes themselves as well, which tells a misplaced field from a symbol drawn
        // wrongly.
        for (std::size_t i = 0; i < in_strip.size(); ++i) EXPECT_EQ(in_strip[i]->geometry(), in_labels[i]->geometry());
    }
}

}  // namespace
