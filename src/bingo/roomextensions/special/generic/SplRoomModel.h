#pragma once

#include <map>
#include <string>
#include <utility>

#include "bingo/models/room/RoomModel.h"
#include "core/view/animator/KeyframeScript.h"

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
    // The "otherScripts" entry read once for this room entry as totalFrames frames, played by
    // every animator of it; null (logged) when the entry is unusable. A new entry reads afresh.
    core::KeyframeScript::Shared readOtherScript(const std::string& name, int totalFrames);
    // The screen text of a locale id for the room's views; empty when there is none.
    std::string text(const std::string& id) const;

    void init(const std::string& roomId, const platform::Value& settingsRoom, const platform::Value& config) override;
    void cleanUp() override;

private:
    // By entry name and frame count.
    std::map<std::pair<std::string, int>, core::KeyframeScript::Shared> _readScripts;
};

}  // namespace bingo
