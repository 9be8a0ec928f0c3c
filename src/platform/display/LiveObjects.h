#pragma once

#include <cstdint>
#include <vector>

namespace platform::display {

class DisplayObject;

// Every display object alive, in order of creation: the stage sends frame events to all of
// them, on or off the display list. Kept in one array walked every frame; a removed object
// leaves a hole until the holes outnumber the living.
class LiveObjects {
public:
    static std::uint64_t add(DisplayObject* object);
    static void remove(std::uint64_t serial);
    // The living object of the serial, or null.
    static DisplayObject* find(std::uint64_t serial);
    static std::size_t size();
    // The serial of the newest object made so far.
    static std::uint64_t lastSerial();
    // How many objects have gone so far: unchanged, none of the serials seen before has gone.
    static std::uint64_t departures();
    // Puts in `out` the serials of the objects gone since `seen` had gone (a count departures()
    // gave), oldest first. False when the oldest of them are no longer listed: the caller looks
    // through all it holds instead.
    static bool departedSince(std::uint64_t seen, std::vector<std::uint64_t>& out);
    // Oldest first. `each` must not make or destroy display objects.
    template <typename Each>
    static void forEach(Each&& each) {
        for (const Entry& e : entries())
            if (e.object) each(e.object);
    }
    // Lists the object among those the stage's frames reach; it stays listed for its life.
    static void markFramed(std::uint64_t serial);
    // The same walk over the listed objects only: the frame's walk reads no other object.
    template <typename Each>
    static void forEachFramed(Each&& each) {
        for (const Entry& e : entries())
            if (e.object && e.framed) each(e.object);
    }

private:
    struct Entry {
        std::uint64_t serial;
        DisplayObject* object;  // null once removed
        bool framed = false;
    };
    static std::vector<Entry>& entries();
    static std::vector<Entry>::iterator at(std::uint64_t serial);
};

}  // namespace platform::display
