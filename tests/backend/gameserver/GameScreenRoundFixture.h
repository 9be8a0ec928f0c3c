#pragma once

#include "LoopbackPlayer.h"
#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "backend/gameserver/BingoRoomExtension.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "bingo/commands/store/CmdPlayerChangeStat.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSGameHost.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/support/RoomFixture.h"
#include "bingo/view/room/buycard/BuyCardMediator.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/view/room/gamescreen/CardsComponent.h"
#include "bingo/view/room/gamescreen/ChatAndWinnersView.h"
#include "bingo/view/room/gamescreen/GameScreenView.h"
#include "bingo/view/room/gamescreen/powerup/PowerupMeter.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/TestEnvironment.h"
#include "core/commands/assets/AssetClassesLoaderCommand.h"
#include "core/data/LocalSavedData.h"
#include "core/events/sfs/SFSOfflineEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/GameTimer.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/utils/HttpLoads.h"
#include "platform/storage/SharedObject.h"
#include "support/LoopbackHttpServer.h"

namespace bingo::testing {

// Whole classic rounds on the real buy-card and game screens, headless on the virtual clock: the
// player taps a card slot, watches the count-down, daubs by taps on the cells, takes a booster
// from the meter and taps the bingo button; against the loopback game server with its player
// records, or (offline()) for a level-3 player through the offline game server.
class GameScreenRoundFixture : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        useRoomSettings();
        // Frames tick as the desktop shell ticks them: animations that play by frames end.
        host.setFrameRate(stage->frameRate());
        stage->setFrameRateListener([this](double fps) { host.setFrameRate(fps); });
        host.addFrameListener([this] { stage->tickFrame(); });
        UILayoutPC::init();
        core::AssetClassesLoaderCommand::linkageSuffix = "";
        environment = coretest::TestEnvironment::install();
        environment->set(core::SFSProConnector::KEY_ZONE_PASSWORD, platform::Value(testsupport::kZonePassword));
        environment->set("base_timerDelay", 40);
        environment->set("isAIRBuild", true);

        db = std::make_unique<backend::Database>((folder.path() / "players.sqlite").string());
        players = std::make_unique<backend::PlayerStore>(*db);
        auto ledger = makeLedger();
        ASSERT_TRUE(players->createTables() && ledger->createTables());
        auto stored = players->login("device-1", "", "2026-12-26 10:00:00");
        // The record's level is the one the player data below shows: the game server opens rooms by it.
        stored->level = 3;
        ASSERT_TRUE(players->saveProgress(*stored));
        playerId = stored->id;
        const std::string userId = std::to_string(playerId);
        auto params = platform::Value::object();
        params.set("user_id", userId);
        params.set("user_sig", testsupport::testSigner().sign(userId));
        environment->set(core::GameEnvironment::KEY_ROOT_PARAMS, params);
        environment->set(core::BingoSFSProConnector::KEY_OFFLINE_MODE, platform::Value(offline()));
        player->initData(key, parse(R"({"user_info": {"name": "Player", "fname": "Pia", "xp": 420, "level": 3,
            "chips": )" + std::to_string(backend::PlayerStore::kStartChips) +
                                    R"(, "boosters": 4, "keys": 1},
            "soloBingo": {}})"));
        context->commandMap()->mapEvent(PlayerStatChangeEvent::SET_VALUES,
                                        platform::mvc::ClassRef::of<CmdPlayerChangeStat>(),
                                        platform::mvc::ClassRef::of<PlayerStatChangeEvent>());

        backend::GameServerOptions options;
        options.password = testsupport::kZonePassword;
        options.signer = testsupport::testSigner();
        options.settingsXml = serverSettingsXml();
        options.timings = testsupport::fastTimings();
        options.timings.startCountDownSeconds = 4;
        options.timings.callIntervalMs = 1;
        // The screens run on the virtual clock: each call waits until the client has taken the
        // last one and a call interval of that clock has passed (pump() says when).
        options.timings.holdCall = [this](int number) {
            if (!callDue.load()) return true;
            lastCall.store(number);
            callDue.store(false);
            return false;
        };
        options.seed = 11;
        options.ledger = ledger;
        // The screens run on a virtual clock: rounds on the device are timed by a clock as fast.
        options.clockMs = [] { return backend::BingoRoomExtension::steadyMs() * 1000; };
        server = std::make_unique<backend::GameServer>(options);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        web.get("/sfs/config.xml", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(testsupport::configFor(server->port()), "text/xml");
        });
        web.start();

        core::SFSClassesMap().map(injector());
        connector = injector().getInstance<core::SmartFoxConnector>();
        connector->initService(platform::Value(web.url("/sfs/config.xml")));
        platform::storage::SharedObject::setStorageFolder(folder.path());
        auto store = std::make_shared<core::LocalSavedData>();
        store->initialize("radudarove");
        injector().mapValue(store);
        if (offline()) {
            injector().mapSingleton<core::GameTimer>();
            timer = injector().getInstance<core::GameTimer>();
            timer->startTimer();
            OfflineSFSGameHost::mapService(context->injector(), context->eventDispatcher(), OfflineSFSRandom(9));
        }
        auto bus = context->eventDispatcher();
        bus->addEventListener(core::SFSConnectorBaseEvent::LOGIN_SUCCESS,
                              [this](platform::events::Event&) { ++logins; });
        bus->addEventListener(core::BingoSFSEvent::GAME_SUMMARY, [this](platform::events::Event& e) {
            summaries.push_back(static_cast<core::GameEvent&>(e).eventData()->data());
        });
        bus->addEventListener(BingoGameEvent::PLAY_SOUND, [this](platform::events::Event& e) {
            if (auto vo = std::dynamic_pointer_cast<VOPlayGameSound>(static_cast<core::GameEvent&>(e).eventData()))
                for (const auto& name : vo->soundNames())
                    sounds.push_back(name);
        });
        bus->addEventListener(core::BingoSFSEvent::NUMBER_DRAW, [this](platform::events::Event& e) {
            lastSeenCall = static_cast<core::GameEvent&>(e).eventData()->data().get("new_number").toInt();
        });
        bus->addEventListener(core::SFSSendCommandEvent::SEND, [this](platform::events::Event& e) {
            if (auto* send = dynamic_cast<core::SFSSendCommandEvent*>(&e)) sentCodes.push_back(send->command());
        });
        connector->connect();
        ASSERT_TRUE(pump([&] { return logins > 0 && !connector->getAllRooms().empty(); })) << "logged in";
    }
    void TearDown() override {
        stage->setFrameRateListener(nullptr);
        RoomFixture::TearDown();
        if (const auto manager = injector().getInstance<OfflineBingoSFSManager>()) manager->cleanUp();
        if (timer) timer->cleanUp();
        connector->cleanUp();
        server->stop();
        coretest::TestEnvironment::uninstall();
    }

    virtual bool offline() const = 0;
    // Virtual ms between calls: long enough for the cards' animations to end between them.
    virtual int callIntervalMs() const { return 500; }
    // Lets the game server make its next call once the client has taken the last one and a call
    // interval has passed since that was let go.
    void paceCalls() {
        if (callDue.load()) return;
        // The calls of a round the player is not in reach the client without its taking them.
        if (!connector->isUserPlayingGame()) lastSeenCall = lastCall.load();
        const bool caughtUp = lastSeenCall == lastCall.load();
        if (caughtUp && host.now() - lastCallDueMs >= callIntervalMs()) {
            lastCallDueMs = host.now();
            callDue.store(true);
        }
    }
    // The game server's rooms, and its bookings on the player records; a room with records of its
    // own adds them.
    virtual std::string serverSettingsXml() const { return kRoomSettingsXml; }
    // Before the link to the game server is made: a room of settings of its own puts them in place.
    virtual void useRoomSettings() {}
    virtual std::shared_ptr<backend::DatabaseLedger> makeLedger() {
        return std::make_shared<backend::DatabaseLedger>(*db);
    }
    // Turns the loop until the condition holds. While the loading overlay is up the room waits on
    // real work (its files, the game server's join), so the virtual clock keeps no faster than
    // real time then: the entry's time-out lapses only when that work really takes that long.
    bool pump(const std::function<bool()>& done, int steps = 60000) {
        for (int i = 0; i < steps && !done(); ++i) {
            paceCalls();
            const std::int64_t step = offline() ? 100 : 40;
            if (*overlaysUp > *overlaysDown) {
                const auto before = std::chrono::steady_clock::now();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const auto passed =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before)
                        .count();
                host.advance(std::min(step, static_cast<std::int64_t>(passed)));
            } else {
                host.advance(step);
            }
            http.poll();
            core::HttpLoads::httpClient().poll();
            if (other) other->client.poll();
            // The game server and the back end's HTTP answers keep real time; offline, only a
            // transfer on its way waits for them.
            if (!offline() || http.pending() > 0 || core::HttpLoads::httpClient().pending() > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return done();
    }
    std::shared_ptr<BuyCardView> buyCardView() {
        auto view = roomView();
        return view ? std::dynamic_pointer_cast<BuyCardView>(view->buyCardView()) : nullptr;
    }
    // The buy-card screen in its buying state, its four slots laid out: ready for a tap.
    bool buyCardReady() {
        auto view = buyCardView();
        if (!view || view->currentState() != 0 || !view->cardBuyState()) return false;
        const auto slots = view->cardBuyState()->slots();
        return slots.size() == 4 && std::all_of(slots.begin(), slots.end(), [&](const auto& slot) {
                   return slot && slot->stage() && slot->getBounds(stage.get()).width > 0;
               });
    }
    std::shared_ptr<bingo::GameScreenView> screen() {
        auto view = roomView();
        return view ? std::dynamic_pointer_cast<bingo::GameScreenView>(view->gameScreenView()) : nullptr;
    }
    // A finger's tap at the middle of what is on the stage.
    void tap(const platform::display::DisplayObject& target) {
        auto box = target.getBounds(stage.get());
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        stage->handleMouseDown(x, y);
        stage->handleMouseUp(x, y);
    }
    std::size_t sentCount(const std::string& code) const {
        return static_cast<std::size_t>(std::count(sentCodes.begin(), sentCodes.end(), code));
    }

    // Plays the round on the screen: taps every called number, the meter when it holds a booster
    // (unless told not to) and the bingo button of a card with a bingo, until the round's summary.
    void playRound(std::size_t summariesBefore, bool takeBoosters = true) {
        std::set<int> claimed;
        ASSERT_TRUE(pump([&] {
            auto game = screen();
            if (game) {
                for (int id = 0; auto card = game->getCard(id); ++id) {
                    auto model = roomModel()->cards()[static_cast<std::size_t>(id)];
                    for (int number : roomModel()->calledNumbers()) {
                        auto cell = card->getCellByValue(number);
                        if (cell && cell->daubState() == 0 && cell->mouseEnabled()) tap(*cell);
                    }
                    auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(card->backGround());
                    if (model->hasABingo() && !claimed.count(id) && art) {
                        claimed.insert(id);
                        tap(*art->getChildByName("bingoBtn"));
                    }
                }
                auto meter = std::dynamic_pointer_cast<PowerupMeter>(game->components()[4]);
                if (takeBoosters && roomModel()->powerup()->state() == PowerupMeterModel::STATE_ACTIVE && meter &&
                    meter->mouseChildren())
                    tap(*meter->powerHitArea());
            }
            return summaries.size() > summariesBefore;
        })) << "the round ends";
    }

    std::shared_ptr<coretest::TestEnvironment> environment;
    std::unique_ptr<backend::Database> db;
    std::unique_ptr<backend::PlayerStore> players;
    std::int64_t playerId = 0;
    std::unique_ptr<backend::GameServer> server;
    testsupport::LoopbackHttpServer web;
    std::shared_ptr<core::SmartFoxConnector> connector;
    std::shared_ptr<core::GameTimer> timer;
    std::unique_ptr<testsupport::LoopbackPlayer> other;
    int logins = 0;
    // The call pacing: whether the next call may come, the last number the server called and the
    // last the client took, and when the last call was let go (virtual ms).
    std::atomic<bool> callDue{false};
    std::atomic<int> lastCall{0};
    int lastSeenCall = 0;
    std::int64_t lastCallDueMs = 0;
    std::vector<platform::Value> summaries;
    std::vector<std::string> sounds;
    std::vector<std::string> sentCodes;
};

}  // namespace bingo::testing
