/*
 * Turns a raw push into one typed event with defaulted fields, and offers a process-wide slot that
 * is null until assigned.
 */
#include "platform/device/PushExtension.h"

#include "platform/device/DeviceNotice.h"

namespace platform::device {

std::shared_ptr<PushExtension>& PushExtension::shared() {
    static std::shared_ptr<PushExtension> extension;
    return extension;
}

void PushExtension::init(const std::string& appId, const std::string&, bool) {
    if (initialised_) return;
    initialised_ = true;
    appId_ = appId;
}

void PushExtension::deliver(const Value& notification, bool foreground) {
    const char* type = foreground ? NOTIFICATION_RECEIVED : RESUMED_FROM_NOTIFICATION;
    Value data = Value::object();
    data.set("type", type);
    data.set("payload", notification);
    // Listeners can rely on the types: a badge sent as the text "3" becomes 0, a missing title
    // becomes empty text, and a custom that is not an object becomes an empty one.
    data.set("badge", notification.get("badge").isNumber() ? notification.get("badge") : Value(0));
    for (const char* key : {"title", "message"})
        data.set(key, notification.get(key).isString() ? notification.get(key) : Value(""));
    const Value custom = notification.get("custom");
    data.set("custom", custom.isObject() ? custom : Value::object());
    dispatchEvent(std::make_shared<DeviceNotice>(type, data));
}

}  // namespace platform::device
