#pragma once

#include "backend/Database.h"
#include "backend/gameserver/PlayerLedger.h"

namespace backend {

// Books the game server's purchases and rewards on the players' records in the back end's
// database. The user id the zone login carries is the player's id.
class DatabaseLedger : public PlayerLedger {
public:
    explicit DatabaseLedger(Database& db) : db_(db) {}

    bool cardsBought(const std::string& userId, const std::string& settingsRoomId, int cards, int cost) override;
    void roundRewards(const std::string& userId, const std::string& settingsRoomId,
                      const platform::Value& rewards) override;

private:
    Database& db_;
};

}  // namespace backend
