// Times the real start of the game, headless, from process start to the first screen, and prints
// "startup N ms". Against a running loopback back end (--bootup-url URL, with --data-dir of a
// player it knows), or, without one, against a back end started inside this program.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "backend/Backend.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "backend/gameserver/GameServer.h"
#include "bingo/core/view/popups/PopupGDPR.h"
#include "bingo/root/BingoMirlo_Android.h"
#include "bingo/root/DesktopShell.h"
#include "core/utils/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/RealClock.h"
#include "platform/storage/FileIO.h"

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

// A first start asks for the login type and the consent: both are answered at once.
platform::display::DisplayObjectPtr findNamed(const platform::display::DisplayObjectPtr& from,
                                              const std::string& name) {
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(from);
    if (!container || !container->visible()) return nullptr;
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt(i);
        if (child->name() == name && child->visible()) return child;
        if (auto popup = std::dynamic_pointer_cast<bingo::PopupGDPR>(child); popup && name == "consent") {
            if (auto button = findNamed(popup, "btn")) return button;
        }
        if (auto deeper = findNamed(child, name)) return deeper;
    }
    return nullptr;
}

void clickIfThere(const platform::display::DisplayObjectPtr& stage, const std::string& name) {
    if (auto target = findNamed(stage, name))
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
}

}  // namespace

int main(int argc, char** argv) {
    std::string bootupUrl, dataDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--bootup-url") bootupUrl = argv[i + 1];
        if (flag == "--data-dir") dataDir = argv[i + 1];
    }
    // The log stays in memory; writing it out is not start-up's cost.
    core::Log::setDebugOutput([](const std::string&) {});
    std::unique_ptr<backend::Backend> http;
    std::unique_ptr<backend::GameServer> game;
    const std::string password = std::getenv("BINGO_ZONE_PASSWORD") ? std::getenv("BINGO_ZONE_PASSWORD") : "bench";
    if (bootupUrl.empty()) {
        backend::BackendOptions options;
        options.db = ":memory:";
        options.dataDir = std::string(BINGO_SOURCE_DIR) + "/assets";
        options.zonePassword = password;
        http = std::make_unique<backend::Backend>(options);
        backend::GameServerOptions gameOptions;
        gameOptions.password = password;
        // The zone login is checked against the session the HTTP side signed.
        gameOptions.signer = http->signer();
        gameOptions.ledger = std::make_shared<backend::DatabaseLedger>(http->database());
        std::ifstream settings(std::filesystem::path(options.dataDir) / "settings/game_setup.xml");
        gameOptions.settingsXml.assign(std::istreambuf_iterator<char>(settings), std::istreambuf_iterator<char>());
        game = std::make_unique<backend::GameServer>(gameOptions);
        if (!http->start() || !game->start()) {
            std::fprintf(stderr, "the back end did not start\n");
            return 1;
        }
        http->setGamePort(game->port());
        bootupUrl = http->url("/bootup");
    }
    if (dataDir.empty()) dataDir = (std::filesystem::temp_directory_path() / "bingo-startup-bench").string();
    std::filesystem::current_path(BINGO_SOURCE_DIR);

    // As the game does: the local store syncs to disk off the loop.
    platform::storage::FileIO::setBackgroundWrites(true);
    platform::host::Host host(std::make_unique<platform::host::RealClock>());
    bingo::DesktopShell shell(host, {1024, 768, bootupUrl, dataDir, password});
    shell.start();
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!shell.firstScreenShown()) {
        if (std::chrono::steady_clock::now() > limit) {
            std::fprintf(stderr, "no first screen within 60 s\n");
            return 1;
        }
        host.turn();
        clickIfThere(shell.stage(), "guestBtn");
        clickIfThere(shell.stage(), "consent");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart).count();
    std::printf("startup %lld ms\n", static_cast<long long>(ms));
    if (game) game->stop();
    if (http) http->stop();
    return 0;
}
