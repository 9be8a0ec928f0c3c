/*
 * Holds a room request in typed private members, set at construction and read through getters.
 */
#pragma once

#include <string>

#include "core/ns/nsVOSetter.h"
#include "core/vo/EventDataVO.h"

namespace bingo {

// The request to enter a room.
class EnterRoomEventVO : public core::EventDataVO {
public:
    // Explicit, so a bare text does not silently turn into a request that uses the two defaults.
    explicit EnterRoomEventVO(std::string roomType, int dynamicSfsRoomId = -1, bool returnToLobby = true)
        : roomType_(std::move(roomType)),
          dynamicSfsRoomId_(dynamicSfsRoomId),
          returnToLobby_(returnToLobby) {}

    // The only setter: the room id and the return flag keep their constructed values. Callers must
    // pass the nsVOSetter tag.
    void setRoomType(core::nsVOSetter, std::string roomType) { roomType_ = std::move(roomType); }

    const std::string& roomType() const { return roomType_; }
    int dynamicSfsRoomId() const { return dynamicSfsRoomId_; }
    bool returnToLobby() const { return returnToLobby_; }

private:
    std::string roomType_;
    int dynamicSfsRoomId_;
    bool returnToLobby_;
};

}  // namespace bingo
