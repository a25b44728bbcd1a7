/*
 * Drives the user profile dialog through its real widgets. The app object holds the state,
 * gui::user_dialog builds a view of it, and what the widgets dispatch is collected in a list.
 * Those messages are not fed back, so a test that wants new state calls app.update itself and then
 * view.render to bring the widgets up to date.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "accessibility.h"
#include "gui/dialogs/dialogs.h"
#include "qt_app.h"

namespace {

class UserDialogView : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is made.
        testing_gui::qt_app();
        app.update(msg::OpenUserDialog{});
    }

    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> sent;
    gui::Dispatch dispatch = [this](app::Message m) { sent.push_back(std::move(m)); };

    // Gives the first match, or null when no field carries the text.
    static QLineEdit* field(QWidget* dialog, const QString& accessible_or_placeholder) {
        for (auto* edit : dialog->findChildren<QLineEdit*>())
            if (edit->placeholderText() == accessible_or_placeholder ||
                edit->accessibleName() == accessible_or_placeholder)
                return edit;
        return nullptr;
    }
    static QStringList label_texts(QWidget* dialog) {
        QStringList texts;
        // isVisibleTo asks whether a label would show if the dialog did, so hidden labels are left
        // out even when the dialog was never shown.
        for (auto* label : dialog->findChildren<QLabel*>())
            if (label->isVisibleTo(dialog)) texts << label->text();
        return texts;
    }
};

TEST_F(UserDialogView, opensWithTenEmptyFieldsAndFiveEmptyZoneRows) {
    gui::DialogView view = gui::user_dialog(app, dispatch);
    const auto edits = view.widget->findChildren<QLineEdit*>();
    // Ten single fields plus five zone rows of four make 30.
    ASSERT_EQ(edits.size(), 10 + 5 * 4);
    for (QLineEdit* edit : edits) {
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_FALSE(edit->placeholderText().isEmpty());
    }
    const QStringList texts = label_texts(view.widget);
    for (const char* expected :
         {"User Profile", "Profile", "Physiology", "Personal Bests", "Training Zones (1-5)",
          "Name:", "Lactate 3mmol (mm:ss):", "Marathon (mm:ss):", "Zone", "Max Pace", "Z1", "Z5"})
        EXPECT_TRUE(texts.contains(expected)) << expected;
    EXPECT_TRUE(testing_gui::unnamed_controls(view.widget).isEmpty())
        << testing_gui::unnamed_controls(view.widget).join(", ").toStdString();

    // Heart rates, paces and times line up in one width, the lone marathon
    // field included; only the name takes the whole line.
    view.widget->resize(900, 600);
    // Widths are settled once the layout has run, so the dialog is shown and its events are
    // processed before anything is measured.
    view.widget->show();
    QApplication::processEvents();
    const int width = field(view.widget, "1 km (mm:ss)")->width();
    for (const char* name :
         {"Max heart rate (bpm)", "Lactate 3mmol (mm:ss)", "5 km (mm:ss)", "Half marathon (mm:ss)", "Marathon (mm:ss)"})
        EXPECT_EQ(field(view.widget, name)->width(), width) << name;
    // More than two columns wide, so the name cannot be sitting in an ordinary column.
    EXPECT_GT(field(view.widget, "User Name")->width(), 2 * width);
}

TEST_F(UserDialogView, typingReportsTheTextAndTheZoneRow) {
    gui::DialogView view = gui::user_dialog(app, dispatch);
    QTest::keyClicks(field(view.widget, "User Name"), "Anna");
    // Guards the back() below, which is undefined on an empty vector. Typing may send several
    // messages; the last one must carry the whole text.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().get_if<msg::UserNameChanged>()->text, "Anna");

    QTest::keyClicks(field(view.widget, "Z3 Max Pace"), "4");
    const auto* zone = sent.back().get_if<msg::UserZoneMaxPaceChanged>();
    ASSERT_NE(zone, nullptr);
    // Rows count from zero, so Z3 is row 2.
    EXPECT_EQ(zone->row, 2u);
    EXPECT_EQ(zone->text, "4");
}

TEST_F(UserDialogView, showsTheDraftsAndTheErrorBelowTheZones) {
    gui::DialogView view = gui::user_dialog(app, dispatch);
    EXPECT_FALSE(label_texts(view.widget).contains("Name cannot be empty."));
    app.update(msg::UserPBFullMarathonChanged{"2:50:00"});
    // Row 4 is the fifth zone, read back below as Z5.
    app.update(msg::UserZoneMinHeartRateChanged{4, "170"});
    // No name was entered, so saving is refused and leaves the error for the next render.
    app.update(msg::SaveUser{});
    view.render(app);
    // The field is found by its placeholder 02:50:00, while its text stays 2:50:00 as entered,
    // without a leading zero.
    EXPECT_EQ(field(view.widget, "02:50:00")->text(), "2:50:00");
    EXPECT_EQ(field(view.widget, "Z5 Min HR")->text(), "170");
    EXPECT_TRUE(label_texts(view.widget).contains("Name cannot be empty."));

    QPushButton* load = nullptr;
    for (auto* button : view.widget->findChildren<QPushButton*>())
        if (button->text() == "Load") load = button;
    ASSERT_NE(load, nullptr);
    // click() emits the signal before it returns, so the message can be read on the next line.
    load->click();
    EXPECT_TRUE(sent.back().holds<msg::LoadUserFile>());
}

}  // namespace
