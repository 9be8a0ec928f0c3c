#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/value/Value.h"

namespace platform::device {

// The push extension: registration with the push service and the notifications it delivers,
// as DeviceNotice events whose data is {type, payload, badge, title, message, custom}. The host
// makes one per process and hands it the pushes that reach it.
class PushExtension : public events::EventDispatcher {
public:
    static constexpr const char* ALERT_DISMISSED = "alertDismissed";
    static constexpr const char* NOTIFICATION_RECEIVED = "notificationReceived";
    static constexpr const char* RESUMED_FROM_NOTIFICATION = "resumedFromNotification";
    static constexpr const char* TOKEN_REGISTERED = "tokenRegistered";
    static constexpr const char* TOKEN_REGISTRATION_FAILED = "tokenRegistrationFailed";

    explicit PushExtension(bool notificationsAvailable = true) : available_(notificationsAvailable) {}

    static std::shared_ptr<PushExtension>& shared();

    bool notificationsAvailable() const { return available_; }
    bool initialised() const { return initialised_; }
    // Once per process; later calls keep the first registration.
    void init(const std::string& appId, const std::string& senderId, bool autoRegister);
    const std::string& appId() const { return appId_; }

    // A push that reached the device: while the app runs in front it is "received", otherwise the
    // player opened the app from it.
    void deliver(const Value& notification, bool foreground);

private:
    bool available_;
    bool initialised_ = false;
    std::string appId_;
};

}  // namespace platform::device
