/*
 * make() returns a function that sends each notification over the session bus, or writes it to the
 * log when there is no connection. Both it and available() use the one connection that
 * sessionBus() looks up and keeps.
 */
#include "platform/device/DesktopNotifier.h"

#include <gio/gio.h>

#include <cstdlib>

namespace platform::device {

namespace {

// The process's session bus, or null; only looked for where the environment names one, so that
// a headless run never tries to start a bus of its own.
GDBusConnection* sessionBus() {
    // The lookup runs once, at first use, and its result is kept even when null, so a bus that
    // appears later is not noticed.
    static GDBusConnection* bus = [] {
        const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (!address || !*address) return static_cast<GDBusConnection*>(nullptr);
        GError* error = nullptr;
        GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (error) g_error_free(error);
        return connection;
    }();
    return bus;
}

}  // namespace

bool DesktopNotifier::available() {
    return sessionBus() != nullptr;
}

DeviceExtension::Notifier DesktopNotifier::make(std::function<void(const std::string&)> log) {
    return [log](int id, const std::string& title, const std::string& message) {
        GDBusConnection* bus = sessionBus();
        if (!bus) {
            if (log) log("Local notification " + std::to_string(id) + ": " + title + " - " + message);
            return;
        }
        GVariantBuilder actions, hints;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        // The call does not wait, and with no callback given its outcome is not reported. The id 0
        // asks for a new notification instead of replacing one, and the timeout of -1 leaves the
        // display time to the service.
        g_dbus_connection_call(bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                               "org.freedesktop.Notifications", "Notify",
                               g_variant_new("(susssasa{sv}i)", "Bingo Party", 0u, "", title.c_str(), message.c_str(),
                                             &actions, &hints, -1),
                               nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    };
}

}  // namespace platform::device
