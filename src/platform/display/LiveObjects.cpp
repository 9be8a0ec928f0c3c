#include "platform/display/LiveObjects.h"

namespace platform::display {

std::map<std::uint64_t, DisplayObject*>& LiveObjects::objects() {
    // Never destroyed: objects held by other statics may go after it at exit.
    static auto* map = new std::map<std::uint64_t, DisplayObject*>;
    return *map;
}

std::uint64_t LiveObjects::add(DisplayObject* object) {
    static std::uint64_t next = 1;
    objects().emplace(next, object);
    return next++;
}

void LiveObjects::remove(std::uint64_t serial) {
    objects().erase(serial);
}

}  // namespace platform::display
