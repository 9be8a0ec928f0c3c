#pragma once

#include <random>
#include <string>

#include "backend/gameserver/ServerCard.h"
#include "platform/value/Value.h"

namespace backend {

// The game server's side of the photo room: it deals each card its photo threshold (the first
// value of "bhid_set1") and judges a claim by the daubs it accepted: the card has its photo once
// it holds that many marks, and the claim must name the picture that comes next in the player's
// saved order ("cardItmId"), which the card keeps to show when the round is joined again
// ("frontEndData").
class PhotoRoomJudge {
public:
    static bool handles(const std::string& room);
    static void deal(ServerCard& card, std::mt19937& random);
    // The picture a card of the player takes next: the entry of the saved order ("extra_data")
    // after the pictures collected; 0 when no order is saved yet (the client draws one in its
    // first round, which the claim then can only be checked to be one of the thirty by).
    static int expectedPicture(int collected, const std::string& savedOrder);
    // expected: the player's next picture, 0 when not known.
    static std::string judgeClaim(const ServerCard& card, const platform::Value& params, int expected);
    // The picture of an accepted claim, kept in the card's second set; 0 before.
    static void keepPicture(ServerCard& card, const platform::Value& params);
    static int picture(const ServerCard& card);
};

}  // namespace backend
