#pragma once

#include <functional>
#include <optional>

#include <QDBusConnection>
#include <QObject>
#include <QVariant>

#include "app/windows/window.h"

class QDBusMessage;

namespace gui {

// Without a session bus, libdbus starts one of its own on first use
// ("autolaunch"): it forks the whole program to run dbus-launch and waits
// for it. Qt's accessibility bridge and menu bar look for the bus while the
// first window is built, so on a desktop without a bus and without
// dbus-launch every start waited for a fork that could only fail. There,
// this tells libdbus there is no bus. Call before the application object
// is made.
void disable_session_bus_autolaunch();

// The desktop's light or dark preference as the desktop portal's settings
// service reports it: 1 prefers dark, 2 prefers light, anything else (0 is
// "no preference") states none.
std::optional<app::ThemeMode> theme_from_color_scheme(const QVariant& value);

// Reads the preference once and reports every later change. Without a
// session bus or a portal nothing is ever reported, and the theme stays as
// it is.
class DesktopTheme final : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(std::optional<app::ThemeMode>)>;
    explicit DesktopTheme(Report report, QObject* parent = nullptr);

    void query();
    void watch();

private slots:
    // The whole message, not its three arguments: a slot taking the
    // variant argument directly is refused by Qt's D-Bus connect.
    void on_setting_changed(const QDBusMessage& message);

private:
    void read(const QDBusConnection& bus, const QString& method);
    Report m_report;
};

}  // namespace gui
