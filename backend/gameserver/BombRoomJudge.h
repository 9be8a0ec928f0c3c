#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the bomb room: it deals each card's bombs ("bhid_set1"), keeps the
// detonator a card saves ("rae32") with the server's own count of calls ("bhid_set2"), notes when
// each bomb is armed (by its daub or by a blast that uncovers it), and judges a bomb's blast
// ("rae28") once a detonator has gone off since that bomb was armed. Its claims are judged by
// the patterns.
class BombRoomJudge : public RoomJudge {
public:
    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    void daubAccepted(ServerCard& card, int pos, const Context& context) const override;
    std::string judgeSpecialDaub(ServerCard& card, const platform::Value& params,
                                 const Context& context) const override;
    std::string judgeSave(ServerCard& card, const platform::Value& params, const Context& context) const override;
};

}  // namespace backend
