/*
 * Drives the calendar pop-up of a date button by keyboard alone. SetUp shows and activates the
 * anchor, then renders the pop-up open on 10 March 2025; the tests send keys to whatever has the
 * focus and read the two callbacks' results from `submitted` and `cancelled`.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>

#include "gui/kit/date_popup.h"
#include "qt_app.h"

namespace {

// The pop-up's keys, as a user without a mouse needs them.
class DatePopupKeys : public ::testing::Test {
protected:
    void SetUp() override {
        anchor.resize(120, 30);
        anchor.show();
        anchor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&anchor));
        popup.render(util::make_date(2025, 3, 10), true);
        ASSERT_NE(popup.calendar(), nullptr);
        ASSERT_TRUE(popup.calendar()->isVisible());
    }

    // What has focus inside the calendar: its grid of days.
    static QWidget* focused() { return QApplication::focusWidget(); }

    // Declared first because the button after it needs a QApplication. The pop-up comes last, so
    // it goes before the anchor and the members its callbacks write to.
    QApplication& application = testing_gui::qt_app();
    QPushButton anchor{"2025-03-10"};
    std::vector<util::Date> submitted;
    int cancelled = 0;
    gui::DatePopup popup{&anchor, [this] { ++cancelled; }, [this](util::Date day) { submitted.push_back(day); }};
};

TEST_F(DatePopupKeys, arrowsMoveTheDayAndEnterPicksIt) {
    ASSERT_NE(focused(), nullptr);
    EXPECT_TRUE(popup.calendar()->isAncestorOf(focused())) << "the days must have the keyboard";
    // Right goes from the 10th to the 11th, Down a week on to the 18th.
    QTest::keyClick(focused(), Qt::Key_Right);
    QTest::keyClick(focused(), Qt::Key_Down);
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0], util::make_date(2025, 3, 18));
    EXPECT_EQ(cancelled, 0);
}

TEST_F(DatePopupKeys, escapeClosesWithoutPicking) {
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(popup.calendar()->isVisible());
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
