/*
 * Records the id of each listener it adds, so that it removes its own and no others.
 */
#include "core/mvc/BusListeners.h"

namespace core {

platform::events::ListenerId BusListeners::add(const std::shared_ptr<platform::events::EventDispatcher>& bus,
                                               const std::string& type, platform::events::Listener listener,
                                               bool useCapture, int priority) {
    if (!bus) return 0;
    // Ids are valid only on the bus that gave them, so a change of bus first removes the listeners
    // from the old one.
    if (bus_ != bus) {
        removeAll();
        bus_ = bus;
    }
    auto id = bus_->addEventListener(type, std::move(listener), useCapture, priority);
    ids_.insert(id);
    return id;
}

bool BusListeners::remove(platform::events::ListenerId id) {
    // An id not held here returns false and the bus is not asked.
    if (!bus_ || ids_.erase(id) == 0) return false;
    return bus_->removeEventListener(id);
}

void BusListeners::removeAll() {
    if (bus_) {
        for (auto id : ids_)
            bus_->removeEventListener(id);
    }
    ids_.clear();
}

}  // namespace core
