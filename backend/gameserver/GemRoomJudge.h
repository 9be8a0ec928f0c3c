#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the gem room: deals each card's gems as "bhid_set1" and judges the
// row blast a daubed gem reports ("rae28"), once a gem, within its row. Its claims are judged by
// the patterns.
class GemRoomJudge : public RoomJudge {
public:
    static constexpr const char* ROOM = "rm_03";

    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    // Empty when the blast is accepted (its cells are then marked), else the reason.
    std::string judgeSpecialDaub(ServerCard& card, const platform::Value& params,
                                 const Context& context) const override;
};

}  // namespace backend
