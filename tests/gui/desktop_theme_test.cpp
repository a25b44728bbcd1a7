#include <gtest/gtest.h>

#include <QDBusVariant>

#include "gui/desktop_theme.h"

namespace {

TEST(DesktopTheme, colorSchemeValues) {
    EXPECT_EQ(gui::theme_from_color_scheme(QVariant(1u)), app::ThemeMode::Dark);
    EXPECT_EQ(gui::theme_from_color_scheme(QVariant(2u)), app::ThemeMode::Light);
    EXPECT_EQ(gui::theme_from_color_scheme(QVariant(0u)), std::nullopt);
    EXPECT_EQ(gui::theme_from_color_scheme(QVariant(7u)), std::nullopt);
    EXPECT_EQ(gui::theme_from_color_scheme(QVariant()), std::nullopt);
    // Older portals wrap the value in a second variant.
    const QVariant wrapped = QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(1u)))));
    EXPECT_EQ(gui::theme_from_color_scheme(wrapped), app::ThemeMode::Dark);
}

}  // namespace
