#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"

namespace backend {

// The game server's side of the diver room: it deals each card its hidden coins and pearls
// ("bhid_set1") and the diver's start row ("bhid_set2"), and judges a claim by playing the card
// through the marks it accepted, in their order: the claim holds once the chest reaches the
// room's coin target, and the card wins the pearls shot until then.
class DiverRoomJudge {
public:
    static bool handles(const std::string& room);
    static void deal(ServerCard& card, std::mt19937& random);
    // coinTarget: the room's "req_coins", -1 when its settings give none (every claim refused).
    static std::string judgeClaim(const ServerCard& card, int coinTarget);
    static int pearlsWon(const ServerCard& card, int coinTarget);
};

}  // namespace backend
