#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the cracking-blocks room: it deals each card its item (the ball's
// colour) and judges the card's own claim by the blocks the marks it accepted have broken: two
// marks in every card row.
class CrackRoomJudge {
public:
    static constexpr const char* ROOM = "rm_04";

    static bool handles(const std::string& room) { return room == ROOM; }
    static void deal(ServerCard& card, std::mt19937& random);
    // Empty when every block is broken; otherwise the reason.
    static std::string judgeClaim(const ServerCard& card);
    // The collection item a won card brings: the one it carries.
    static std::string itemOf(const ServerCard& card);
};

}  // namespace backend
