#include <gtest/gtest.h>

#include <functional>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>
#include <QWheelEvent>

#include "app/app.h"
#include "gui/calendar/calendar_day_cell.h"
#include "io/plan_file.h"
#include "support/source_files.h"
#include "support/temp_dir.h"
#include "gui/main_window/main_view.h"
#include "gui/kit/modal_layer.h"
#include "gui/runtime/runtime.h"
#include "gui/kit/theme.h"
#include "gui/runtime/top_level_window.h"
#include "gui/kit/wrapped_text.h"
#include "gui/main_window/plan_table/plan_table_model.h"
#include "gui/main_window/plan_table/plan_table_view.h"
#include "gui/main_window/plan_table/workout_row.h"
#include "qt_app.h"

namespace {

model::Plan sample_plan() {
    model::Plan plan;
    plan.m_name = "Spring";
    plan.m_start = util::make_date(2025, 1, 6);
    plan.m_end = util::make_date(2025, 4, 27);
    model::Workout workout;
    workout.m_activities = {model::Activity{}};
    plan.m_workouts.emplace_back(workout);
    return plan;
}

// The colour of the first painted pixel of an icon.
QColor ink_of(const QIcon& icon) {
    const QImage image = icon.pixmap(20, 20).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() == 255) return image.pixelColor(x, y);
    return {};
}

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        testing_gui::qt_app();
        ASSERT_TRUE(io::save_plan_to_json(dir.file("spring.json"), sample_plan()));
        support::write_text(dir.file("broken.json"), "{");
        app::Platform platform = app::Platform::without_dialogs();
        platform.choose_file_to_open = [this](const app::FileFilter&) { return next_open; };
        auto booted =
            app::App::boot(app::Args{.plan = {}, .user = {}, .settings = "/nonexistent/settings.json", .model = {}},
                           std::move(platform), app::FileLocations{});
        runtime = std::make_unique<gui::Runtime>(std::move(booted.app));
        runtime->start(std::move(booted.task));
        settle();
        window = runtime->window(*runtime->app().windows.main);
        ASSERT_NE(window, nullptr);
        view = window->main_view();
    }

    // Lets queued messages run.
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    void open(const std::string& file) {
        next_open = dir.file(file);
        runtime->handle(msg::OpenPlan{});
    }
    void load_plan() { open("spring.json"); }

    support::TempDir dir;
    std::optional<std::string> next_open;
    std::unique_ptr<gui::Runtime> runtime;
    gui::TopLevelWindow* window = nullptr;
    gui::MainView* view = nullptr;
};

TEST_F(MainWindow, opensAtItsSizeWithTheEmptyState) {
    EXPECT_EQ(window->windowTitle(), "Pacewright");
    // Its own size where the screen has room, no larger than the screen's
    // free area, and in its middle.
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_EQ(window->size(), QSize(1280, 800).boundedTo(screen.size()).expandedTo(window->minimumSize()));
    EXPECT_LE((window->geometry().center() - screen.center()).manhattanLength(), 4);
    EXPECT_EQ(window->minimumSize(), QSize(900, 600));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_TRUE(view->empty_state()->isVisible());
    EXPECT_TRUE(!view->plan_view() || !view->plan_view()->isVisible());
    bool found = false;
    for (auto* label : view->empty_state()->findChildren<QLabel*>()) found |= label->text() == "No Plan Open";
    EXPECT_TRUE(found);
}

// A start with a plan does not build the empty state it hides; closing the
// plan brings it, as a start without one shows it.
TEST(MainWindowStart, withAPlanBuildsTheEmptyStateOnlyWhenThePlanCloses) {
    testing_gui::qt_app();
    support::TempDir dir;
    ASSERT_TRUE(io::save_plan_to_json(dir.file("spring.json"), sample_plan()));
    auto booted = app::App::boot(
        app::Args{.plan = dir.file("spring.json"), .user = {}, .settings = "/nonexistent/settings.json", .model = {}},
        app::Platform::without_dialogs(), app::FileLocations{});
    gui::Runtime runtime(std::move(booted.app));
    runtime.start(std::move(booted.task));
    gui::MainView* view = runtime.window(*runtime.app().windows.main)->main_view();
    EXPECT_TRUE(view->plan_view()->isVisible());
    EXPECT_EQ(view->empty_state(), nullptr);

    runtime.handle(msg::ClosePlan{});
    ASSERT_NE(view->empty_state(), nullptr);
    EXPECT_TRUE(view->empty_state()->isVisible());
    EXPECT_FALSE(view->plan_view()->isVisible());
    bool found = false;
    for (auto* label : view->empty_state()->findChildren<QLabel*>()) found |= label->text() == "No Plan Open";
    EXPECT_TRUE(found);
}

TEST_F(MainWindow, titleFollowsThePlanAndItsUnsavedMark) {
    load_plan();
    EXPECT_EQ(window->windowTitle(), "Pacewright - Spring - 2025-01-06 - 2025-04-27");
    EXPECT_TRUE(view->plan_view()->isVisible());
    EXPECT_EQ(view->plan_name_field()->text(), "Spring");

    runtime->handle(msg::PlanNameChanged{"Spring 2"});
    EXPECT_EQ(window->windowTitle(), "Pacewright - Spring 2 - 2025-01-06 - 2025-04-27 *");
}

TEST_F(MainWindow, typingEditsThePlanAndKeepsTheCursor) {
    load_plan();
    QLineEdit* name = view->plan_name_field();
    name->setFocus();
    name->setCursorPosition(3);
    QTest::keyClicks(name, "xy");
    settle();
    EXPECT_EQ(runtime->app().plan.current->m_name, "Sprxying");
    EXPECT_EQ(name->cursorPosition(), 5);
    EXPECT_EQ(runtime->app().history.undo.size(), 1u);
}

TEST_F(MainWindow, dialogLayerTakesEveryClickScrollAndKeyBeneathIt) {
    load_plan();
    QLineEdit* name = view->plan_name_field();
    const QPoint over_name = name->mapTo(window, name->rect().center());
    EXPECT_EQ(window->childAt(over_name), name);

    open("broken.json");
    ASSERT_EQ(runtime->app().dialog.modal, app::Modal::Notice);

    gui::ModalLayer* layer = view->modal_layer();
    ASSERT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->geometry(), view->rect());
    QWidget* hit = window->childAt(over_name);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == layer || layer->isAncestorOf(hit)) << "the layer must be what the pointer hits";

    // A click and a scroll on the dimmed area change nothing.
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, over_name));
    QWheelEvent wheel(QPointF(hit->mapFrom(window, over_name)), QPointF(window->mapToGlobal(over_name)), {},
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(hit, &wheel);
    settle();
    EXPECT_EQ(runtime->app().dialog.modal, app::Modal::Notice);
    EXPECT_FALSE(name->hasFocus());

    // Keys typed meanwhile do not reach the covered field, nor open a menu.
    QTest::keyClicks(name, "zz");
    settle();
    EXPECT_EQ(runtime->app().plan.current->m_name, "Spring");
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::NoModifier}, std::pair{Qt::Key_F, Qt::AltModifier}}) {
        QTest::keyClick(window, key, modifiers);
        settle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened under the dialog";
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // The notice's own Close button still works.
    QPushButton* close = layer->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    close->click();
    settle();
    EXPECT_FALSE(runtime->app().dialog.modal);
    EXPECT_FALSE(layer->isVisible());
    QTest::keyClicks(name, "!");
    settle();
    EXPECT_EQ(runtime->app().plan.current->m_name, "Spring!") << "the field stays shut after the dialog";
    QTest::keyClick(window, Qt::Key_F10);
    settle();
    EXPECT_NE(QApplication::activePopupWidget(), nullptr) << "F10 opens the first menu once the dialog is closed";
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Whether `shot` shows `before` at a quarter of its brightness in the strip
// left of `dialog`, as black at 75 % over it gives.
testing::AssertionResult dimmed_left_of(const QImage& before, const QImage& shot, const QWidget* dialog,
                                        const QWidget* window) {
    const int strip = dialog->mapTo(window, QPoint(0, 0)).x();
    if (strip < 10) return testing::AssertionFailure() << "no room left of the dialog";
    for (int y = 0; y < std::min(before.height(), shot.height()); y += 3)
        for (int x = 0; x < strip; x += 3) {
            const QColor was = before.pixelColor(x, y);
            const QColor is = shot.pixelColor(x, y);
            for (const auto& [from, to] :
                 {std::pair{was.red(), is.red()}, {was.green(), is.green()}, {was.blue(), is.blue()}})
                if (std::abs(from * 64 / 255 - to) > 2)
                    return testing::AssertionFailure() << "at " << x << "," << y << ": " << from << " became " << to;
        }
    return testing::AssertionSuccess();
}

TEST_F(MainWindow, theDialogLayerShowsTheContentDimmedAlsoAfterTheWindowChangesSize) {
    load_plan();
    settle();
    const QImage before = window->grab().toImage();
    open("broken.json");
    settle();
    QWidget* dialog = view->modal_layer()->dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dimmed_left_of(before, window->grab().toImage(), dialog, window));

    // The content left of the dialog keeps its place when the window widens.
    window->resize(window->width() + 60, window->height());
    settle();
    EXPECT_TRUE(dimmed_left_of(before, window->grab().toImage(), dialog, window));
}

TEST_F(MainWindow, aNoticeWrapsALongPathAndShowsAllOfIt) {
    const std::string long_name(40, 'n');
    const std::string path = dir.file("a-folder-with-a-rather-long-name/" + long_name + "/another_folder_name/" +
                                      long_name + "/plan-file-name-that-goes-on.json");
    next_open = path;
    runtime->handle(msg::OpenPlan{});
    ASSERT_EQ(runtime->app().dialog.modal, app::Modal::Notice);
    settle();
    auto* text = view->modal_layer()->findChild<gui::WrappedText*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().contains(QString::fromStdString(path)));
    const QWidget* frame = view->modal_layer()->dialog();
    EXPECT_LE(text->mapTo(frame, QPoint(text->width(), 0)).x(), frame->width());
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the last line is cut";
    EXPECT_GT(text->height(), 2 * text->fontMetrics().height()) << "the path did not wrap";
}

// At the default size and at the smallest the rows fit beside each other's
// fields, without scrolling sideways.
TEST_F(MainWindow, tableRowsKeepTheirFieldsApartAtEveryWindowSize) {
    model::Plan plan = sample_plan();
    plan.m_workouts[0].edit().m_activities[0].m_distance = 2000;  // the widest kind of row
    ASSERT_TRUE(io::save_plan_to_json(dir.file("distance.json"), plan));
    open("distance.json");
    settle();
    gui::plan_table::PlanTableView* table = view->plan_table();
    const auto expect_rows_whole = [&](const char* size) {
        int rows = 0;
        for (int row = 0; row < table->rows().size(); ++row) {
            const QWidget* widget = table->row_widget(row);
            if (!widget) continue;
            ++rows;
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << size << ": row " << row << " squeezed";
        }
        EXPECT_EQ(rows, table->rows().size()) << size;
    };
    expect_rows_whole("1280x800");
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << "a scroll bar at the default size";

    window->resize(window->minimumSize());
    settle();
    ASSERT_EQ(window->size(), QSize(900, 600));
    expect_rows_whole("900x600");
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << "every field of a row in reach at the smallest size";
}

// A newcomer's first look, in the smallest window: the sample plan's first
// four workouts whole, each from its title to its last activity.
TEST_F(MainWindow, theSmallestWindowShowsTheSampleFourWorkoutsWhole) {
    next_open = support::source_path("examples/marathon-16-weeks.json").string();
    runtime->handle(msg::OpenPlan{});
    window->resize(window->minimumSize());
    settle();
    gui::plan_table::PlanTableView* table = view->plan_table();
    const int bottom = table->viewport()->height();
    int whole = 0;
    bool shown_whole = false;  // the workout being walked, so far
    for (int row = 0; row < table->rows().size(); ++row) {
        const app::TableRowKind kind = table->rows().row_at(row).kind;
        const QRect place = table->visualRect(table->rows().index(row));
        if (kind == app::TableRowKind::Workout) {
            whole += shown_whole ? 1 : 0;
            shown_whole = place.top() >= 0 && place.bottom() < bottom;
        } else if (kind == app::TableRowKind::Activity) {
            shown_whole = shown_whole && place.bottom() < bottom;
        }
    }
    whole += shown_whole ? 1 : 0;
    EXPECT_GE(whole, 4);
}

TEST_F(MainWindow, iconsDrawnWhileADialogWasOpenLookNormalAfterItCloses) {
    load_plan();
    runtime->handle(msg::OpenNewWorkoutDialog{});
    runtime->handle(msg::AddWorkoutToPlan{});  // the dialog stays open; a new row is drawn beneath it
    runtime->handle(msg::CloseModal{});
    settle();
    const QColor text = gui::theme_colors(app::ThemeMode::Light).text;
    std::vector<gui::plan_table::WorkoutRow*> rows;
    for (QWidget* widget : view->plan_table()->findChildren<QWidget*>())
        if (auto* row = dynamic_cast<gui::plan_table::WorkoutRow*>(widget)) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    for (auto* row : rows) {
        EXPECT_EQ(ink_of(row->delete_button()->icon()).rgb(), text.rgb());
        EXPECT_EQ(ink_of(row->date_button()->icon()).rgb(), text.rgb());
    }
}

TEST_F(MainWindow, theKeyboardEntersADialogAndReturnsWhereItWas) {
    load_plan();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit* name = view->plan_name_field();
    name->setFocus();
    runtime->handle(msg::OpenNewWorkoutDialog{});
    settle();
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(view->modal_layer()->isAncestorOf(first));

    // Tab and Shift+Tab go round the dialog's fields and never leave it.
    std::vector<QWidget*> forward{first};
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        if (QApplication::focusWidget() == first) break;
        forward.push_back(QApplication::focusWidget());
    }
    ASSERT_EQ(QApplication::focusWidget(), first) << "Tab did not come round";
    std::vector<QWidget*> backward;
    for (std::size_t i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        settle();
        backward.push_back(QApplication::focusWidget());
    }
    std::vector<QWidget*> expected_backward(forward.rbegin(), forward.rend() - 1);
    expected_backward.push_back(first);
    EXPECT_EQ(backward, expected_backward);
    for (QWidget* field : forward) EXPECT_TRUE(view->modal_layer()->isAncestorOf(field));
    const auto boxes = view->modal_layer()->findChildren<QSpinBox*>();
    for (QSpinBox* box : boxes)
        EXPECT_EQ(std::count(forward.begin(), forward.end(), box), 1) << "every number box is one stop";

    runtime->handle(msg::CloseModal{});
    settle();
    EXPECT_EQ(QApplication::focusWidget(), name);
}

// Each dialog starts where its work starts: the calendar on the selected day,
// About on Close, the filter on its first check box.
TEST_F(MainWindow, eachDialogOpensWithTheKeyboardOnItsFirstUsefulControl) {
    load_plan();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    struct Case {
        app::Message open;
        std::function<bool(QWidget*)> is_start;
        const char* start;
    };
    const Case cases[] = {
        {msg::OpenCalendarDialog{},
         [](QWidget* focused) {
             auto* day = dynamic_cast<gui::CalendarDayCell*>(focused);
             return day && day->day() && day->day()->shade == app::DayShade::Selected;
         },
         "the selected day"},
        {msg::OpenAboutDialog{},
         [](QWidget* focused) {
             auto* button = qobject_cast<QPushButton*>(focused);
             return button && button->text() == "Close";
         },
         "Close"},
        {msg::OpenFilterDialog{}, [](QWidget* focused) { return qobject_cast<QCheckBox*>(focused) != nullptr; },
         "a check box"},
    };
    for (const Case& c : cases) {
        runtime->handle(c.open);
        settle();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << c.start;
        EXPECT_TRUE(view->modal_layer()->isAncestorOf(focused) && c.is_start(focused))
            << c.start << ", not a " << focused->metaObject()->className();
        runtime->handle(msg::CloseModal{});
        settle();
    }
}

TEST_F(MainWindow, fixActivityTimesShowsItsResultUntilClosed) {
    runtime->handle(msg::FixActivityTimes{});
    settle();
    gui::ModalLayer* layer = view->modal_layer();
    ASSERT_TRUE(layer->isVisible());
    QStringList texts;
    for (auto* label : layer->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Fix Activity Times")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("No plan is currently loaded.")) << texts.join(" | ").toStdString();

    QPushButton* close = layer->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    close->click();
    settle();
    EXPECT_FALSE(runtime->app().dialog.modal);
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(MainWindow, closeRequestOfTheMainWindowEndsACleanProgram) {
    bool destroyed = false;
    QObject::connect(window, &QObject::destroyed, [&] { destroyed = true; });
    window->close();  // the window system's close button
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(runtime->window(1), nullptr);
}

}  // namespace
