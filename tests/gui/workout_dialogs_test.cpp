/*
 * Tests the dialogs for adding and for editing a workout, using real widgets on an app that has no
 * platform dialogs. Input travels one way, from widget to dispatched message, and the tests record
 * or drop those messages instead of applying them. State travels the other way: app.update changes
 * it and view.render carries it into the existing widgets. Pointers to widgets are therefore
 * fetched once and used again after a render.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "gui/dialogs/dialogs.h"
#include "qt_app.h"

namespace {

class NewWorkoutDialog : public ::testing::Test {
protected:
    // The application object has to exist before any test body builds a widget.
    void SetUp() override { testing_gui::qt_app(); }

    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> sent;
    gui::Dispatch dispatch = [this](app::Message m) { sent.push_back(std::move(m)); };

    // Gives the first field with this placeholder, or null.
    static QLineEdit* field(QWidget* dialog, const QString& placeholder) {
        for (auto* edit : dialog->findChildren<QLineEdit*>())
            if (edit->placeholderText() == placeholder) return edit;
        return nullptr;
    }
};

TEST_F(NewWorkoutDialog, tableListsActivitiesAndRemoveSendsTheActivity) {
    gui::DialogView view = gui::new_workout_dialog(app, dispatch);
    auto* table = view.widget->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    // isHidden reads the table's own state. The dialog is never shown in this test, so isVisible
    // would stay false even after the table is revealed.
    EXPECT_TRUE(table->isHidden());

    app.update(msg::NewActivityNotesChanged{"strides"});
    app.update(msg::AddNewActivity{});
    // A second activity lets the removal below tell row 1 from row 0.
    app.update(msg::AddNewActivity{});
    view.render(app);
    EXPECT_FALSE(table->isHidden());
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 4)->text(), "10000m");
    EXPECT_EQ(table->item(0, 5)->text(), "60:00");
    EXPECT_EQ(table->item(0, 6)->text(), "05:00");
    EXPECT_EQ(table->item(0, 7)->text(), "strides");
    EXPECT_TRUE(table->item(1, 4)->textAlignment() & Qt::AlignRight);

    // The last column holds a button placed as a cell widget, so it is reached with cellWidget,
    // not item.
    qobject_cast<QPushButton*>(table->cellWidget(1, 8))->click();
    ASSERT_EQ(sent.size(), 1u);
    // The activity is still in the app's list, because the message was recorded and not applied.
    EXPECT_EQ(sent[0].get_if<msg::RemoveNewActivity>()->activity, app.workout_dialogs.new_workout.activities[1]);
}

TEST_F(NewWorkoutDialog, typingSendsTextAndPaceHidesForOtherSports) {
    gui::DialogView view = gui::new_workout_dialog(app, dispatch);
    QLineEdit* distance = field(view.widget, "Distance (meters)");
    QLineEdit* pace = field(view.widget, "min/km");
    ASSERT_TRUE(distance && pace);
    EXPECT_EQ(distance->text(), "10000");
    // Selects the 10000 already there so that the typed digit replaces it; otherwise the 8 would
    // be added to it.
    distance->selectAll();
    QTest::keyClicks(distance, "8");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().get_if<msg::NewDistanceChanged>()->text, "8");

    // Visibility is asked relative to the dialog, which is itself not on screen.
    EXPECT_TRUE(pace->isVisibleTo(view.widget));
    app.update(msg::NewWorkoutTypeChanged{model::WorkoutType::Bicycle});
    view.render(app);
    EXPECT_FALSE(pace->isVisibleTo(view.widget));
}

TEST_F(NewWorkoutDialog, anErrorStandsBesideItsFieldAndARefusedAddFocusesIt) {
    // An empty plan is open, so that the add further down is refused for the duration and not for
    // want of a plan.
    app.set_loaded_plan(model::Plan{}, std::nullopt);
    gui::DialogView view = gui::new_workout_dialog(app, dispatch);
    view.widget->show();
    QLineEdit* duration = field(view.widget, "Duration [HH]:MM:SS");
    ASSERT_NE(duration, nullptr);
    // Picks error labels by their textRole property and skips hidden ones, since a label may stay
    // in the dialog while it has nothing to say.
    const auto shown_errors = [&] {
        QStringList texts;
        for (auto* label : view.widget->findChildren<QLabel*>())
            if (label->property("textRole") == "error" && label->isVisibleTo(view.widget)) texts << label->text();
        return texts;
    };
    EXPECT_TRUE(shown_errors().isEmpty());

    // Shaped like a clock time, but 99 minutes and 99 seconds are out of range.
    app.update(msg::NewDurationMinutesChanged{"99:99:99"});
    view.render(app);
    EXPECT_EQ(shown_errors(), QStringList{app::kDurationNotClock});
    EXPECT_EQ(duration->accessibleDescription(), app::kDurationNotClock);
    // Typing a bad value shows the error but must not move the keyboard. focusWidget on the dialog
    // names the child that holds the focus within it, so the window need not be active.
    EXPECT_NE(view.widget->focusWidget(), duration);

    // The same error still stands; it is the refused add that makes the next render move the
    // focus.
    app.update(msg::AddWorkoutToPlan{});
    view.render(app);
    EXPECT_EQ(view.widget->focusWidget(), duration);

    app.update(msg::NewDurationMinutesChanged{"1:30:00"});
    view.render(app);
    EXPECT_TRUE(shown_errors().isEmpty());
    // The description has to go with the label, or a screen reader would still announce an error
    // that is no longer shown.
    EXPECT_EQ(duration->accessibleDescription(), "");
}

TEST_F(NewWorkoutDialog, aDatedWorkoutOffersItsSessionAndClearDateSendsTheClear) {
    gui::DialogView view = gui::new_workout_dialog(app, dispatch);
    QPushButton* date = nullptr;
    // Found by its first text and kept as a pointer, because the text turns into the date once one
    // is set.
    for (auto* button : view.widget->findChildren<QPushButton*>())
        if (button->text() == "Select Date") date = button;
    ASSERT_NE(date, nullptr);
    QComboBox* session = nullptr;
    for (auto* box : view.widget->findChildren<QComboBox*>())
        if (box->accessibleName() == "Session") session = box;
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->isHidden());

    app.update(msg::SubmitNewWorkoutDate{util::make_date(2025, 3, 18)});
    view.render(app);
    EXPECT_EQ(date->text(), "2025-03-18");
    EXPECT_FALSE(session->isHidden());
    // Emits the signal that a user's pick would cause, without opening the list. Entry 1 stands
    // for the morning session.
    session->activated(1);
    EXPECT_EQ(sent.back().get_if<msg::NewWorkoutSessionSlotChanged>()->value, model::SessionSlot::Am);
    for (auto* button : view.widget->findChildren<QPushButton*>())
        if (button->text() == "Clear Date") button->click();
    EXPECT_TRUE(sent.back().holds<msg::ClearNewWorkoutDate>());
}

// Covers both empty states in turn, first without a plan and then with a plan that has no
// workouts. One view serves both, so the second text must come from render.
TEST(EditWorkoutDialog, showsWhyThereIsNothingToEdit) {
    testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    const gui::Dispatch ignore = [](app::Message) {};
    gui::DialogView view = gui::edit_workout_dialog(app, ignore);
    const auto texts = [&] {
        QStringList found;
        for (auto* label : view.widget->findChildren<QLabel*>()) found << label->text();
        return found;
    };
    EXPECT_TRUE(texts().contains("No plan open"));

    model::Plan plan;
    app.set_loaded_plan(plan, std::nullopt);
    view.render(app);
    EXPECT_TRUE(texts().contains("No workouts in current plan."));
}

}  // namespace

namespace {

TEST(EditWorkoutDialog, theWorkoutListOfALargePlanIsSearchedByTyping) {
    testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    model::Plan plan;
    // The workouts are all alike, so the number in front is what tells their entries apart.
    for (int i = 0; i < 2000; ++i) plan.m_workouts.emplace_back(model::Workout{});
    app.set_loaded_plan(plan, std::nullopt);
    std::vector<app::Message> sent;
    gui::DialogView view = gui::edit_workout_dialog(app, [&](app::Message m) { sent.push_back(std::move(m)); });
    view.widget->resize(1000, 700);
    view.widget->show();
    auto* list = view.widget->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2000);
    // Limits the rows of the open list, not its entries: all 2000 remain in it.
    EXPECT_LE(list->maxVisibleItems(), 20);
    ASSERT_TRUE(list->isEditable());
    list->lineEdit()->setFocus();
    // Entries are numbered from 1, and the colon closes the number, so this names a single entry.
    QTest::keyClicks(list->lineEdit(), "1999:");
    QCompleter* completer = list->completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_EQ(completer->completionCount(), 1);
    // Down moves to the sole match in the popup and Return picks it.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    ASSERT_FALSE(sent.empty());
    // The message carries the entry's full text, not its index.
    EXPECT_EQ(sent.back().get_if<msg::EditWorkoutSelectionChanged>()->text, "1999: Run / Easy / No date");
}

// Counts the Enter presses that reach the dialog, where they would save it.
class EnterCounter final : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        // The type is checked before the cast, because the filter sees every kind of event and
        // only key events may be read as QKeyEvent.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) ++count;
        // False lets the event go on, so counting does not change what the dialog does with it.
        return false;
    }
};

TEST(EditWorkoutDialog, enterInTheWorkoutListChoosesWhatTheTextNamesAndGoesNoFurther) {
    testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    model::Plan plan;
    for (int i = 0; i < 3; ++i) plan.m_workouts.emplace_back(model::Workout{});
    app.set_loaded_plan(plan, std::nullopt);
    // Index 0 is the first workout, which makes its entry the current one.
    app.update(msg::EditWorkout{0});
    std::vector<app::Message> sent;
    gui::DialogView view = gui::edit_workout_dialog(app, [&](app::Message m) { sent.push_back(std::move(m)); });
    view.widget->show();
    EnterCounter reaching_dialog;
    // A key press that a child does not accept is passed on to its parent, so an Enter ignored by
    // the list would turn up here.
    view.widget->installEventFilter(&reaching_dialog);
    auto* list = view.widget->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    const QString first = list->itemText(0);
    ASSERT_EQ(list->currentText(), first);

    const auto type_and_enter = [&](const char* text) {
        list->lineEdit()->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), text);
        // With the popup closed, Return goes to the line edit, so the choice rests on the typed
        // text and not on a highlighted row.
        list->completer()->popup()->hide();
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    };
    type_and_enter("zz");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(list->currentText(), first) << "text naming no workout is put back";

    type_and_enter("3:");
    // Exactly one message, so the key strokes themselves send nothing and only Enter chooses.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.back().get_if<msg::EditWorkoutSelectionChanged>()->text, "3: Run / Easy / No date");
    // Covers both Enter presses, the one that matched nothing as well as the one that chose.
    EXPECT_EQ(reaching_dialog.count, 0);
}

}  // namespace

namespace {

// A heart rate that does not read keeps the dialog open with the keyboard on
// its field, which carries the error for screen readers.
TEST(EditWorkoutDialog, aRefusedHeartRateTakesTheFocus) {
    testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    model::Plan plan;
    model::Workout run;
    run.m_goal = model::WorkoutGoal::Endurance;
    run.m_activities.emplace_back();
    plan.m_workouts.emplace_back(run);
    app.set_loaded_plan(plan, std::nullopt);
    app.update(msg::EditWorkout{0});
    gui::DialogView view = gui::edit_workout_dialog(app, [](app::Message) {});
    view.widget->show();
    view.widget->activateWindow();
    // QApplication::focusWidget, used below, is null while none of the program's windows is
    // active, so the test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.widget));
    QLineEdit* heart_rate = nullptr;
    for (auto* edit : view.widget->findChildren<QLineEdit*>())
        if (edit->placeholderText() == "e.g. 145") heart_rate = edit;
    ASSERT_NE(heart_rate, nullptr);

    // The text is taken as typed; the refusal comes with the confirmation.
    app.update(msg::EditWorkoutAvgHeartRateChanged{"fast"});
    app.update(msg::ConfirmEditWorkout{});
    view.render(app);
    // ASSERT, because the last check dereferences this optional.
    ASSERT_TRUE(app.workout_dialogs.edit.error.has_value());
    EXPECT_EQ(QApplication::focusWidget(), heart_rate);
    EXPECT_EQ(heart_rate->accessibleDescription().toStdString(), *app.workout_dialogs.edit.error);
}

}  // namespace
