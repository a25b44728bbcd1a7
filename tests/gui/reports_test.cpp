#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "app/app.h"
#include "calculators/plan_validation.h"
#include "gui/main_window/main_view.h"
#include "gui/kit/modal_layer.h"
#include "gui/main_window/plan_table/plan_table_model.h"
#include "gui/main_window/plan_table/plan_table_view.h"
#include "gui/dialogs/dialogs.h"
#include "gui/runtime/runtime.h"
#include "gui/runtime/top_level_window.h"
#include "io/plan_file.h"
#include "qt_app.h"
#include "support/temp_dir.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

model::Workout workout(std::uint32_t period, std::uint32_t block, model::WorkoutType type = model::WorkoutType::Run) {
    model::Workout w;
    w.m_period_number = period;
    w.m_block_number = block;
    w.m_type = type;
    return w;
}

model::Activity activity(std::int64_t seconds, bool done = false) {
    model::Activity a;
    a.m_num_reps = 1;
    a.m_distance = 1000;
    a.m_duration = util::Duration::from_seconds(seconds);
    if (done) {
        a.m_num_reps_completed = 1;
        a.m_distance_covered = 1000;
        a.m_time_needed = util::Duration::from_seconds(seconds);
    }
    return a;
}

model::Plan plan_of(std::vector<model::Workout> workouts) {
    model::Plan plan;
    plan.m_name = "Spring";
    plan.m_start = util::make_date(2025, 1, 6);
    plan.m_end = util::make_date(2025, 4, 27);
    for (auto& w : workouts) plan.m_workouts.emplace_back(std::move(w));
    return plan;
}

QStringList label_texts(const QWidget* widget) {
    QStringList texts;
    for (const auto* label : widget->findChildren<QLabel*>())
        if (label->isVisibleTo(widget)) texts << label->text();
    return texts;
}

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

QComboBox* pick_list(const QWidget* dialog, const QString& placeholder) {
    for (auto* box : dialog->findChildren<QComboBox*>())
        if (box->placeholderText() == placeholder) return box;
    return nullptr;
}

// A dialog over a real application state. Widget messages are queued and
// handled by flush(), as the runtime does after the current event.
class ReportDialog : public ::testing::Test {
protected:
    void SetUp() override { testing_gui::qt_app(); }

    void open(gui::DialogView (*build)(const app::App&, const gui::Dispatch&)) {
        view = build(app, [this](app::Message m) { queued.push_back(std::move(m)); });
        holder.reset(view.widget);
    }

    void flush() {
        while (!queued.empty()) {
            const app::Message message = queued.front();
            queued.erase(queued.begin());
            app.update(message);
        }
        view.render(app);
    }

    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> queued;
    gui::DialogView view;
    std::unique_ptr<QWidget> holder;
};

TEST_F(ReportDialog, validationShowsEachRuleAsACardAndFollowsTheSettings) {
    open(gui::plan_validation_dialog);
    QStringList texts = label_texts(view.widget);
    EXPECT_EQ(texts.count("FAIL"), 12);
    EXPECT_EQ(texts.count("No current plan loaded."), 12);
    EXPECT_TRUE(texts.contains("Each period contains between 4 and 12 blocks"));

    app.set_loaded_plan(plan_of({workout(1, 1)}), std::nullopt);
    view.render(app);
    texts = label_texts(view.widget);
    // One block without a deload breaks two rules; nothing offends the rest.
    EXPECT_EQ(texts.count("PASS"), 10);
    EXPECT_EQ(texts.count("The plan has no competitions, so this check is not applicable."), 2);

    // Settings changed elsewhere show at the next redraw.
    app.settings.active.m_validation = {};
    app.settings.active.m_validation.m_block_count_per_period.m_min_blocks = 1;
    view.render(app);
    EXPECT_TRUE(label_texts(view.widget).contains("Each period contains between 1 and 12 blocks"));

    model::ValidationSettings off;
    for (auto* rule :
         {&off.m_block_count_per_period.m_enabled, &off.m_block_volume_increments.m_enabled,
          &off.m_longest_run_share.m_enabled, &off.m_short_repeated_run_cap.m_enabled,
          &off.m_threshold_run_share.m_enabled, &off.m_max_intensity_run_share.m_enabled,
          &off.m_deload_block_per_period.m_enabled, &off.m_taper_before_competition.m_enabled,
          &off.m_taper_after_competition.m_enabled, &off.m_workout_date_within_block.m_enabled,
          &off.m_planned_activity_time_consistency.m_enabled, &off.m_completed_activity_time_consistency.m_enabled})
        *rule = false;
    app.settings.active.m_validation = off;
    view.render(app);
    EXPECT_EQ(label_texts(view.widget),
              (QStringList{"Validate Plan",
                           "All checks are disabled. Enable at least one check in Settings to see "
                           "validation results here."}));
}

TEST_F(ReportDialog, validationShowsALongListItsFirstLinesAndAllOnRequest) {
    std::vector<model::Workout> workouts;
    for (std::uint32_t i = 0; i < 40; ++i) {
        auto w = workout(1, 1);
        w.m_activities = {activity(100 + i)};
        w.m_activities[0].m_target_pace = util::Duration::from_seconds(300);
        workouts.push_back(std::move(w));
    }
    app.set_loaded_plan(plan_of(std::move(workouts)), std::nullopt);
    std::string mismatches;
    for (const auto& check : calculators::build_plan_validation_checks(&*app.plan.current, app.settings.active))
        if (check.title == "Planned activity duration matches reps x distance x pace") mismatches = check.detail;
    ASSERT_GT(mismatches.size(), 3000u);
    QString one_item_a_line = QString::fromStdString(mismatches);
    one_item_a_line.replace("; ", ";\n");

    open(gui::plan_validation_dialog);
    const auto lists = view.widget->findChildren<QPlainTextEdit*>();
    ASSERT_EQ(lists.size(), 1);
    QPlainTextEdit* list = lists.front();
    EXPECT_EQ(list->toPlainText(), one_item_a_line.section('\n', 0, 9));
    QPushButton* more = nullptr;
    for (auto* button : view.widget->findChildren<QPushButton*>())
        if (button->text() == "… and 30 more") more = button;
    ASSERT_NE(more, nullptr);

    more->click();
    EXPECT_EQ(list->toPlainText(), one_item_a_line);
    EXPECT_FALSE(more->isVisibleTo(view.widget));
}

TEST_F(ReportDialog, summaryShowsThreeTablesOrTheirEmptyText) {
    open(gui::summary_dialog);
    EXPECT_TRUE(label_texts(view.widget).contains("No plan open"));

    app.set_loaded_plan(plan_of({[] {
                                     auto w = workout(1, 1);
                                     w.m_activities = {activity(3000), activity(600)};
                                     return w;
                                 }(),
                                 [] {
                                     auto w = workout(1, 2, model::WorkoutType::Strength);
                                     w.m_activities = {activity(3601)};
                                     return w;
                                 }()}),
                        std::nullopt);
    view.render(app);
    const QStringList texts = label_texts(view.widget);
    EXPECT_FALSE(texts.contains("No plan open"));
    for (const char* section : {"Planned Workouts", "Completed Workouts", "Not Completed Workouts"})
        EXPECT_TRUE(texts.contains(section)) << section;
    EXPECT_EQ(texts.count("No workouts available for summary."), 1);

    std::vector<QTableView*> tables;
    for (auto* table : view.widget->findChildren<QTableView*>())
        if (table->isVisibleTo(view.widget)) tables.push_back(table);
    ASSERT_EQ(tables.size(), 2u);
    QTableView* planned = tables[0];
    EXPECT_EQ(planned->accessibleName(), "Planned Workouts");
    const QAbstractItemModel& cells = *planned->model();
    ASSERT_EQ(cells.rowCount(), 2);
    EXPECT_EQ(cells.headerData(3, Qt::Horizontal).toString(), "Total Workout Time");
    const auto text = [&cells](int row, int column) { return cells.index(row, column).data().toString(); };
    // Exactly one hour is 60:00 here; a second more gains the hour field.
    EXPECT_EQ(text(0, 3), "60:00");
    EXPECT_EQ(text(1, 3), "01:00:01");
    EXPECT_EQ(text(0, 4), "Running: 2000 m");
    EXPECT_EQ(text(1, 0), "1");
    EXPECT_EQ(text(1, 1), "2");
    EXPECT_EQ(text(1, 2), "1");
}

TEST_F(ReportDialog, blockDetailAsksForAPeriodThenABlockThenListsItsWorkouts) {
    auto dated = workout(1, 2);
    dated.m_planned_date = util::make_date(2025, 3, 4);
    dated.m_session_slot = model::SessionSlot::Pm;
    dated.m_activities = {activity(600, true)};
    app.set_loaded_plan(plan_of({workout(3, 1), dated, workout(1, 1), workout(1, 2, model::WorkoutType::Swim)}),
                        std::nullopt);
    app.update(msg::OpenBlockSummaryDialog{});
    open(gui::block_summary_dialog);
    const QString hint = "Select a period and block to see its workouts.";
    QComboBox* period = pick_list(view.widget, "Period");
    QComboBox* block = pick_list(view.widget, "Block");
    ASSERT_TRUE(period && block);
    EXPECT_EQ(items(period), (QStringList{"1", "3"}));
    EXPECT_FALSE(block->isVisibleTo(view.widget));
    EXPECT_TRUE(label_texts(view.widget).contains(hint));

    period->activated(0);
    flush();
    EXPECT_EQ(period->currentText(), "1");
    EXPECT_TRUE(block->isVisibleTo(view.widget));
    EXPECT_EQ(items(block), (QStringList{"1", "2"}));
    EXPECT_TRUE(label_texts(view.widget).contains(hint));

    block->activated(1);
    flush();
    QStringList texts = label_texts(view.widget);
    EXPECT_FALSE(texts.contains(hint));
    // List order, not date order.
    const int first = texts.indexOf("2025-03-04 PM");
    ASSERT_GE(first, 0);
    EXPECT_EQ(texts.mid(first, 6),
              (QStringList{"2025-03-04 PM", dated.print_summary().c_str(), "Completed", "No date",
                           workout(1, 2, model::WorkoutType::Swim).print_summary().c_str(), "Not Completed"}));

    period->activated(1);
    flush();
    EXPECT_EQ(items(block), (QStringList{"1"}));
    EXPECT_EQ(block->currentIndex(), -1);
    EXPECT_TRUE(label_texts(view.widget).contains(hint));

    // A chosen block the plan no longer has stays chosen, with no workouts.
    block->activated(0);
    flush();
    app.plan.current->m_workouts.erase(app.plan.current->m_workouts.begin());
    view.render(app);
    EXPECT_TRUE(label_texts(view.widget).contains("No workouts in this block."));
}

TEST_F(ReportDialog, filterOffersThePlansNumbersAndSendsEachChange) {
    app.set_loaded_plan(plan_of({workout(3, 4), workout(1, 1), workout(1, 2)}), std::nullopt);
    open(gui::filter_dialog);
    QComboBox* period = pick_list(view.widget, "Period");
    QComboBox* block = pick_list(view.widget, "Block");
    QComboBox* done = pick_list(view.widget, "Activity Status");
    ASSERT_TRUE(period && block && done);
    EXPECT_EQ(items(period), (QStringList{"All", "1", "3"}));
    EXPECT_EQ(items(block), (QStringList{"All", "1", "2", "4"}));
    EXPECT_EQ(items(done), (QStringList{"All", "Done", "Not Done"}));
    EXPECT_EQ(period->currentText(), "All");

    QCheckBox* swim = nullptr;
    QCheckBox* rest = nullptr;
    int boxes = 0;
    for (auto* box : view.widget->findChildren<QCheckBox*>()) {
        ++boxes;
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
        if (box->text() == "Swim") swim = box;
        if (box->text() == "Rest") rest = box;
    }
    EXPECT_EQ(boxes, 8 + 4);
    ASSERT_TRUE(swim && rest);
    swim->click();
    rest->click();
    period->activated(2);
    block->activated(3);
    done->activated(2);
    flush();
    const calculators::PlanFilter& filter = app.filter.plan_filter;
    EXPECT_FALSE(filter.workout_types.contains(model::WorkoutType::Swim));
    EXPECT_FALSE(filter.activity_parts.contains(model::ActivityPart::Rest));
    EXPECT_EQ(filter.period, calculators::NumberFilter::only(3));
    EXPECT_EQ(filter.block, calculators::NumberFilter::only(4));
    EXPECT_EQ(filter.done_state, calculators::ActivityDoneFilter::NotDone);
    EXPECT_FALSE(swim->isChecked());

    QPushButton* reset = nullptr;
    for (auto* button : view.widget->findChildren<QPushButton*>())
        if (button->text() == "Reset") reset = button;
    ASSERT_NE(reset, nullptr);
    reset->click();
    flush();
    EXPECT_EQ(app.filter.plan_filter, calculators::PlanFilter{});
    EXPECT_TRUE(swim->isChecked());
    EXPECT_EQ(block->currentText(), "All");
    EXPECT_EQ(done->currentText(), "All");

    app.close_plan();
    view.render(app);
    EXPECT_EQ(items(period), (QStringList{"All"}));
}

// The real window: the table beneath the filter dialog follows each change.
TEST(FilterDialogOverTheTable, unticksHideWorkoutsAtOnceAndTheFilterOutlivesTheDialog) {
    testing_gui::qt_app();
    support::TempDir dir;
    ASSERT_TRUE(io::save_plan_to_json(
        dir.file("plan.json"), plan_of({workout(1, 1), workout(1, 1, model::WorkoutType::Strength), workout(1, 2)})));
    app::Args args;
    args.plan = dir.file("plan.json");
    args.settings = "/nonexistent/settings.json";
    auto booted = app::App::boot(args, app::Platform::without_dialogs(), app::FileLocations{});
    gui::Runtime runtime(std::move(booted.app));
    runtime.start(std::move(booted.task));
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    settle();
    gui::MainView* view = runtime.window(*runtime.app().windows.main)->main_view();
    const int rows_before = view->plan_table()->rows().rowCount();

    runtime.handle(msg::OpenFilterDialog{});
    QWidget* dialog = view->modal_layer()->dialog();
    ASSERT_NE(dialog, nullptr);
    for (auto* box : dialog->findChildren<QCheckBox*>())
        if (box->text() == "Strength") box->click();
    settle();
    EXPECT_EQ(runtime.app().dialog.modal, app::Modal::Filter);
    EXPECT_EQ(view->plan_table()->rows().rowCount(), rows_before - 1);

    runtime.handle(msg::CloseModal{});
    EXPECT_FALSE(runtime.app().filter.plan_filter.workout_types.contains(model::WorkoutType::Strength));
    EXPECT_EQ(view->plan_table()->rows().rowCount(), rows_before - 1);
}

}  // namespace
