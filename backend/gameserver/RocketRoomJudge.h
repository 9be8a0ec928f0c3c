#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"
#include "platform/value/Value.h"

namespace backend {

// The game server's side of the rocket room: it deals each card its collection item and no
// rocket ("bhid_set2" [-1]), keeps the rocket the card saves ("rae32") on one of its marked
// cells, lets a rocket's flight ("rae28") mark only the cells between the rocket and a marked
// target in line with it, and judges the claim by all sixteen cells marked.
class RocketRoomJudge {
public:
    static constexpr const char* ROOM = "rm_14";
    static constexpr int ITEMS = 5;

    static bool handles(const std::string& room) { return room == ROOM; }
    static void deal(ServerCard& card, std::mt19937& random);
    static std::string judgeSave(ServerCard& card, const platform::Value& params);
    static std::string judgeFlight(ServerCard& card, const platform::Value& params);
    static std::string judgeClaim(const ServerCard& card);
    // The collection item a won card brings: the one it carries.
    static std::string itemOf(const ServerCard& card);
};

}  // namespace backend
