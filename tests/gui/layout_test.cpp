#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "gui/kit/app_style.h"
#include "gui/kit/layout.h"
#include "gui/kit/modal_layer.h"
#include "gui/kit/theme.h"
#include "gui/kit/wrapped_text.h"
#include "qt_app.h"

using gui::layout::AlertSlot;

namespace {

TEST(AlertButtons, kdeIsRecognisedAnywhereInTheDesktopName) {
    EXPECT_TRUE(gui::layout::is_kde_desktop("KDE"));
    EXPECT_TRUE(gui::layout::is_kde_desktop("kde"));
    EXPECT_TRUE(gui::layout::is_kde_desktop("ubuntu:KDE"));
    EXPECT_TRUE(gui::layout::is_kde_desktop("X-KDE-Plasma"));
    EXPECT_FALSE(gui::layout::is_kde_desktop("GNOME"));
    EXPECT_FALSE(gui::layout::is_kde_desktop("plasma"));
    EXPECT_FALSE(gui::layout::is_kde_desktop(std::nullopt));
    EXPECT_FALSE(gui::layout::is_kde_desktop(std::string("KDE\xff")));
}

TEST(AlertButtons, orderFollowsTheDesktop) {
    using V = std::vector<AlertSlot>;
    EXPECT_EQ(gui::layout::alert_button_order(true, true),
              (V{AlertSlot::Space, AlertSlot::Affirmative, AlertSlot::Extra, AlertSlot::Cancel}));
    EXPECT_EQ(gui::layout::alert_button_order(false, true),
              (V{AlertSlot::Extra, AlertSlot::Space, AlertSlot::Cancel, AlertSlot::Affirmative}));
    EXPECT_EQ(gui::layout::alert_button_order(true, false),
              (V{AlertSlot::Space, AlertSlot::Affirmative, AlertSlot::Cancel}));
    EXPECT_EQ(gui::layout::alert_button_order(false, false),
              (V{AlertSlot::Space, AlertSlot::Cancel, AlertSlot::Affirmative}));
}

// The paragraph remembers the heights it measured; a new text, font or
// margin must measure again.
TEST(WrappedText, heightFollowsTheTextItsFontAndItsMargins) {
    testing_gui::qt_app();
    gui::WrappedText text(QStringLiteral("short"));
    const int one_line = text.heightForWidth(200);
    EXPECT_EQ(text.heightForWidth(200), one_line);

    text.set_text(QStringLiteral("/a/path/that/is/much/longer/than/two/hundred/pixels/and/has/no/spaces/at/all.json"));
    const int wrapped = text.heightForWidth(200);
    EXPECT_GE(wrapped, 2 * one_line);
    EXPECT_LT(text.heightForWidth(2000), wrapped);

    QFont larger = text.font();
    larger.setPixelSize(larger.pixelSize() > 0 ? 2 * larger.pixelSize() : 32);
    text.setFont(larger);
    EXPECT_GT(text.heightForWidth(200), wrapped);

    const int before_margins = text.heightForWidth(300);
    text.setContentsMargins(0, 10, 0, 10);
    EXPECT_EQ(text.heightForWidth(300), before_margins + 20);
}

// A line feed starts a new line, and a drag with the mouse selects the text it
// passes over, as in any read-only text.
TEST(WrappedText, breaksAtLineFeedsAndSelectsWhatTheMouseDragsOver) {
    testing_gui::qt_app();
    gui::WrappedText text(QStringLiteral("first"));
    const int one_line = text.heightForWidth(300);
    text.set_text(QStringLiteral("first\nsecond"));
    EXPECT_GE(text.heightForWidth(300), 2 * one_line);

    text.resize(300, text.heightForWidth(300));
    const QPoint start(1, one_line / 2);
    QTest::mousePress(&text, Qt::LeftButton, {}, start);
    QMouseEvent drag(QEvent::MouseMove, QPointF(text.width() - 1, text.height() - 1), text.mapToGlobal(QPointF()),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&text, &drag);
    QTest::mouseRelease(&text, Qt::LeftButton, {}, QPoint(text.width() - 1, text.height() - 1));
    EXPECT_EQ(text.selected_text(), QStringLiteral("first\nsecond"));

    text.set_text(QStringLiteral("other"));
    EXPECT_TRUE(text.selected_text().isEmpty()) << "a new text keeps no selection";
}

// The dialog layer dims its backdrop by hand, for speed: every channel of an
// opaque pixel drops to a quarter and the pixel stays opaque, in both formats
// a window's frame comes in, for any part of the frame; a see-through pixel
// ends where QPainter's black at 75 % puts it, give or take one step.
TEST(DialogBackdrop, isAQuarterAsBrightAsTheFrame) {
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        QImage frame(260, 3, format);
        for (int x = 0; x < 256; ++x) {
            frame.setPixelColor(x, 0, QColor(x, 255 - x, x / 2));
            frame.setPixelColor(x, 1, QColor(255 - x, x / 3, x));
        }
        const QRect area(3, 0, 250, 2);
        const QImage dimmed = gui::dimmed_copy(frame, area);
        ASSERT_EQ(dimmed.size(), area.size());
        EXPECT_EQ(dimmed.format(), format);
        const int tolerance = format == QImage::Format_RGB888 ? 1 : 0;  // QPainter's own rounding
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QRgb was = frame.pixel(area.x() + x, area.y() + y);
                const QRgb is = dimmed.pixel(x, y);
                ASSERT_LE(std::abs(qRed(is) - qRed(was) / 4), tolerance) << format << " at " << x << "," << y;
                ASSERT_LE(std::abs(qGreen(is) - qGreen(was) / 4), tolerance) << format << " at " << x << "," << y;
                ASSERT_LE(std::abs(qBlue(is) - qBlue(was) / 4), tolerance) << format << " at " << x << "," << y;
                ASSERT_EQ(qAlpha(is), 255) << format << " at " << x << "," << y;
            }
    }
    QImage see_through(256, 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 256; ++x) see_through.setPixel(x, 0, qPremultiply(qRgba(255 - x, x / 2, x, x)));
    QImage painted = see_through.copy();
    QPainter(&painted).fillRect(painted.rect(), QColor(0, 0, 0, 191));
    const QImage dimmed = gui::dimmed_copy(see_through, see_through.rect());
    for (int x = 0; x < 256; ++x) {
        const QRgb want = painted.pixel(x, 0);
        const QRgb got = dimmed.pixel(x, 0);
        for (const auto& [a, b] : {std::pair{qRed(want), qRed(got)},
                                   {qGreen(want), qGreen(got)},
                                   {qBlue(want), qBlue(got)},
                                   {qAlpha(want), qAlpha(got)}})
            ASSERT_LE(std::abs(a - b), 1) << "at " << x;
    }
}

// A scroll bar is drawn from a picture kept for its look: a new position or
// state must draw anew, and coming back to a look must draw it as before.
TEST(AppStyle, aScrollBarsKeptPictureFollowsItsPositionAndState) {
    testing_gui::qt_app();
    gui::app_style().set_theme(app::ThemeMode::Light);
    QScrollBar bar(Qt::Vertical);
    // Fusion's own colours, whose disabled ones differ, whatever palette an
    // earlier test left the application.
    bar.setPalette(bar.style()->standardPalette());
    bar.setRange(0, 100);
    bar.setPageStep(10);
    bar.resize(bar.sizeHint().width(), 300);
    const QImage top = bar.grab().toImage();
    bar.setValue(60);
    const QImage lower = bar.grab().toImage();
    EXPECT_NE(lower, top);
    bar.setEnabled(false);
    EXPECT_NE(bar.grab().toImage(), lower);
    bar.setEnabled(true);
    EXPECT_EQ(bar.grab().toImage(), lower);
    bar.setValue(0);
    EXPECT_EQ(bar.grab().toImage(), top);
}

// A dialog's box: a 1 px border all round, the fill inside it, and corners
// rounded off, at a size far larger than any picture the style keeps.
TEST(AppStyle, aLargeBoxHasItsBorderOnEverySideAndItsFillInside) {
    testing_gui::qt_app();
    gui::app_style().set_theme(app::ThemeMode::Light);
    const gui::ThemeColors& colours = gui::theme_colors(app::ThemeMode::Light);
    QFrame frame;
    frame.setProperty("frameStyle", "dialog");
    frame.ensurePolished();
    frame.resize(300, 120);
    QImage shot(frame.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    frame.render(&shot, {}, {}, QWidget::DrawChildren);
    const QRgb border = colours.background_strong.rgba();
    const QRgb fill = colours.background_base.rgba();
    for (const QPoint at : {QPoint(150, 0), QPoint(150, 119), QPoint(0, 60), QPoint(299, 60)})
        EXPECT_EQ(shot.pixel(at), border) << at.x() << "," << at.y();
    for (const QPoint at :
         {QPoint(150, 1), QPoint(1, 60), QPoint(298, 60), QPoint(150, 60), QPoint(8, 8), QPoint(291, 111)})
        EXPECT_EQ(shot.pixel(at), fill) << at.x() << "," << at.y();
    for (const QPoint at : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 119), QPoint(299, 119)})
        EXPECT_EQ(qAlpha(shot.pixel(at)), 0) << "corner " << at.x() << "," << at.y();
}

// A badge's pill reaches under its padding, not only under its text.
TEST(AppStyle, aBadgesPillTakesItsPaddingToo) {
    testing_gui::qt_app();
    gui::app_style().set_theme(app::ThemeMode::Light);
    const QRgb pill = gui::theme_colors(app::ThemeMode::Light).background_strong.rgba();
    std::unique_ptr<QLabel> badge(gui::layout::badge(QStringLiteral("Early alpha: expect bugs")));
    badge->ensurePolished();
    badge->resize(badge->sizeHint());
    const int text_width = badge->fontMetrics().horizontalAdvance(badge->text());
    EXPECT_GE(badge->width(), text_width + 16);
    QImage shot(badge->size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    badge->render(&shot, {}, {}, QWidget::DrawChildren);
    const int middle = shot.height() / 2;
    for (const QPoint at : {QPoint(4, middle), QPoint(shot.width() - 5, middle), QPoint(shot.width() / 2, 0)})
        EXPECT_EQ(shot.pixel(at), pill) << at.x() << "," << at.y();
}

TEST(Dialog, smallDialogHasItsWidthAndNoEmptyActionsRow) {
    testing_gui::qt_app();
    std::vector<app::Message> sent;
    const gui::Dispatch dispatch = [&](app::Message m) { sent.push_back(std::move(m)); };
    std::unique_ptr<QWidget> frame(gui::layout::dialog(
        gui::layout::DialogSize::Small, gui::layout::dialog_header("Title", {}, msg::CloseModal{}, dispatch),
        gui::layout::plain_text("Body")));
    EXPECT_EQ(frame->layout()->count(), 2);
    frame->adjustSize();
    EXPECT_EQ(frame->width(), 560);

    auto* close = frame->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    close->click();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].holds<msg::CloseModal>());
}

}  // namespace
