#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"
#include "platform/value/Value.h"

namespace backend {

// The game server's side of the photo room: it deals each card its photo threshold (the first
// value of "bhid_set1") and judges a claim by the daubs it accepted: the card has its photo once
// it holds that many marks, and the claim must name a picture ("cardItmId", 1 to 30), which the
// card keeps to show when the round is joined again ("frontEndData").
class PhotoRoomJudge {
public:
    static bool handles(const std::string& room);
    static void deal(ServerCard& card, std::mt19937& random);
    static std::string judgeClaim(const ServerCard& card, const platform::Value& params);
    // The picture of an accepted claim, kept in the card's second set; 0 before.
    static void keepPicture(ServerCard& card, const platform::Value& params);
    static int picture(const ServerCard& card);
};

}  // namespace backend
