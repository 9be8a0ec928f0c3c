// bingo-backend: the loopback back end for the game and its tests. Prints one line
// "ready http=PORT game=PORT" once it listens and stops on SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <iostream>

#include "backend/Backend.h"
#include "backend/BackendOptions.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "backend/gameserver/GameServer.h"
#include "backend/gameserver/LocalRoundBounds.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

int main(int argc, char** argv) {
    std::string error;
    auto options = backend::BackendOptions::parse(argc, argv, &error);
    if (!options) {
        std::cerr << "bingo-backend: " << error << "\n" << backend::BackendOptions::usage();
        return 2;
    }
    if (options->help) {
        std::cout << backend::BackendOptions::usage();
        return 0;
    }

    // Blocked before any thread starts, so every thread leaves the signals to sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::Backend http(*options);
    if (!http.start(&error)) {
        std::cerr << "bingo-backend: " << error << "\n";
        return 1;
    }
    backend::GameServerOptions game;
    game.address = options->host;
    game.port = static_cast<std::uint16_t>(options->gamePort);
    game.password = options->zonePassword;
    game.signer = http.signer();
    game.timings = options->timings;
    game.loginTimeoutMs = options->gameLoginTimeoutMs;
    game.idleTimeoutMs = options->gameIdleTimeoutMs;
    game.partialMessageTimeoutMs = options->gameMessageTimeoutMs;
    game.maxQueuedBytes = static_cast<std::size_t>(options->gameMaxQueuedBytes);
    game.roomThreads = options->gameRoomThreads;
    game.seed = std::random_device{}();
    auto ledger = std::make_shared<backend::DatabaseLedger>(http.database(), &http.collections(), &http.tournament());
    if (!ledger->createTables()) {
        std::cerr << "bingo-backend: database: " << http.database().error() << "\n";
        return 1;
    }
    // Rounds cut short by a crash or a stop give their cards' price back before any round starts.
    if (const int refunded = ledger->refundUnfinishedRounds())
        std::clog << "bingo-backend: refunded " << refunded << " purchases of rounds that never finished\n";
    game.ledger = ledger;
    std::ifstream settings(std::filesystem::path(options->dataDir) / "settings" / "game_setup.xml", std::ios::binary);
    game.settingsXml.assign(std::istreambuf_iterator<char>(settings), std::istreambuf_iterator<char>());
    game.offlineModes = backend::LocalRoundBounds::readModes(options->dataDir, game.settingsXml);
    backend::GameServer gameServer(game);
    if (!gameServer.start(&error)) {
        std::cerr << "bingo-backend: game server: " << error << "\n";
        http.stop();
        return 1;
    }
    http.setGamePort(gameServer.port());

    std::cout << "ready http=" << http.httpPort() << " game=" << http.gamePort() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    gameServer.stop();
    http.stop();
    return 0;
}
