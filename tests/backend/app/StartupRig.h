#pragma once

// The whole app started headless on the virtual clock against a loopback back end run in this
// process: the HTTP side and, unless asked not to, the game server.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/Backend.h"
#include "backend/gameserver/BingoRoomExtension.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "backend/gameserver/GameServer.h"
#include "backend/gameserver/LocalRoundBounds.h"
#include "bingo/core/view/popups/PopupGDPR.h"
#include "bingo/root/BingoContext.h"
#include "bingo/root/BingoMirlo_Android.h"
#include "bingo/root/DesktopShell.h"
#include "core/events/GameEvent.h"
#include "core/utils/HttpLoads.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/net/HttpClient.h"

namespace testsupport {

inline const std::string kRigZonePassword = "rig-zone-password";

// The loopback back end: its HTTP side on the given data folder, and its game server.
class LoopbackStack {
public:
    explicit LoopbackStack(std::string dataDir = std::string(BINGO_SOURCE_DIR) + "/assets", bool withGameServer = true,
                           std::string adsConfig = "") {
        backend::BackendOptions options;
        options.db = ":memory:";
        options.dataDir = dataDir;
        options.adsConfig = adsConfig;
        options.zonePassword = kRigZonePassword;
        http = std::make_unique<backend::Backend>(options);
        started = http->start();
        if (!withGameServer) {
            // A port nothing listens on.
            http->setGamePort(1);
            return;
        }
        backend::GameServerOptions game;
        game.password = kRigZonePassword;
        game.signer = http->signer();
        auto ledger = std::make_shared<backend::DatabaseLedger>(http->database(), &http->collections());
        // As the back end's program does: rounds played on the device are booked in their table.
        started = started && ledger->createTables();
        game.ledger = ledger;
        std::ifstream settings(std::filesystem::path(BINGO_SOURCE_DIR) / "assets/settings/game_setup.xml");
        game.settingsXml.assign(std::istreambuf_iterator<char>(settings), std::istreambuf_iterator<char>());
        game.offlineModes =
            backend::LocalRoundBounds::readModes(std::string(BINGO_SOURCE_DIR) + "/assets", game.settingsXml);
        // The app plays on a virtual clock, far faster than real time: rounds on the device are
        // timed by a clock as fast, so that their reports do not come too soon for it.
        game.clockMs = [] { return backend::BingoRoomExtension::steadyMs() * 1000; };
        server = std::make_unique<backend::GameServer>(game);
        started = started && server->start();
        http->setGamePort(server->port());
    }
    ~LoopbackStack() {
        if (server) server->stop();
        http->stop();
    }
    std::string bootupUrl() const { return http->url("/bootup"); }

    std::unique_ptr<backend::Backend> http;
    std::unique_ptr<backend::GameServer> server;
    bool started = false;
};

// One run of the program: the host on the virtual clock, or on the one given, and the desktop
// shell with its root. On the real clock the limits of runUntil are real milliseconds.
class AppRun {
public:
    AppRun(const std::string& bootupUrl, const std::filesystem::path& dataDir, int width = 1024, int height = 768,
           std::unique_ptr<platform::host::Clock> clock = nullptr)
        : host(clock ? std::move(clock) : std::make_unique<platform::host::VirtualClock>()),
          shell(host, {width, height, bootupUrl, dataDir.string(), kRigZonePassword}) {}

    void start() { shell.start(); }

    // Virtual time passes in 20 ms steps, with a little real time for the network, until the
    // condition holds; false when neither budget sufficed. With holdClockOnHttp the clock stands
    // still while an HTTP exchange is open (for up to five real seconds at a time), so that a slow
    // machine cannot make the app's own time limits run out while the loopback back end is still
    // answering.
    bool runUntil(const std::function<bool()>& done, std::int64_t virtualLimitMs = 300000) {
        using Clock = std::chrono::steady_clock;
        const auto realEnd = Clock::now() + std::chrono::seconds(realLimitSeconds);
        const std::int64_t end = host.now() + virtualLimitMs;
        bool held = false;
        Clock::time_point heldSince;
        while (!done()) {
            if (host.now() >= end || Clock::now() > realEnd) return false;
            const bool pending = holdClockOnHttp && core::HttpLoads::httpClient().pending() > 0;
            if (pending && !held) heldSince = Clock::now();
            held = pending;
            if (held && Clock::now() - heldSince < std::chrono::seconds(5))
                host.turn();
            else
                host.advance(20);
            if (autoConsent) clickConsent();
            if (autoGuest) click("guestBtn");
            std::this_thread::sleep_for(std::chrono::microseconds(800));
        }
        return true;
    }
    void run(std::int64_t ms) {
        runUntil([] { return false; }, ms);
    }

    // The first visible display object of that name, depth first, under the given container.
    static platform::display::DisplayObjectPtr find(const platform::display::DisplayObjectPtr& from,
                                                    const std::string& name) {
        auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(from);
        if (!container || !container->visible()) return nullptr;
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            auto child = container->getChildAt(i);
            if (child->name() == name && child->visible()) return child;
            if (auto deeper = find(child, name)) return deeper;
        }
        return nullptr;
    }
    template <typename T>
    static std::shared_ptr<T> findOf(const platform::display::DisplayObjectPtr& from) {
        auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(from);
        if (!container) return nullptr;
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            auto child = container->getChildAt(i);
            if (auto hit = std::dynamic_pointer_cast<T>(child)) return hit;
            if (auto deeper = findOf<T>(child)) return deeper;
        }
        return nullptr;
    }
    bool click(const std::string& name, const platform::display::DisplayObjectPtr& under = nullptr) {
        auto target = find(under ? under : shell.stage(), name);
        if (!target) return false;
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
        return true;
    }
    // A pointer press and release at the centre of the object, through the stage's hit test as a
    // player's would go: false, and nothing pressed, when something else lies on top of it there.
    bool press(const platform::display::DisplayObjectPtr& target) {
        if (!target) return false;
        const auto& stage = shell.stage();
        const auto box = target->getBounds(stage.get());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        bool onTarget = false;
        for (auto* o = stage->objectUnderPoint(x, y); o && !onTarget; o = o->parent())
            onTarget = o == target.get();
        if (!onTarget) return false;
        stage->handleMouseDown(x, y);
        stage->handleMouseUp(x, y);
        return true;
    }
    // Accepts the terms when the consent popup is up.
    bool clickConsent() {
        auto popup = findOf<bingo::PopupGDPR>(shell.stage());
        return popup && click("btn", popup);
    }

    std::shared_ptr<platform::mvc::Injector> injector() const {
        const auto& context = shell.root()->context();
        return context ? context->getInjector() : nullptr;
    }

    platform::host::Host host;
    bingo::DesktopShell shell;
    bool autoConsent = true;
    bool autoGuest = false;
    bool holdClockOnHttp = false;
    // Only a guard against a run that hangs: the virtual budget is what a test states, and a
    // loaded machine under the sanitizers needs far more real time for it than an idle one; under
    // the thread checker a whole round's steps take minutes there.
#if defined(__SANITIZE_THREAD__)
    int realLimitSeconds = 540;
#else
    int realLimitSeconds = 180;
#endif
};

}  // namespace testsupport
