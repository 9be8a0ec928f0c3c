/*
 * Keeps session listeners under rising ids, so map order is also the order of joining.
 */
#include "platform/device/SocialNetworkExtension.h"

namespace platform::device {

SocialNetworkExtension::ListenerId SocialNetworkExtension::addSessionListener(SessionListener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void SocialNetworkExtension::removeSessionListener(ListenerId id) {
    listeners_.erase(id);
}

void SocialNetworkExtension::notify(SessionEvent event) {
    // Ids are collected first because a listener may add or remove others; one added during the
    // round waits for the next event.
    std::vector<ListenerId> ids;
    for (const auto& [id, listener] : listeners_)
        ids.push_back(id);
    for (const auto id : ids) {
        auto it = listeners_.find(id);
        if (it == listeners_.end()) continue;
        auto listener = it->second;
        listener(event);
    }
}

}  // namespace platform::device
