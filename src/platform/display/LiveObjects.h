#pragma once

#include <cstdint>
#include <map>

namespace platform::display {

class DisplayObject;

// Every display object alive, in order of creation: the stage sends frame events to all of
// them, on or off the display list.
class LiveObjects {
public:
    static std::uint64_t add(DisplayObject* object);
    static void remove(std::uint64_t serial);
    static const std::map<std::uint64_t, DisplayObject*>& all() { return objects(); }

private:
    static std::map<std::uint64_t, DisplayObject*>& objects();
};

}  // namespace platform::display
