#pragma once

#include "backend/SessionSigner.h"
#include "backend/gameserver/BingoRules.h"
#include "backend/gameserver/PlayerLedger.h"
#include "backend/gameserver/RoundTimings.h"
#include "platform/value/Value.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace backend {

struct GameServerOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0 picks a free port
    std::string zone = "bingo";
    // The zone's own password, the same setting the game's build is given; empty for none. The
    // login password carries it in front of the player's session signature.
    std::string password;
    // Checks the session signature of a login against its user name, as the remoting gateway
    // does; the back end's own signer. Without one no signature is valid.
    SessionSigner signer{SessionSigner::randomSecret()};
    // The settings document whose rooms become the game rooms.
    std::string settingsXml;
    // The offline modes document the devices play their local rounds by; it bounds what their
    // rewards reports are credited. Null: the devices' defaults.
    platform::Value offlineModes;
    RoundTimings timings;
    // Milliseconds of a steady clock, for how long rounds played on the device have run; empty: the
    // system's.
    std::function<std::int64_t()> clockMs;
    int maxUsersPerRoom = 500;
    // What one connection may hold: time to log in, then time without a message; time a message
    // may take to arrive whole, and its size; bytes waiting for a slow reader.
    int loginTimeoutMs = 10000;
    int idleTimeoutMs = 15 * 60 * 1000;
    int partialMessageTimeoutMs = 10000;
    std::size_t maxMessageBytes = 64u << 10;
    std::size_t maxQueuedBytes = 4u << 20;
    // Threads that read and write the players' sockets, beside the game's own thread: one a core,
    // at least 4. Their writes and reads are most of the server's work, and a burst (a call to
    // every player of the rooms) is drained sooner the fewer connections a thread holds.
    int socketThreads = std::max(4, static_cast<int>(std::thread::hardware_concurrency()));
    // Threads the game rooms are spread over, beside the zone's own thread: each room runs on one.
    int roomThreads = 4;
    unsigned seed = 0;
    // Shared with the caller, which may keep its own handle (a ledger's tables); no rules: the game's own.
    std::shared_ptr<BingoRules> rules;
    std::shared_ptr<PlayerLedger> ledger;
};

}  // namespace backend
