#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the photo room: it deals each card its photo threshold (the first
// value of "bhid_set1") and judges a claim by the daubs it accepted: the card has its photo once
// it holds that many marks, and the claim must name the picture that comes next in the player's
// saved order ("cardItmId"), which the card keeps to show when the round is joined again
// ("frontEndData").
class PhotoRoomJudge : public RoomJudge {
public:
    // The picture a card of the player takes next: the entry of the saved order ("extra_data")
    // after the pictures collected and those the player's cards took this round, the last entry
    // at most; 0 when no order is saved yet (the client draws one in its first round, which the
    // claim then can only be checked to be one of the thirty by).
    static int expectedPicture(int collected, int takenThisRound, const std::string& savedOrder);
    // The picture of an accepted claim, kept in the card's second set; 0 before.
    static int picture(const ServerCard& card);

    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool readsSavedCollection() const override { return true; }
    bool judgesClaims() const override { return true; }
    // The picture must be the player's next one: each card of the player that won this round
    // took one, in the order of their claims.
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    void claimAccepted(ServerCard& card, const platform::Value& params, const Context& context) const override;
    platform::Value wire(const ServerCard& card) const override;
};

}  // namespace backend
