#pragma once

#include <optional>
#include <string>

#include "backend/HttpFrontDoor.h"
#include "backend/LogStore.h"
#include "backend/LoginService.h"
#include "backend/RemotingGateway.h"
#include "backend/gameserver/RoundTimings.h"

namespace backend {

// The command line of the loopback back end. The signing secret comes from --secret or the
// environment variable BINGO_BACKEND_SECRET; without either a random one is made per run.
struct BackendOptions {
    static constexpr const char* kSecretVariable = "BINGO_BACKEND_SECRET";
    // The game server's zone password, the same setting the game is built with.
    static constexpr const char* kZonePasswordVariable = "BINGO_ZONE_PASSWORD";

    std::string host = "127.0.0.1";
    int httpPort = 0;
    int gamePort = 0;
    std::string db = "bingo-backend.sqlite";
    std::string dataDir = "assets";
    // Where the build generated the music that the data folder names under sounds/.
    std::string soundsDir;
    // The billing stand-in's private key; empty keeps it in ".billing/" of the data folder,
    // which the file route never serves.
    std::string billingKey;
    std::string secret;
    std::string zonePassword;
    // The advert configuration file; without one no player sees adverts.
    std::string adsConfig;
    RoundTimings timings;
    // The experience of the first level step: level L starts at step x L(L-1)/2.
    int levelStep = 100;
    // The level a new player starts at (see PlayerStore::setStartLevel).
    int startLevel = 1;
    // How long and how many connections the HTTP side waits on.
    HttpFrontDoor::Limits httpLimits;
    // New players a minute, from one address and from all together.
    LoginService::NewPlayerLimits newPlayerLimits{60, 600, 60};
    // What the full logs and the remoting gateway's kept answers may take.
    LogLimits logLimits;
    ReplayLimits replayLimits;
    // What one game-server connection may hold (see GameServerOptions).
    int gameLoginTimeoutMs = 10000;
    int gameIdleTimeoutMs = 15 * 60 * 1000;
    int gameMessageTimeoutMs = 10000;
    int gameMaxQueuedBytes = 4 << 20;
    // Threads the game rooms are spread over, beside the zone's own (see GameServerOptions).
    int gameRoomThreads = 4;
    bool help = false;

    // nullopt with the reason on a bad command line.
    static std::optional<BackendOptions> parse(int argc, const char* const* argv, std::string* error);
    static std::string usage();
};

}  // namespace backend
