/*
 * Each scheduled notification is a host timer kept in pending_ under its id. When the timer fires,
 * the entry goes, the notifier shows the message and listeners get an event with the same content.
 */
#include "platform/device/DeviceExtension.h"

#include <cmath>

#include "platform/device/DeviceNotice.h"
#include "platform/host/Host.h"

namespace platform::device {

DeviceExtension::DeviceExtension(Details details, Notifier notifier)
    : details_(std::move(details)),
      notifier_(std::move(notifier)) {}

DeviceExtension::~DeviceExtension() {
    *alive_ = false;
    if (auto* host = host::Host::current()) {
        for (const auto& [id, timer] : pending_)
            host->cancel(timer);
    }
}

std::shared_ptr<DeviceExtension>& DeviceExtension::shared() {
    static std::shared_ptr<DeviceExtension> extension;
    return extension;
}

void DeviceExtension::cancelLocalNotification(int id) {
    auto found = pending_.find(id);
    if (found == pending_.end()) return;
    if (auto* host = host::Host::current()) host->cancel(found->second);
    pending_.erase(found);
}

void DeviceExtension::scheduleLocalNotification(int id, double delaySeconds, const std::string& title,
                                                const std::string& message, const std::string&, const Value& extra, int,
                                                const std::string&) {
    // Done before the host check, so an older notification of this id is gone even if no new one
    // can be set.
    cancelLocalNotification(id);
    auto* host = host::Host::current();
    if (!host) return;
    // Negative, infinite and NaN delays all become 0, which makes the notification due at once.
    const double seconds = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0;
    // The cap keeps the conversion to an integer within range; 2.5 seconds become 2500 ms.
    const auto delayMs = static_cast<std::int64_t>(std::min(seconds, 1e9) * 1000);
    std::weak_ptr<bool> alive = alive_;
    pending_[id] = host->setTimeout(delayMs, [this, alive, id, title, message, extra] {
        if (alive.expired()) return;
        // Removed before the notifier and listeners run, so one of them can schedule the same id
        // again without its new entry being lost.
        pending_.erase(id);
        if (notifier_) notifier_(id, title, message);
        Value data = Value::object();
        data.set("id", id);
        data.set("title", title);
        data.set("message", message);
        data.set("data", extra);
        dispatchEvent(std::make_shared<DeviceNotice>(NOTIFICATION_RECEIVED, data));
    });
}

std::vector<int> DeviceExtension::pendingNotifications() const {
    std::vector<int> ids;
    for (const auto& [id, timer] : pending_)
        ids.push_back(id);
    return ids;
}

void DeviceExtension::setMinimised(bool minimised) {
    if (minimised == minimised_) return;
    // Stored before the event goes out, so listeners that ask minimised() see the new state.
    minimised_ = minimised;
    dispatchEvent(std::make_shared<DeviceNotice>(minimised ? APP_MINIMIZED : APP_MAXIMIZED));
}

}  // namespace platform::device
