#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "app/workout_dialogs/workout_selection.h"
#include "fit_activity/selection_label.h"
#include "gui/runtime/focus_order.h"
#include "gui/dialogs/dialogs.h"
#include "gui/kit/modal_layer.h"
#include "qt_app.h"

namespace {

// The hint names the folder the downloads go to and the menu where the
// download really is.
TEST(LinkGarminDialog, anEmptyCacheSaysWhereToDownload) {
    testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    model::Plan plan;
    plan.m_workouts.emplace_back(model::Workout{});
    app.set_loaded_plan(plan, std::nullopt);
    for (const char* folder : {".cached_workouts", "/home/ann/.local/share/pacewright/cached_workouts"}) {
        app.files.cached_workouts_folder = folder;
        gui::DialogView view = gui::link_garmin_activity_dialog(app, [](app::Message) {});
        QStringList texts;
        for (auto* label : view.widget->findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("No downloaded activities in '%1'. Use Tools > Download Garmin "
                                                  "Activities first.")
                                       .arg(folder)))
            << texts.join(" | ").toStdString();
        // On the layer of a window of the minimum size the dialog is as tall
        // as its words, not a full-height frame around one floating line.
        QWidget window;
        window.resize(900, 600);
        gui::ModalLayer layer(&window, nullptr);
        layer.show_dialog(view.widget);
        window.show();
        QApplication::processEvents();
        EXPECT_LT(view.widget->height(), 200) << folder;
        layer.show_dialog(nullptr);
    }
}

// Choosing a workout in the link dialog adds the activity section, which
// builds the dialog's content anew; the keyboard user must stay on the list
// they just used and go on with Tab.
TEST(LinkGarminDialog, aChoiceThatAddsASectionLeavesTheFocusOnTheSameField) {
    testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    model::Plan plan;
    plan.m_start = util::make_date(2025, 5, 5);
    plan.m_end = util::make_date(2025, 5, 25);
    plan.m_workouts.emplace_back(model::Workout{});
    app.set_loaded_plan(plan, std::nullopt);
    fit_activity::FitActivitySummary run;
    run.file_name = "101.fit";
    run.sport = "running";
    run.distance = 5000;
    const util::Date day = util::make_date(2025, 5, 14);
    app.garmin.link.cached_activities = {{run, day}};

    gui::DialogView view = gui::link_garmin_activity_dialog(app, [](app::Message) {});
    view.widget->show();
    view.widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.widget));
    auto lists = view.widget->findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 1);
    lists[0]->setFocus(Qt::TabFocusReason);

    app.update(
        msg::LinkGarminWorkoutSelectionChanged{app::workout_selection_label(0, *app.plan.current->m_workouts[0])});
    view.render(app);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->accessibleName(), "Workout");
    EXPECT_NE(focused, lists[0]);

    // Choosing the activity adds the import section in turn.
    QCoreApplication::processEvents();
    for (int step = 0; step < 3; ++step) gui::move_focus(true);
    ASSERT_EQ(QApplication::focusWidget()->accessibleName(), "Activity");
    app.update(msg::LinkGarminActivitySelectionChanged{fit_activity::fit_selection_label(0, run, day)});
    view.render(app);
    focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->accessibleName(), "Activity");
    delete view.widget;
}

}  // namespace
