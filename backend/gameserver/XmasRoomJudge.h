#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the socks-and-dice room: it deals each card its dice ("bhid_set1",
// 1 to 6 per cell) and money balls ("bhid_set2", 100, 500 or 1000 per cell), and judges a claim
// by turning the sock ring over the cells it saw marked, in the order it saw them. An accepted
// claim wins the socks' money as the room's money item.
class XmasRoomJudge {
public:
    static bool handles(const std::string& room);
    static void deal(ServerCard& card, std::mt19937& random);
    static std::string judgeClaim(const ServerCard& card);
    static std::string itemOf(const ServerCard& card);
    static int moneyWon(const ServerCard& card);
};

}  // namespace backend
