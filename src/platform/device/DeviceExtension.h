#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

namespace platform::device {

// The device extension: the device record, one-time local notifications and the app's move to
// the background and back, as DeviceNotice events. The host makes one per process and tells it
// when its window is minimised or restored. A notification falls due on the host's clock while
// the program runs and goes to the notifier (the desktop's notification service, or the log).
class DeviceExtension : public events::EventDispatcher {
public:
    static constexpr const char* NETWORK_CHANGE = "networkChange";             // {reachable, type}
    static constexpr const char* NOTIFICATION_RECEIVED = "localNotification";  // {id, title, message, data}
    static constexpr const char* RESUMED_FROM_NOTIFICATION = "resumedFromLocalNotification";
    static constexpr const char* APP_MAXIMIZED = "appMaximized";
    static constexpr const char* APP_MINIMIZED = "appMinimized";

    struct Details {
        std::string manufacturer, model, osVersion, deviceName;
        double diagonalInches = 0;
    };
    using Notifier = std::function<void(int id, const std::string& title, const std::string& message)>;

    DeviceExtension(Details details, Notifier notifier);
    ~DeviceExtension() override;

    // The process's extension; none where the host has no device extension.
    static std::shared_ptr<DeviceExtension>& shared();

    const Details& details() const { return details_; }
    void setTheme(std::string theme) { theme_ = std::move(theme); }
    const std::string& theme() const { return theme_; }

    void cancelLocalNotification(int id);
    // Replaces a pending notification of the same id. The action label, extra data, option and
    // image are the platform's presentation hints; the desktop keeps them with the notification.
    void scheduleLocalNotification(int id, double delaySeconds, const std::string& title, const std::string& message,
                                   const std::string& actionLabel = "", const Value& extra = Value(nullptr),
                                   int option = 1, const std::string& image = "");
    std::vector<int> pendingNotifications() const;

    // From the host's window; a repeated state is not told twice.
    void setMinimised(bool minimised);
    bool minimised() const { return minimised_; }

private:
    Details details_;
    Notifier notifier_;
    std::string theme_;
    std::map<int, std::uint64_t> pending_;
    bool minimised_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::device
