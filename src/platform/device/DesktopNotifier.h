#pragma once

#include <functional>
#include <string>

#include "platform/device/DeviceExtension.h"

namespace platform::device {

// Shows local notifications through the desktop's notification service (the freedesktop
// Notifications interface on the session bus) where there is one; elsewhere each one goes to the
// log function instead.
class DesktopNotifier {
public:
    DesktopNotifier() = delete;

    static DeviceExtension::Notifier make(std::function<void(const std::string&)> log);
    // Whether a session bus with the notification service could be reached.
    static bool available();
};

}  // namespace platform::device
