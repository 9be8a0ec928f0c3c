#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"
#include "platform/value/Value.h"

namespace backend {

// The game server's side of the gem room: deals each card's gems as "bhid_set1" and judges the
// row blast a daubed gem reports ("rae28"), once a gem, within its row.
class GemRoomJudge {
public:
    static constexpr const char* ROOM = "rm_03";

    static void deal(ServerCard& card, std::mt19937& random);
    // Empty when the blast is accepted (its cells are then marked), else the reason.
    static std::string judgeSpecialDaub(ServerCard& card, const platform::Value& params);
};

}  // namespace backend
