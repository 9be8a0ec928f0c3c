#pragma once

#include "backend/gameserver/BingoRules.h"
#include "backend/gameserver/PlayerLedger.h"
#include "backend/gameserver/RoundTimings.h"

#include <cstdint>
#include <memory>
#include <string>

namespace backend {

struct GameServerOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0 picks a free port
    std::string zone = "bingo";
    // The zone's login password, the same setting the game's build is given.
    std::string password;
    // The settings document whose rooms become the game rooms.
    std::string settingsXml;
    RoundTimings timings;
    int maxUsersPerRoom = 500;
    unsigned seed = 0;
    // The game's own rules when none are given.
    std::shared_ptr<BingoRules> rules;
    std::shared_ptr<PlayerLedger> ledger;
};

}  // namespace backend
