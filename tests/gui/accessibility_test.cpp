// What an assistive tool hears from the plan table and the dialogs over a
// long plan: only what is on screen, and as much for a plan of years as for
// one of months.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "app/app.h"
#include "gui/dialogs/dialogs.h"
#include "gui/main_window/plan_table/plan_table_model.h"
#include "gui/main_window/plan_table/plan_table_view.h"
#include "gui/main_window/plan_table/row_widget.h"
#include "qt_app.h"
#include "support/plan_generator.h"
#include "support/qt/screen_reader.h"

namespace {

using gui::plan_table::PlanTableView;
using testing_qt::ScreenReader;

constexpr std::size_t kShortPlan = 500;
constexpr std::size_t kLongPlan = 2000;

// The table over a generated plan, drawn at the main window's size, with a
// screen reader listening.
struct TableOverPlan {
    explicit TableOverPlan(std::size_t workouts) {
        app.set_loaded_plan(support::make_large_plan(workouts, 4), "/tmp/long.json");
        view.resize(1250, 620);
        view.show();
        view.render(app);
        QCoreApplication::processEvents();
        reader.forget();
    }
    // The events one message makes the reader hear.
    const std::vector<ScreenReader::Heard>& hear(const app::Message& message) {
        reader.forget();
        app.update(message);
        view.render(app);
        view.viewport()->repaint();
        return reader.heard();
    }
    // The table's own announcements that it changed shape.
    std::size_t shape_changes() const {
        std::size_t changes = 0;
        for (const ScreenReader::Heard& heard : reader.heard())
            if (heard.object == &view && heard.change && heard.change != QAccessibleTableModelChangeEvent::DataChanged)
                ++changes;
        return changes;
    }

    QApplication& application = testing_gui::qt_app();
    ScreenReader reader;
    app::App app{app::Platform::without_dialogs()};
    PlanTableView view{[](app::Message) {}};
};

// Whether an object of `role` lies below `object`, as a reader walking down
// from it finds it.
bool reaches(QAccessibleInterface* object, QAccessible::Role role) {
    for (int i = 0; i < object->childCount(); ++i) {
        QAccessibleInterface* child = object->child(i);
        if (child != nullptr && (child->role() == role || reaches(child, role))) return true;
    }
    return false;
}

TEST(PlanTableAccessibility, listsOnlyTheRowsOnScreenEachWithItsFields) {
    TableOverPlan table(kLongPlan);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&table.view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_FALSE(list->text(QAccessible::Name).isEmpty());

    const std::vector<gui::plan_table::RowWidget*> shown = table.view.rows_on_screen();
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), 40u);
    ASSERT_EQ(list->childCount(), static_cast<int>(shown.size()));
    const QRect screen = table.view.viewport()->rect();
    bool reached_a_text_field = false;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* row = list->child(i);
        ASSERT_NE(row, nullptr);
        auto* widget = static_cast<QWidget*>(row->object());
        EXPECT_EQ(widget, shown[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(screen.intersects(widget->geometry())) << "row " << i << " is off screen";
        EXPECT_EQ(row->parent()->object(), &table.view);
        EXPECT_EQ(list->indexOfChild(row), i);
        EXPECT_FALSE(row->text(QAccessible::Name).isEmpty());
        reached_a_text_field |= reaches(row, QAccessible::EditableText);
    }
    EXPECT_TRUE(reached_a_text_field) << "the rows' fields are out of a reader's reach";
}

struct StructuralChange {
    const char* what;
    app::Message before;
    app::Message change;
};

// Each change is heard as one change of the table's shape, and the rest of
// what is heard comes from the rows on screen: a plan four times as long is
// heard the same.
TEST(PlanTableAccessibility, structuralChangesAreOneAnnouncementWhateverThePlanSize) {
    const StructuralChange changes[] = {
        {"collapsing a period", msg::PeriodCollapsedChanged{1, false}, msg::PeriodCollapsedChanged{1, true}},
        {"expanding a period", msg::PeriodCollapsedChanged{1, true}, msg::PeriodCollapsedChanged{1, false}},
        {"ticking Run again", msg::FilterWorkoutTypeToggled{model::WorkoutType::Run, false},
         msg::FilterWorkoutTypeToggled{model::WorkoutType::Run, true}},
    };
    for (const StructuralChange& change : changes) {
        std::size_t heard_for_short_plan = 0;
        for (const std::size_t workouts : {kShortPlan, kLongPlan}) {
            TableOverPlan table(workouts);
            table.hear(change.before);
            const std::size_t heard = table.hear(change.change).size();
            // Qt's tree view reports a reset both for itself and as an item
            // view, so two at most; never one per row.
            EXPECT_LE(table.shape_changes(), 2u) << change.what << " over " << workouts << " workouts";
            if (workouts == kShortPlan)
                heard_for_short_plan = heard;
            else
                EXPECT_LE(heard, heard_for_short_plan + heard_for_short_plan / 10) << change.what;
        }
    }
}

// A dialog's widgets over a plan, built, shown and painted as the window
// does, with a screen reader listening.
std::size_t heard_when_opening(const app::Message& open, std::size_t workouts) {
    testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    app.set_loaded_plan(support::make_large_plan(workouts, 4), "/tmp/long.json");
    app.update(open);
    ScreenReader reader;
    gui::DialogView dialog = gui::build_dialog(*app.dialog.modal, app, [](app::Message) {});
    dialog.widget->resize(1100, 700);
    dialog.widget->show();
    dialog.render(app);
    dialog.widget->repaint();
    const std::size_t heard = reader.heard().size();
    delete dialog.widget;
    return heard;
}

// Pick lists of every workout and the summary's tables are filled at once,
// so none of them is heard item by item.
TEST(DialogAccessibility, openingOverALongPlanIsHeardAsOverAShortOne) {
    const std::pair<const char*, app::Message> dialogs[] = {
        {"Edit Workout", msg::OpenEditWorkoutDialog{}},
        {"Move Workout", msg::OpenMoveWorkoutDialog{}},
        {"Duplicate Workout", msg::OpenDuplicateWorkoutDialog{}},
        {"Filter", msg::OpenFilterDialog{}},
        {"Plan Summary", msg::OpenSummaryDialog{}},
        {"Calendar", msg::OpenCalendarDialog{}},
        {"Validate", msg::OpenPlanValidationDialog{}},
        {"Link Garmin Activity", msg::OpenLinkGarminActivityDialog{}},
    };
    for (const auto& [name, open] : dialogs) {
        const std::size_t short_plan = heard_when_opening(open, kShortPlan);
        EXPECT_LE(heard_when_opening(open, kLongPlan), short_plan + short_plan / 10 + 5) << name;
    }
}

}  // namespace
