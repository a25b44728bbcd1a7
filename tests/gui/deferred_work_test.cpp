/*
 * Covers work that is put off: icons made only when first drawn, and a callback held back until a
 * window has appeared. The icon tests count how often the maker runs and compare pixels; the
 * window tests turn the event loop by hand and count the callback's runs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "gui/kit/app_style.h"
#include "gui/kit/deferred_icon.h"
#include "gui/runtime/first_frame.h"
#include "qt_app.h"

namespace {

// Goes through QImage because images can be compared pixel by pixel with ==.
QImage image_of(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

TEST(DeferredIcon, makesItsIconWhenFirstAskedAndOnceForAllItsCopies) {
    testing_gui::qt_app();
    QPixmap red(16, 16);
    red.fill(Qt::red);
    int made = 0;
    const QIcon icon = gui::deferred_icon([&] {
        ++made;
        return QIcon(red);
    });
    const QIcon copy = icon;
    // Neither creating the icon nor copying it may run the maker.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(image_of(icon), red.toImage());
    EXPECT_EQ(made, 1);
    // A copy that is changed gets an engine of its own, which shares what
    // was made.
    QIcon changed = copy;
    changed.detach();
    EXPECT_FALSE(changed.isNull());
    EXPECT_EQ(image_of(changed), red.toImage());
    // The only pixmap is 16 x 16, and QIcon does not scale up, so asking for 32 still gives 16.
    EXPECT_EQ(icon.actualSize(QSize(32, 32)), QSize(16, 16));
    EXPECT_EQ(made, 1);
}

TEST(DeferredIcon, ofAnEmptyIconIsEmpty) {
    testing_gui::qt_app();
    EXPECT_TRUE(gui::deferred_icon([] { return QIcon(); }).isNull());
}

// Icons read when first drawn look as the base style draws them, in both
// layout directions.
TEST(AppStyle, iconsShownLaterLookAsTheBaseStyleDrawsThem) {
    testing_gui::qt_app();
    gui::AppStyle& style = gui::app_style();
    // A separate Fusion style serves as the reference; the factory hands over ownership, hence the
    // unique_ptr.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                            QStyle::SP_LineEditClearButton}) {
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            SCOPED_TRACE(testing::Message() << "icon " << icon << ", direction " << direction);
            EXPECT_EQ(image_of(style.standardIcon(icon, &option, nullptr)),
                      image_of(fusion->standardIcon(icon, &option, nullptr)));
        }
    }
    style.prepare_icons_shown_later();
    // The icon must look the same after the preparation, here without a style option to give a
    // direction.
    EXPECT_EQ(image_of(style.standardIcon(QStyle::SP_LineEditClearButton, nullptr, nullptr)),
              image_of(fusion->standardIcon(QStyle::SP_LineEditClearButton, nullptr, nullptr)));
}

// Lets events run until `done` holds or a second has passed.
template <class Done>
void process_events_until(Done done) {
    QElapsedTimer waited;
    // Running out of time is not reported, so callers must check the condition themselves
    // afterwards.
    waited.start();
    while (!done() && waited.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(AfterFirstFrame, runsOnceTheWindowIsOnScreenAndOnlyOnce) {
    testing_gui::qt_app();
    QWidget window;
    window.resize(200, 100);
    // Creating the native window early also makes windowHandle() valid for the callback.
    window.winId();  // a native window that is not shown yet
    int runs = 0;
    bool exposed_when_run = false;
    gui::after_first_frame(&window, [&] {
        ++runs;
        exposed_when_run = window.windowHandle()->isExposed();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);

    window.show();
    process_events_until([&] { return runs > 0; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(exposed_when_run);
    // Showing the window a second time exposes it again, which must not bring the callback back.
    // The extra turn of the event loop below gives a wrongly queued run the chance to show itself.
    window.hide();
    window.show();
    process_events_until([&] { return window.windowHandle()->isExposed(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstFrame, runsNextForAWindowNotShownYet) {
    testing_gui::qt_app();
    // Without winId() there is no native window to wait for; the callback then runs on the next
    // turn of the event loop, not inside the call.
    QWidget window;
    int runs = 0;
    gui::after_first_frame(&window, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

}  // namespace
