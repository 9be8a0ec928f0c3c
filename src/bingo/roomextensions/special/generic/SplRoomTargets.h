#pragma once

#include <string>

#include "platform/value/Value.h"

namespace bingo {

class RoomModel;

// The room targets a game-server room entry of the settings carries as JSON text in "extra".
class SplRoomTargets {
public:
    // The parsed object; an empty object when there is none or it does not parse (logged).
    static platform::Value read(const RoomModel& room);
    // A whole-number target, fallback when it is absent or not a whole number.
    static int intTarget(const RoomModel& room, const std::string& key, int fallback);
};

}  // namespace bingo
