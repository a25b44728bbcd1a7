#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

#include "gui/dialogs/dialogs.h"
#include "qt_app.h"

namespace {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { testing_gui::qt_app(); }

    template <class M>
    std::vector<M> sent_of() const {
        std::vector<M> found;
        for (const auto& m : sent)
            if (const auto* match = m.get_if<M>()) found.push_back(*match);
        return found;
    }

    static QPushButton* button(QWidget* dialog, const QString& label) {
        for (auto* b : dialog->findChildren<QPushButton*>())
            if (b->text() == label) return b;
        return nullptr;
    }

    static bool shows_text(QWidget* dialog, const QString& text) {
        for (auto* label : dialog->findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(dialog)) return true;
        return false;
    }

    // Every control a keyboard user can reach has a name a screen reader
    // can say: its own or its label's.
    static void expect_named_controls(QWidget* dialog) {
        for (auto* widget : dialog->findChildren<QWidget*>()) {
            // Buttons say their text; a scroll area only holds the controls.
            if (!(widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QPushButton*>(widget) ||
                qobject_cast<QScrollArea*>(widget))
                continue;
            if (!widget->accessibleName().isEmpty()) continue;
            bool has_label = false;
            for (auto* label : dialog->findChildren<QLabel*>()) has_label |= label->buddy() == widget;
            // A spin box's inner line edit is named through the spin box.
            has_label |= qobject_cast<QSpinBox*>(widget->parentWidget()) != nullptr;
            EXPECT_TRUE(has_label) << widget->metaObject()->className();
        }
    }

    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> sent;
    gui::Dispatch dispatch = [this](app::Message m) { sent.push_back(std::move(m)); };
};

TEST_F(DialogTest, settingsShowTheDraftsAndSendWholeRuleRecords) {
    app.settings.active.days_in_block = 9;
    app.settings.active.m_validation.m_short_repeated_run_cap = {true, 500, 5000};
    app.update(msg::OpenSettingsDialog{});
    gui::DialogView view = gui::settings_dialog(app, dispatch);
    expect_named_controls(view.widget);

    auto* days = view.widget->findChild<QLineEdit*>();
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->text(), "9");
    EXPECT_TRUE(shows_text(view.widget, "Current saved value: 9 day(s)"));
    const auto boxes = view.widget->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 12);
    for (auto* box : boxes) EXPECT_TRUE(box->isChecked());
    const auto numbers = view.widget->findChildren<QSpinBox*>();
    ASSERT_EQ(numbers.size(), 11);

    // Typing into the days field.
    days->selectAll();
    QTest::keyClicks(days, "12");
    ASSERT_FALSE(sent_of<msg::SettingsDaysInBlockChanged>().empty());
    EXPECT_EQ(sent_of<msg::SettingsDaysInBlockChanged>().back().text, "12");

    // The rep cap's distance changes; its reps, above what the input
    // accepts, travel along untouched.
    numbers[5]->setValue(400);
    const auto cap = sent_of<msg::SettingsShortRepeatedRunCapChanged>();
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_EQ(cap[0].value, (model::ShortRepeatedRunCapConfig{true, 400, 5000}));

    boxes[0]->click();
    ASSERT_EQ(sent_of<msg::SettingsBlockCountPerPeriodChanged>().size(), 1u);
    EXPECT_EQ(sent_of<msg::SettingsBlockCountPerPeriodChanged>()[0].value,
              (model::BlockCountPerPeriodConfig{false, 4, 12}));
    boxes[11]->click();
    ASSERT_EQ(sent_of<msg::SettingsCompletedActivityTimeConsistencyToggled>().size(), 1u);
    EXPECT_FALSE(sent_of<msg::SettingsCompletedActivityTimeConsistencyToggled>()[0].enabled);

    // A state change shows without sending anything back.
    const std::size_t before = sent.size();
    app.update(msg::SettingsBlockCountPerPeriodChanged{{false, 6, 12}});
    app.update(msg::SettingsDaysInBlockChanged{"x"});
    app.update(msg::SaveSettings{});
    view.render(app);
    EXPECT_EQ(sent.size(), before);
    EXPECT_FALSE(boxes[0]->isChecked());
    EXPECT_EQ(numbers[0]->value(), 6);
    EXPECT_TRUE(shows_text(view.widget, "Days in block must be a whole number between 1 and 14."));
}

TEST_F(DialogTest, importListsWorkoutsAndEnablesImportOnceOneIsTicked) {
    model::Plan other;
    for (int i = 0; i < 3; ++i) other.m_workouts.emplace_back(model::Workout{});
    app.import_workout.plan = other;
    gui::DialogView view = gui::import_workout_dialog(app, dispatch);
    expect_named_controls(view.widget);

    auto* list = view.widget->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "2: Run / Easy / No date");
    QPushButton* import = button(view.widget, "Import");
    ASSERT_NE(import, nullptr);
    EXPECT_FALSE(import->isEnabled());

    list->item(2)->setCheckState(Qt::Checked);
    ASSERT_EQ(sent_of<msg::ImportWorkoutToggled>().size(), 1u);
    EXPECT_EQ(sent_of<msg::ImportWorkoutToggled>()[0].workout, 2u);
    EXPECT_TRUE(sent_of<msg::ImportWorkoutToggled>()[0].selected);

    app.update(msg::ImportSelectAll{});
    view.render(app);
    EXPECT_TRUE(import->isEnabled());
    for (int row = 0; row < 3; ++row) EXPECT_EQ(list->item(row)->checkState(), Qt::Checked);
    EXPECT_EQ(sent_of<msg::ImportWorkoutToggled>().size(), 1u);

    auto numbers = view.widget->findChildren<QSpinBox*>();
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(numbers[0]->minimum(), 1);
    EXPECT_EQ(numbers[0]->maximum(), 100);
    numbers[1]->setValue(4);
    ASSERT_EQ(sent_of<msg::ImportWorkoutBlockChanged>().size(), 1u);
    EXPECT_EQ(sent_of<msg::ImportWorkoutBlockChanged>()[0].value, 4u);
}

TEST_F(DialogTest, importShowsWhyThereIsNothingToPick) {
    app.import_workout.error = "Failed to load plan from x.json: file is empty";
    gui::DialogView failed = gui::import_workout_dialog(app, dispatch);
    EXPECT_TRUE(shows_text(failed.widget, "Failed to load plan from x.json: file is empty"));
    EXPECT_EQ(button(failed.widget, "Import"), nullptr);
    EXPECT_EQ(failed.widget->findChild<QListWidget*>(), nullptr);

    app.import_workout = {};
    EXPECT_TRUE(shows_text(gui::import_workout_dialog(app, dispatch).widget, "No plan file selected."));
    app.import_workout.plan = model::Plan{};
    gui::DialogView empty = gui::import_workout_dialog(app, dispatch);
    EXPECT_TRUE(shows_text(empty.widget, "Selected plan has no workouts."));
    EXPECT_EQ(button(empty.widget, "Import"), nullptr);
}

// A rule's words wrap only where its line has no room for them, in the
// program's own text size.
TEST_F(DialogTest, settingsRulesWrapOnlyWhereTheyMust) {
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPixelSize(16);
    QApplication::setFont(font);
    app.update(msg::OpenSettingsDialog{});
    gui::DialogView view = gui::settings_dialog(app, dispatch);
    view.widget->resize(1240, 760);
    view.widget->show();
    QApplication::processEvents();
    for (auto* box : view.widget->findChildren<QCheckBox*>()) {
        QWidget* row = box->parentWidget();
        const auto phrases = row->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        if (phrases.size() != 1) continue;  // rules with numbers share their line with them
        QLabel* phrase = phrases.front();
        EXPECT_LT(phrase->height(), 2 * phrase->fontMetrics().height()) << phrase->text().toStdString();
    }
    QApplication::setFont(before);
}

TEST_F(DialogTest, aboutShowsNameVersionAndIcon) {
    gui::DialogView view = gui::about_dialog(app, dispatch);
    EXPECT_TRUE(shows_text(view.widget, "About Pacewright"));
    EXPECT_TRUE(shows_text(view.widget, "Pacewright"));
    EXPECT_TRUE(shows_text(view.widget, "Version 0.5.0"));
    EXPECT_TRUE(shows_text(view.widget, "Early alpha: expect bugs"));
    bool icon = false;
    for (auto* label : view.widget->findChildren<QLabel*>())
        icon |= !label->pixmap().isNull() && label->pixmap().width() == 64;
    EXPECT_TRUE(icon);
    button(view.widget, "Close")->click();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].holds<msg::CloseModal>());
}

}  // namespace
