#pragma once

#include <string>

#include "bingo/models/room/RoomModel.h"

namespace bingo {

// The model every special room's model derives from: a special room, whose keyframe scripts are
// read from its own configuration, so they live and go with this room entry.
class SplRoomModel : public RoomModel {
public:
    SplRoomModel() { roomType_ = TYPE_SPECIAL; }

    // {"script", "totalFrames"} under the configuration key, or under "otherScripts" name; null
    // (logged) when it is missing or malformed.
    platform::Value script(const std::string& key) const;
    platform::Value otherScript(const std::string& name) const;
    // The screen text of a locale id for the room's views; empty when there is none.
    std::string text(const std::string& id) const;
};

}  // namespace bingo
