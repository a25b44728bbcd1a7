/*
 * Checks which menu entries and toolbar buttons are enabled, how they are labelled and what they
 * send. Both bars get their state only through render(), from a handful of facts, so no
 * application state is needed here. Triggered commands go through a dispatch function into a
 * recorder, where a test counts them. The tooltip tests send the help event themselves and read
 * the text back from Qt, and the last one also measures where the tip stands.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

#include "gui/kit/app_style.h"
#include "gui/main_window/menubar.h"
#include "gui/main_window/toolbar.h"
#include "gui/kit/tooltips.h"
#include "qt_app.h"

namespace {

using gui::EnablingFacts;

// The function handed out keeps a pointer to this recorder, so the recorder must stay in place and
// outlive the bar. Each test declares it before the bar for that reason.
struct Recorder {
    std::vector<app::Message> sent;
    gui::Dispatch dispatch() {
        return [this](app::Message message) { sent.push_back(std::move(message)); };
    }
};

// Collects labels menu by menu from left to right, so comparing the result also checks the order.
// An entry's text is its label, a tab and its keys; section() keeps what stands before the tab.
QStringList enabled_menu_entries(const gui::menubar::MenuBar& bar) {
    QStringList enabled;
    for (QAction* root : bar.actions())
        for (QAction* action : root->menu()->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled << action->text().section(QLatin1Char('\t'), 0, 0);
    return enabled;
}

TEST(MenuBar, menusHoldTheirEntriesAndSeparatorsInOrder) {
    testing_gui::qt_app();
    Recorder recorder;
    gui::menubar::MenuBar bar(recorder.dispatch());
    QStringList titles;
    std::vector<qsizetype> counts;
    for (QAction* root : bar.actions()) {
        titles << root->text();
        counts.push_back(root->menu()->actions().size());
    }
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"}));
    // The counts include separators, because a QMenu lists them among its actions.
    EXPECT_EQ(counts, (std::vector<qsizetype>{12, 15, 6, 11, 2}));
    // Entries are looked up by their bare label, while their text also carries the keys after a
    // tab, which QMenu draws as a column of its own. An entry without keys has no tab, as Plan
    // Summary shows.
    EXPECT_EQ(bar.entry(QString::fromUtf8("Open Plan…"))->text(), QString::fromUtf8("Open Plan…\tCtrl+O"));
    EXPECT_EQ(bar.entry(QString::fromUtf8("Settings…"))->text(), QString::fromUtf8("Settings…\tCtrl+,"));
    EXPECT_EQ(bar.entry("Plan Summary")->text(), "Plan Summary");
    EXPECT_EQ(bar.entry(QString::fromUtf8("Find…"))->text(), QString::fromUtf8("Find…\tCtrl+F"));
    EXPECT_EQ(bar.entry("Find Previous")->text(), "Find Previous\tShift+F3");
    EXPECT_EQ(bar.entry("Go to Today")->text(), "Go to Today\tCtrl+T");
    EXPECT_EQ(bar.entry(QString::fromUtf8("Progress…"))->text(), QString::fromUtf8("Progress…\tCtrl+P"));
    EXPECT_EQ(bar.entry(QString::fromUtf8("Match Downloaded Runs…"))->text(),
              QString::fromUtf8("Match Downloaded Runs…\tCtrl+M"));
    EXPECT_TRUE(bar.entry("Redo")->shortcut().isEmpty()) << "keys are recognised elsewhere, never by the menu";
}

TEST(MenuBar, menusAreWideEnoughForEveryLabelAndItsKeys) {
    testing_gui::qt_app();
    Recorder recorder;
    gui::menubar::MenuBar bar(recorder.dispatch());
    bar.render(EnablingFacts{.plan_open = true, .undo_available = true, .redo_available = true});
    for (QAction* root : bar.actions()) {
        QMenu* menu = root->menu();
        // popup() returns at once, where exec() would wait for the user. The sizes are read only
        // after the events of showing the menu have been handled.
        menu->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        EXPECT_GE(menu->width(), 240);
        EXPECT_GE(menu->width(), menu->sizeHint().width()) << root->text().toStdString() << " is cut";
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            const QStringList parts = action->text().split(QLatin1Char('\t'));
            // Four spaces stand for the smallest gap wanted between label and keys. An entry
            // without keys is a single part and is measured as it is.
            const int needed = menu->fontMetrics().horizontalAdvance(parts.join("    "));
            EXPECT_GE(menu->actionGeometry(action).width(), needed) << parts.join(" ").toStdString();
        }
        menu->hide();
    }
}

TEST(MenuBar, withoutPlanOnlyThePlanFreeEntriesAreEnabled) {
    testing_gui::qt_app();
    Recorder recorder;
    gui::menubar::MenuBar bar(recorder.dispatch());
    bar.render(EnablingFacts{});
    // The whole list is compared, so an entry that is enabled by mistake fails the test just as a
    // missing one does.
    EXPECT_EQ(enabled_menu_entries(bar),
              (QStringList{"New Plan", QString::fromUtf8("Open Plan…"), "Quit", QString::fromUtf8("User Profile…"),
                           "Download Garmin Activities", "Calculators", QString::fromUtf8("Settings…"), "User Manual",
                           "About Pacewright"}));

    // The same bar is rendered again: entries must be switched both on and off, not just set once.
    // Here the plan is open, yet Undo stays disabled since it has nothing to take back.
    bar.render(EnablingFacts{.plan_open = true, .undo_available = false, .redo_available = true});
    EXPECT_FALSE(bar.entry("Undo")->isEnabled());
    EXPECT_TRUE(bar.entry("Redo")->isEnabled());
    EXPECT_TRUE(bar.entry("Calendar")->isEnabled());
    bar.render(EnablingFacts{.plan_open = false, .undo_available = true, .redo_available = false});
    EXPECT_TRUE(bar.entry("Undo")->isEnabled()) << "undo follows only its own history";
}

TEST(MenuBar, enabledEntriesSendTheirMessagesAndDisabledOnesNone) {
    testing_gui::qt_app();
    Recorder recorder;
    gui::menubar::MenuBar bar(recorder.dispatch());
    bar.render(EnablingFacts{.plan_open = true, .undo_available = false, .redo_available = false});
    bar.entry(QString::fromUtf8("Add Workout…"))->trigger();
    bar.entry("Fix Activity Times")->trigger();
    bar.entry("Undo")->trigger();  // disabled: no message
    // Three triggers but two messages: trigger() does nothing on a disabled action.
    ASSERT_EQ(recorder.sent.size(), 2u);
    EXPECT_TRUE(recorder.sent[0].holds<msg::OpenNewWorkoutDialog>());
    EXPECT_TRUE(recorder.sent[1].holds<msg::FixActivityTimes>());
}

TEST(Toolbar, buttonsFollowTheFactsAndNameTheirKeys) {
    testing_gui::qt_app();
    Recorder recorder;
    gui::toolbar::Toolbar bar(recorder.dispatch());
    bar.render(EnablingFacts{}, app::ThemeMode::Dark);
    QStringList enabled;
    QStringList tips;
    // The groups come in display order, so both lists below follow the bar from left to right.
    for (const auto& group : gui::toolbar::toolbar_groups())
        for (const auto& item : group) {
            QToolButton* button = bar.button(item.command.label);
            ASSERT_NE(button, nullptr);
            if (button->isEnabled()) enabled << item.command.label;
            tips << button->toolTip();
        }
    EXPECT_EQ(enabled, (QStringList{"Open Plan", "Calculators"}));
    // Disabled buttons have their tips too. The keys stand in brackets only for commands that have
    // some.
    EXPECT_EQ(tips, (QStringList{"Open Plan (Ctrl+O)", "Save Plan (Ctrl+S)", "Undo (Ctrl+Z)", "Redo (Shift+Ctrl+Z)",
                                 "Add Workout (Ctrl+N)", "Filter Plan", "Calendar", "Validate Plan",
                                 "Progress (Ctrl+P)", "Export as HTML", "Calculators"}));

    bar.render(EnablingFacts{.plan_open = true, .undo_available = false, .redo_available = false},
               app::ThemeMode::Light);
    bar.button("Add Workout")->click();
    bar.button("Undo")->click();  // disabled: no message
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_TRUE(recorder.sent[0].holds<msg::OpenNewWorkoutDialog>());
}

TEST(Toolbar, disabledButtonStillShowsItsTooltip) {
    testing_gui::qt_app();
    Recorder recorder;
    gui::toolbar::Toolbar bar(recorder.dispatch());
    bar.render(EnablingFacts{}, app::ThemeMode::Light);
    bar.show();
    QToolButton* redo = bar.button("Redo");
    ASSERT_FALSE(redo->isEnabled());
    // Sending the event directly saves hovering and waiting for the delay. Qt keeps mouse events
    // from disabled widgets but still delivers tooltip events to them.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), redo->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(redo, &help);
    EXPECT_EQ(QToolTip::text(), "Redo (Shift+Ctrl+Z)");
    QToolTip::hideText();
}

}  // namespace

namespace {

TEST(Tooltips, appearAfter300MsCentredAboveTheirWidget) {
    testing_gui::qt_app();
    // Style and tooltips are installed on the whole application, which outlives this test. The
    // static makes that happen once per process, even when the test is repeated.
    static const bool installed = (gui::app_style(), gui::install_tooltips(), true);
    (void)installed;
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 300);
    Recorder recorder;
    gui::toolbar::Toolbar bar(recorder.dispatch());
    bar.render(EnablingFacts{}, app::ThemeMode::Light);
    // Leaves room on the screen above the bar, where the tip is expected.
    bar.move(100, 200);
    bar.show();
    QToolButton* calculators = bar.button("Calculators");
    // The pointer is placed near the button's corner, so a tip that followed the pointer would
    // miss the centre checked below.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), calculators->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(calculators, &help);
    EXPECT_EQ(QToolTip::text(), "Calculators");
    QWidget* tip = nullptr;
    // Qt offers no access to the tip's window, so it is found by its class name among the
    // top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
    ASSERT_NE(tip, nullptr);
    const QRect button(calculators->mapToGlobal(QPoint(0, 0)), calculators->size());
    // bottom() is the last pixel row inside the tip, hence the 1; the 6 is the gap. With the
    // button's top at 200 the tip must end at 193.
    EXPECT_EQ(tip->geometry().bottom() + 1 + 6, button.top());
    // Halving odd widths in whole pixels can shift a centre by one.
    EXPECT_NEAR(tip->geometry().center().x(), button.center().x(), 1);
    QToolTip::hideText();
}

}  // namespace
