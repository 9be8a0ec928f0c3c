#pragma once

#include <memory>
#include <string>

namespace platform::events {
class Event;
}

namespace bingo {

class DesktopShell;

// The device's extensions as the desktop provides them, for the life of the shell: the trackers'
// collector client, the device extension (local notifications through the desktop's notification
// service, the window's minimise and restore) and the push extension, fed by the pushes that come
// over the game-server link.
class DesktopDeviceServices {
public:
    explicit DesktopDeviceServices(DesktopShell& shell);
    ~DesktopDeviceServices();
    DesktopDeviceServices(const DesktopDeviceServices&) = delete;
    DesktopDeviceServices& operator=(const DesktopDeviceServices&) = delete;

    void minimised(bool minimised);

private:
    void pushArrived(platform::events::Event& event);
};

}  // namespace bingo
