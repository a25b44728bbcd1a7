#!/usr/bin/python3
# A stand-in for the desktop portal's settings service on a private session
# bus: it answers the colour-scheme question and, when told to through its
# control method, changes its answer and announces the change as the real
# portal does. Usage: fake_portal.py <initial scheme: 0 none, 1 dark, 2 light>
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
CONTROL = "org.pacewright.Test.PortalControl"
APPEARANCE = "org.freedesktop.appearance"
COLOR_SCHEME = "color-scheme"


class Settings(dbus.service.Object):
    def __init__(self, bus, scheme):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.scheme = scheme

    def value(self, namespace, key):
        if (namespace, key) != (APPEARANCE, COLOR_SCHEME):
            raise dbus.exceptions.DBusException("Requested setting not found",
                                                name="org.freedesktop.portal.Error.NotFound")
        return dbus.UInt32(self.scheme)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def ReadOne(self, namespace, key):
        return self.value(namespace, key)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    @dbus.service.method(CONTROL, in_signature="u")
    def SetColorScheme(self, scheme):
        self.scheme = scheme
        self.SettingChanged(APPEARANCE, COLOR_SCHEME, dbus.UInt32(scheme))


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    service = Settings(bus, int(sys.argv[1]))
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, service


if __name__ == "__main__":
    main()
