/*
 * Takes the dialogs for placing workouts and for editing competitions through their states: no
 * plan, an empty plan, nothing chosen, a choice made, input refused. A dialog shows the
 * application state as it was at its last render, so each change is followed by a render before
 * anything is checked. The tests change the state by loading plans and by sending messages of
 * their own, and once by applying what the dialog itself dispatched. One dialog object is usually
 * kept over several states, which also tests that its parts appear and vanish correctly.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "gui/dialogs/dialogs.h"
#include "qt_app.h"

namespace {

util::Date day(int y, unsigned m, unsigned d) { return util::make_date(y, m, d); }

class PlanDialogs : public ::testing::Test {
protected:
    // The fixture's members are no widgets, so it is early enough to create the Qt application
    // here, before a test builds its first dialog.
    void SetUp() override { testing_gui::qt_app(); }

    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> sent;
    gui::Dispatch dispatch = [this](app::Message m) { sent.push_back(std::move(m)); };

    void load(model::Plan plan) { app.set_loaded_plan(std::move(plan), std::nullopt); }

    // Parts that don't apply may still exist as hidden widgets, so finding a label is not enough.
    // Visibility is asked relative to the dialog because most tests here don't show it.
    static QStringList visible_texts(QWidget* dialog) {
        QStringList found;
        for (auto* label : dialog->findChildren<QLabel*>())
            if (label->isVisibleTo(dialog)) found << label->text();
        return found;
    }
    // Takes the first button with this text, hidden or not, and gives null if there is none.
    // shown() counts null as not shown, so a check that a button is absent holds whether it is
    // hidden or was never made.
    static QPushButton* button(QWidget* dialog, const QString& text) {
        for (auto* b : dialog->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    static bool shown(QWidget* dialog, QWidget* widget) { return widget && widget->isVisibleTo(dialog); }
};

// The values come back in the tests: block 3 and 12 April prefill the duplicate form, and Relay is
// competition 1, counted from zero.
model::Plan sample_plan() {
    model::Plan plan;
    plan.m_start = day(2025, 3, 3);
    plan.m_end = day(2025, 6, 1);
    model::Workout run;
    run.m_planned_date = day(2025, 4, 12);
    run.m_block_number = 3;
    plan.m_workouts.emplace_back(run);
    plan.m_competitions = {{"Spring 10K", day(2025, 4, 12), model::CompetitionImportance::High, {}},
                           {"Relay", day(2025, 4, 20), model::CompetitionImportance::Low, {}}};
    return plan;
}

TEST_F(PlanDialogs, placementDialogsWaitForAWorkoutBeforeOfferingTheirButton) {
    gui::DialogView view = gui::move_workout_dialog(app, dispatch);
    EXPECT_TRUE(visible_texts(view.widget).contains("No plan open"));
    EXPECT_FALSE(shown(view.widget, button(view.widget, "Move")));

    load(model::Plan{});
    // The dialog built without a plan is reused, so the message has to change in place.
    view.render(app);
    EXPECT_TRUE(visible_texts(view.widget).contains("No workouts in current plan."));

    load(sample_plan());
    view = gui::duplicate_workout_dialog(app, dispatch);
    auto* list = view.widget->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->placeholderText(), "Select workout");
    EXPECT_FALSE(shown(view.widget, button(view.widget, "Duplicate")));
    EXPECT_FALSE(visible_texts(view.widget).contains("Copy"));

    // Raises the signal a user's choice would raise; setting the index from code does not emit
    // activated(). The list is still without a choice until the message is applied and rendered.
    list->activated(0);
    ASSERT_EQ(sent.size(), 1u);
    app.update(sent[0]);
    view.render(app);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(visible_texts(view.widget).contains("Copy"));
    EXPECT_TRUE(shown(view.widget, button(view.widget, "Duplicate")));
    // The copy starts with the date of the chosen workout, shown on the date button.
    EXPECT_TRUE(shown(view.widget, button(view.widget, "2025-04-12")));
    // findChildren() returns the boxes in the order they were added to their parents, so the
    // indexes below depend on how the form is built. The second one holds the block number.
    const auto spins = view.widget->findChildren<QSpinBox*>();
    ASSERT_EQ(spins.size(), 2u);
    EXPECT_EQ(spins[1]->value(), 3);
    EXPECT_EQ(spins[0]->maximum(), 100);
    EXPECT_EQ(spins[0]->minimum(), 1);

    // Unlike activated(), the spin box's signal for a new value is also emitted when code sets it,
    // so this alone sends the message.
    spins[1]->setValue(7);
    EXPECT_EQ(sent.back().get_if<msg::DuplicateWorkoutBlockChanged>()->value, 7u);
    button(view.widget, "Clear Date")->click();
    EXPECT_TRUE(sent.back().holds<msg::ClearDuplicateWorkoutDate>());
}

TEST_F(PlanDialogs, competitionsFormSwitchesBetweenAddAndEdit) {
    load(sample_plan());
    app.update(msg::OpenCompetitionsDialog{});
    gui::DialogView view = gui::competitions_dialog(app, dispatch);
    EXPECT_TRUE(visible_texts(view.widget).contains("Add Competition"));
    EXPECT_TRUE(visible_texts(view.widget).contains("Spring 10K"));
    EXPECT_FALSE(shown(view.widget, button(view.widget, "Save")));
    EXPECT_FALSE(shown(view.widget, button(view.widget, "Cancel Edit")));

    // Opens Relay for editing, then tries to add a discipline with "5k", which is no whole number.
    // The error is looked for only after the attempt to add.
    app.update(msg::EditCompetition{1});
    app.update(msg::NewCompetitionDisciplineDistanceChanged{"5k"});
    app.update(msg::AddCompetitionDiscipline{});
    view.render(app);
    const QStringList texts = visible_texts(view.widget);
    EXPECT_TRUE(texts.contains("Edit Competition"));
    EXPECT_TRUE(texts.contains("Distance must be a whole number of meters."));
    EXPECT_TRUE(shown(view.widget, button(view.widget, "Save")));
    EXPECT_FALSE(shown(view.widget, button(view.widget, "Add")));
    // The fields are told apart by their placeholder, since the form has several line edits.
    QLineEdit* name = nullptr;
    for (auto* edit : view.widget->findChildren<QLineEdit*>())
        if (edit->placeholderText() == "Competition Name") name = edit;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Relay");

    // The same form accepts the discipline once the text is a plain number; no reopening is
    // needed.
    app.update(msg::NewCompetitionDisciplineDistanceChanged{"5000"});
    app.update(msg::AddCompetitionDiscipline{});
    view.render(app);
    EXPECT_TRUE(visible_texts(view.widget).contains("1. Run 5000 m"));
    button(view.widget, "Remove")->click();
    // The list counts from 1 for the reader, the message from 0: "1. Run 5000 m" is row 0.
    EXPECT_EQ(sent.back().get_if<msg::RemoveCompetitionDiscipline>()->row, 0u);

    // The plan can go away while a competition is being edited; the open dialog must then fall
    // back to its hint.
    app.close_plan();
    view.render(app);
    EXPECT_TRUE(visible_texts(view.widget).contains("No plan open"));
}

// A refused Add lands the keyboard on the field at fault, which carries the
// error for screen readers; fixing it clears the description.
TEST_F(PlanDialogs, competitionsErrorMovesTheFocusToTheFieldAtFault) {
    load(sample_plan());
    app.update(msg::OpenCompetitionsDialog{});
    gui::DialogView view = gui::competitions_dialog(app, dispatch);
    view.widget->show();
    // QApplication::focusWidget() is null unless a window of the application is active, so the
    // focus checks depend on this.
    view.widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.widget));
    QLineEdit* date = nullptr;
    QLineEdit* distance = nullptr;
    for (auto* edit : view.widget->findChildren<QLineEdit*>()) {
        if (edit->placeholderText() == "2026-07-01") date = edit;
        if (edit->accessibleName() == "New discipline distance in meters") distance = edit;
    }
    ASSERT_NE(date, nullptr);
    ASSERT_NE(distance, nullptr);

    // After refuse() and a render, at_fault must have the focus and the error as its description,
    // while other must have none.
    struct Case {
        std::function<void()> refuse;
        QLineEdit* at_fault;
        QLineEdit* other;
        const char* error;
    };
    // Order matters, as both cases run on one dialog. The date is well formed but February has no
    // 30th; the distance is a whole number but zero. The second case also proves that the focus
    // moves on from the date field and that the date's error is gone.
    const Case cases[] = {
        {[&] {
             app.update(msg::NewCompetitionDateChanged{"2026-02-30"});
             app.update(msg::AddCompetition{});
         },
         date, distance, "Enter a real date as YYYY-MM-DD."},
        {[&] {
             app.update(msg::NewCompetitionDisciplineDistanceChanged{"0"});
             app.update(msg::AddCompetitionDiscipline{});
         },
         distance, date, "Distance must be greater than zero."},
    };
    for (const Case& c : cases) {
        c.refuse();
        view.render(app);
        EXPECT_EQ(QApplication::focusWidget(), c.at_fault) << c.error;
        EXPECT_EQ(c.at_fault->accessibleDescription(), c.error);
        EXPECT_TRUE(c.other->accessibleDescription().isEmpty()) << c.error;
    }
    app.update(msg::NewCompetitionDisciplineDistanceChanged{"5000"});
    app.update(msg::AddCompetitionDiscipline{});
    view.render(app);
    EXPECT_TRUE(distance->accessibleDescription().isEmpty());
}

}  // namespace
