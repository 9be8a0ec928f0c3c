#pragma once

#include <string>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The game server's side of the boy-and-girl room: a claim holds when the cells the server saw
// marked, whatever the claim lists, bring both figures the room's steps ("daubsPerCharacter";
// none refuses every claim).
class RomanceRoomJudge : public RoomJudge {
public:
    SettingsTarget settingsTarget() const override;
    bool judgesClaims() const override { return true; }
    std::string judgeClaim(const ServerCard& card, const platform::Value& params,
                           const Context& context) const override;
};

}  // namespace backend
