#include "gui/runtime/desktop_theme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QStandardPaths>

#include "util/logging.h"

namespace gui {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Whether the desktop runs a session bus: its address is in the environment
// or its socket is in the runtime folder.
bool desktop_has_session_bus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The desktop's session bus, where it has one; asking libdbus for a bus
// where there is none would autolaunch one (see below).
std::optional<QDBusConnection> desktop_session_bus() {
    if (!desktop_has_session_bus()) return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return std::nullopt;
    return bus;
}

// Older portals answer Read with a variant inside a variant.
QVariant unwrap(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

void disable_session_bus_autolaunch() {
    if (desktop_has_session_bus()) return;
    // A bus that dbus-launch starts is found through the X display by every
    // other program of the session, a screen reader's included: where it can
    // start one, it is left to.
    if (!QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty()) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

std::optional<app::ThemeMode> theme_from_color_scheme(const QVariant& value) {
    bool ok = false;
    const uint scheme = unwrap(value).toUInt(&ok);
    if (!ok) return std::nullopt;
    if (scheme == 1) return app::ThemeMode::Dark;
    if (scheme == 2) return app::ThemeMode::Light;
    return std::nullopt;
}

DesktopTheme::DesktopTheme(Report report, QObject* parent) : QObject(parent), m_report(std::move(report)) {}

void DesktopTheme::query() {
    const auto bus = desktop_session_bus();
    if (!bus) return;
    // ReadOne is the current method; portals older than version 2 only
    // know Read.
    read(*bus, QStringLiteral("ReadOne"));
}

void DesktopTheme::read(const QDBusConnection& bus, const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << kNamespace << kKey;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, bus, method](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isError()) {
            if (method == QStringLiteral("ReadOne") && reply.error().type() == QDBusError::UnknownMethod) {
                read(bus, QStringLiteral("Read"));
                return;
            }
            util::logger("pacewright::gui")
                .debug("No desktop colour preference: {}", reply.error().message().toStdString());
            return;
        }
        m_report(theme_from_color_scheme(reply.value().variant()));
    });
}

void DesktopTheme::watch() {
    auto bus = desktop_session_bus();
    if (!bus) return;
    const bool subscribed = bus->connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                                         SLOT(on_setting_changed(QDBusMessage)));
    if (!subscribed)
        util::logger("pacewright::gui")
            .debug("Not watching the desktop colour preference: {}", bus->lastError().message().toStdString());
}

void DesktopTheme::on_setting_changed(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 3) return;
    if (arguments[0].toString() == kNamespace && arguments[1].toString() == kKey)
        m_report(theme_from_color_scheme(arguments[2]));
}

}  // namespace gui
