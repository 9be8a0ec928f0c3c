#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the rocket room: it deals each card its collection item and no
// rocket ("bhid_set2" [-1]), moves the rocket as the card's daubs do (placed, launched or blown
// up and placed again; while a launched rocket flies, daubs are only daubs and the card places the
// next rocket on one of them), checks the rocket the card saves ("rae32") against that, lets the
// flight ("rae28") of a launch mark only the unmarked cells of its path, once, and judges the
// claim by all sixteen cells marked.
class RocketRoomJudge : public RoomJudge {
public:
    static constexpr const char* ROOM = "rm_14";
    static constexpr int ITEMS = 5;

    void deal(ServerCard& card, std::mt19937& random, int collectionLevel) const override;
    void daubAccepted(ServerCard& card, int pos, const Context& context) const override;
    std::string judgeSave(ServerCard& card, const platform::Value& params, const Context& context) const override;
    std::string judgeSpecialDaub(ServerCard& card, const platform::Value& params,
                                 const Context& context) const override;
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
    // The collection item a won card brings: the one it carries.
    std::string itemOf(const ServerCard& card, const Context& context) const override;
};

}  // namespace backend
