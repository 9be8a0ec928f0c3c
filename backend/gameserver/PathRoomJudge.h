#pragma once

#include <string>
#include <utility>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the walker rooms (the miner, the gift walker): it deals the start,
// the end and the room's hidden cells, and judges a bingo claim by its route ("jsdbdSeq") over
// the cells the card has really opened, never by what the client says it opened.
class PathRoomJudge : public RoomJudge {
public:
    // room: the walker room judged, which decides what is dealt and how a route is walked.
    explicit PathRoomJudge(std::string room) : room_(std::move(room)) {}

    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    bool judgesClaims() const override { return true; }
    // Empty when the claim's route holds; otherwise the reason it is refused.
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;

private:
    std::string room_;
};

}  // namespace backend
