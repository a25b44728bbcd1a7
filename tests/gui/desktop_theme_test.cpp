/*
 * Checks how a desktop colour scheme value becomes a theme, and when the program tells libdbus
 * that there is no session bus. The bus tests run in an environment whose runtime folder and PATH
 * are one empty temporary folder, so each test decides what can be found there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

#include <QDBusVariant>

#include "gui/runtime/desktop_theme.h"
#include "support/temp_dir.h"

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

// Sets the variables libdbus and the program look at for one test and puts
// them back after it.
class BusEnvironment : public testing::Test {
protected:
    void SetUp() override {
        // The flag is kept beside the value because qgetenv returns an empty array both for an
        // unset variable and for an empty one; TearDown needs to tell them apart.
        for (const char* name : kNames) saved.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir.path().string()));
        qputenv("PATH", QByteArray::fromStdString(dir.path().string()));
    }
    void TearDown() override {
        for (const auto& [name, value, set] : saved) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    QByteArray bus_address() const { return qgetenv("DBUS_SESSION_BUS_ADDRESS"); }

    static constexpr const char* kNames[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "PATH"};
    std::vector<std::tuple<const char*, QByteArray, bool>> saved;
    support::TempDir dir;
};

TEST_F(BusEnvironment, noBusAndNoWayToStartOneTellsLibdbusThereIsNone) {
    gui::disable_session_bus_autolaunch();
    EXPECT_EQ(bus_address(), "disabled:");
}

TEST_F(BusEnvironment, aBusOrAWayToStartOneIsLeftAlone) {
    // Nothing listens at this path, yet an address that is already set stays as it is.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    gui::disable_session_bus_autolaunch();
    EXPECT_EQ(bus_address(), "unix:path=/nonexistent/bus");

    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // An ordinary file named "bus" is enough here. It is removed again before the next step, so
    // that dbus-launch alone decides the last case.
    support::write_text(dir.file("bus"), "");
    gui::disable_session_bus_autolaunch();
    EXPECT_TRUE(bus_address().isEmpty()) << "the desktop's bus socket is in the runtime folder";
    std::filesystem::remove(dir.file("bus"));

    support::write_text(dir.file("dbus-launch"), "#!/bin/sh\n");
    // Makes the script executable, as a program found through PATH has to be.
    std::filesystem::permissions(dir.file("dbus-launch"), std::filesystem::perms::owner_all);
    gui::disable_session_bus_autolaunch();
    EXPECT_TRUE(bus_address().isEmpty()) << "dbus-launch can start a bus the session shares";
}

}  // namespace
