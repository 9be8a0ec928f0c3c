#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"
#include "platform/value/Value.h"

namespace backend {

// The game server's side of the walker rooms (the miner, the gift walker): it deals the start,
// the end and the room's hidden cells, and judges a bingo claim by its route ("jsdbdSeq") over
// the cells the card has really opened, never by what the client says it opened.
class PathRoomJudge {
public:
    static bool handles(const std::string& room);
    static void deal(const std::string& room, ServerCard& card, std::mt19937& random);
    // Empty when the claim's route holds; otherwise the reason it is refused.
    static std::string judgeClaim(const std::string& room, const ServerCard& card, const platform::Value& params);
};

}  // namespace backend
