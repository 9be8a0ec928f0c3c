#include "LoopbackPlayer.h"
#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backend/Database.h"
#include "backend/PlayerStore.h"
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
#include "platform/storage/SharedObject.h"
#include "support/LoopbackHttpServer.h"

namespace bingo::testing {
namespace {

using platform::Value;

// Whole classic rounds on the real buy-card and game screens, headless on the virtual clock: the
// player taps a card slot, watches the count-down, daubs by taps on the cells, takes a booster
// from the meter and taps the bingo button; against the loopback game server with its player
// records, or (true) for a level-3 player through the offline game server.
class GameScreenRound : public RoomFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        UILayoutPC::init();
        core::AssetClassesLoaderCommand::linkageSuffix = "";
        environment = coretest::TestEnvironment::install();
        environment->set(core::SFSProConnector::KEY_ZONE_PASSWORD, Value(testsupport::kZonePassword));
        environment->set("base_timerDelay", 40);
        environment->set("isAIRBuild", true);

        db = std::make_unique<backend::Database>((folder.path() / "players.sqlite").string());
        players = std::make_unique<backend::PlayerStore>(*db);
        auto ledger = std::make_shared<backend::DatabaseLedger>(*db);
        ASSERT_TRUE(players->createTables() && ledger->createTables());
        playerId = players->login("device-1", "", "2026-12-26 10:00:00")->id;
        const std::string userId = std::to_string(playerId);
        auto params = Value::object();
        params.set("user_id", userId);
        params.set("user_sig", testsupport::testSigner().sign(userId));
        environment->set(core::GameEnvironment::KEY_ROOT_PARAMS, params);
        environment->set(core::BingoSFSProConnector::KEY_OFFLINE_MODE, Value(offline()));
        player->initData(key, parse(R"({"user_info": {"name": "Player", "fname": "Pia", "xp": 420, "level": 3,
            "chips": )" + std::to_string(backend::PlayerStore::kStartChips) + R"(, "boosters": 4, "keys": 1},
            "soloBingo": {}})"));
        context->commandMap()->mapEvent(PlayerStatChangeEvent::SET_VALUES, platform::mvc::ClassRef::of<CmdPlayerChangeStat>(),
                                        platform::mvc::ClassRef::of<PlayerStatChangeEvent>());

        backend::GameServerOptions options;
        options.password = testsupport::kZonePassword;
        options.signer = testsupport::testSigner();
        options.settingsXml = kRoomSettingsXml;
        options.timings = testsupport::fastTimings();
        options.timings.startCountDownSeconds = 4;
        // Calls far enough apart in real time for the screens' animations to run between them.
        options.timings.callIntervalMs = 40;
        options.seed = 11;
        options.ledger = ledger;
        server = std::make_unique<backend::GameServer>(options);
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        web.get("/sfs/config.xml", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(testsupport::configFor(server->port()), "text/xml");
        });
        web.start();

        core::SFSClassesMap().map(injector());
        connector = injector().getInstance<core::SmartFoxConnector>();
        connector->initService(Value(web.url("/sfs/config.xml")));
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
        bus->addEventListener(core::SFSConnectorBaseEvent::LOGIN_SUCCESS, [this](platform::events::Event&) { ++logins; });
        bus->addEventListener(core::BingoSFSEvent::GAME_SUMMARY, [this](platform::events::Event& e) {
            summaries.push_back(static_cast<core::GameEvent&>(e).eventData()->data());
        });
        bus->addEventListener(BingoGameEvent::PLAY_SOUND, [this](platform::events::Event& e) {
            if (auto vo = std::dynamic_pointer_cast<VOPlayGameSound>(static_cast<core::GameEvent&>(e).eventData()))
                for (const auto& name : vo->soundNames()) sounds.push_back(name);
        });
        bus->addEventListener(core::SFSSendCommandEvent::SEND, [this](platform::events::Event& e) {
            if (auto* send = dynamic_cast<core::SFSSendCommandEvent*>(&e)) sentCodes.push_back(send->command());
        });
        connector->connect();
        ASSERT_TRUE(pump([&] { return logins > 0 && !connector->getAllRooms().empty(); })) << "logged in";
    }
    void TearDown() override {
        RoomFixture::TearDown();
        if (const auto manager = injector().getInstance<OfflineBingoSFSManager>()) manager->cleanUp();
        if (timer) timer->cleanUp();
        connector->cleanUp();
        server->stop();
        coretest::TestEnvironment::uninstall();
    }

    bool offline() const { return GetParam(); }
    bool pump(const std::function<bool()>& done, int steps = 60000) {
        for (int i = 0; i < steps && !done(); ++i) {
            host.advance(offline() ? 100 : 40);
            http.poll();
            core::Utilities::httpClient().poll();
            if (other) other->client.poll();
            if (!offline()) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return done();
    }
    std::shared_ptr<BuyCardView> buyCardView() {
        auto view = roomView();
        return view ? std::dynamic_pointer_cast<BuyCardView>(view->buyCardView()) : nullptr;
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
    std::vector<Value> summaries;
    std::vector<std::string> sounds;
    std::vector<std::string> sentCodes;
};

TEST_P(GameScreenRound, OneToFourCardsAreBoughtAndPlayedOnTheScreens) {
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardView() != nullptr; })) << "the join opens the buy-card screen";
    struct Case {
        int cards;
        int price;
    } cases[] = {{1, 10}, {2, 20}, {3, 30}, {4, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        ASSERT_TRUE(pump([&] { return buyCardView() && buyCardView()->currentState() == 0; }));
        auto buy = buyCardView();
        auto slots = buy->cardBuyState()->slots();
        ASSERT_EQ(slots.size(), 4u);
        EXPECT_EQ(std::dynamic_pointer_cast<platform::display::TextField>(slots[c.cards - 1]->part("txt"))->text(),
                  std::to_string(c.price));
        EXPECT_FALSE(slots[3]->locked()) << "a level-3 player has every slot";
        const int before = player->chips();
        sounds.clear();
        tap(*slots[c.cards - 1]);
        EXPECT_EQ(player->chips(), before - c.price) << "the price is held back at the tap";
        EXPECT_EQ(buy->currentState(), 1);
        ASSERT_TRUE(pump([&] { return screen() != nullptr; })) << "the round starts";
        EXPECT_EQ(player->chips(), before - c.price) << "and spent on the server's answer";
        for (const char* cue : {"3", "2", "ready", "go"})
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), cue), sounds.end()) << cue;

        auto game = screen();
        ASSERT_EQ(game->components().size(), 7u);
        EXPECT_EQ(game->components()[3]->x(), 210);
        for (int id = 0; id < c.cards; ++id) EXPECT_TRUE(game->getCard(id)) << id;
        EXPECT_FALSE(game->getCard(c.cards));
        const std::size_t summariesBefore = summaries.size();
        playRound(summariesBefore);
        ASSERT_FALSE(summaries.empty());
        EXPECT_GT(sentCount("rae11"), 0u) << "daubs went out from the taps";
        // The summary popup pays the round's chips when it shows them.
        player->setChips(key, summaries.back().get("chips").toInt());
        if (!offline()) {
            // Booked on the ledger's thread, behind the database's other writers.
            ASSERT_TRUE(pump([&] { return players->find(playerId)->chips == player->chips(); }))
                << "client " << player->chips() << " server " << players->find(playerId)->chips;
        }
        ASSERT_TRUE(pump([&] { return buyCardView() != nullptr; })) << "the next buy-card screen";
        EXPECT_FALSE(roomView()->gameScreenView());
    }
    EXPECT_GT(sentCount("rae12"), 0u) << "bingos were claimed from the button";
    EXPECT_GT(sentCount("rae14"), 0u) << "a booster was taken from the meter";
}

TEST_P(GameScreenRound, ARefusedPurchaseGivesTheChipsBack) {
    if (offline()) GTEST_SKIP() << "the offline game server sells whatever the client asks";
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardView() != nullptr; }));
    // The server's record has less than the client believes: the purchase is refused.
    ASSERT_TRUE(db->execute(("UPDATE players SET chips = 5 WHERE id = " + std::to_string(playerId)).c_str()));
    const int before = player->chips();
    tap(*buyCardView()->cardBuyState()->slots()[1]);
    EXPECT_EQ(player->chips(), before - 20);
    ASSERT_TRUE(pump([&] { return player->chips() == before; })) << "given back on the refusal";
    EXPECT_EQ(buyCardView()->currentState(), 0) << "the slots are back";
}

TEST_P(GameScreenRound, ShortChipsAskForChipsAndBuyNothing) {
    std::vector<Value> requests;
    int purchases = 0;
    context->eventDispatcher()->addEventListener(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS, [&](platform::events::Event& e) {
        requests.push_back(static_cast<core::GameEvent&>(e).eventData()->data());
    });
    context->eventDispatcher()->addEventListener(core::SmartFoxConnectorEvent::BUY_CARD,
                                                 [&](platform::events::Event&) { ++purchases; });
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardView() != nullptr; }));
    player->setChips(key, 30 - player->chips());
    tap(*buyCardView()->cardBuyState()->slots()[3]);
    ASSERT_EQ(requests.size(), 1u) << "40 chips are more than the 30 the player has";
    EXPECT_EQ(requests[0].get("type").toInt(), 0) << "the store's chips tab";
    EXPECT_FALSE(requests[0].get("calledAfterHeRanOut").toBool());
    EXPECT_EQ(player->chips(), 30);
    EXPECT_EQ(buyCardView()->currentState(), 0);
    EXPECT_EQ(purchases, 0);
    tap(*buyCardView()->cardBuyState()->slots()[2]);
    EXPECT_EQ(player->chips(), 0) << "chips equal to the price buy";
    EXPECT_EQ(purchases, 1);
}

TEST_P(GameScreenRound, APurchaseWithoutAnAnswerGivesTheChipsBack) {
    if (offline()) GTEST_SKIP() << "the offline game server always answers";
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardView() != nullptr; }));
    server->stop();
    const int before = player->chips();
    tap(*buyCardView()->cardBuyState()->slots()[0]);
    EXPECT_EQ(player->chips(), before - 10);
    host.advance(BuyCardMediator::PURCHASE_REPLY_TIMEOUT_MS - 100);
    EXPECT_EQ(player->chips(), before - 10) << "held back while an answer may still come";
    ASSERT_TRUE(pump([&] { return player->chips() == before; }, 100)) << "given back once none came in time";
    EXPECT_EQ(buyCardView()->currentState(), 0);
}

TEST_P(GameScreenRound, ASecondClientSeesTheChatLineAndTheBingo) {
    if (offline()) GTEST_SKIP() << "an offline round has no other players";
    other = std::make_unique<testsupport::LoopbackPlayer>(server->port(), "bo", false);
    other->start();
    ASSERT_TRUE(pump([&] { return !other->rooms.empty(); }));
    other->join("room_5_card4");
    enter("room_5_card4");
    ASSERT_TRUE(pump([&] { return buyCardView() != nullptr && other->count("rae24") > 0; }));
    tap(*buyCardView()->cardBuyState()->slots()[1]);
    ASSERT_TRUE(pump([&] { return screen() != nullptr; }));
    auto panel = std::dynamic_pointer_cast<ChatAndWinnersView>(screen()->components()[2]);
    auto chat = panel->chat();
    chat->input()->setText("good luck Bo");
    chat->enterKey();
    auto hello = Value::object();
    hello.set("msg", "thanks Pia");
    other->send("rae16", hello);
    // Without boosters nothing stops the taps, and every number of the round is called.
    playRound(0, false);
    ASSERT_TRUE(pump([&] { return other->count("rae16") >= 2 && other->count("rae23") > 0; }, 4000));
    bool heard = false;
    for (const auto& line : other->received["rae16"]) heard = heard || line.get("message").toString() == "good luck Bo";
    EXPECT_TRUE(heard) << "the second client sees the chat line";
    EXPECT_FALSE(other->last("rae23").get("usr_name").toString().empty()) << "and the bingo";
    bool shown = false;
    for (const auto& entry : chat->entries()) shown = shown || entry.message->text().find("thanks Pia") != std::string::npos;
    EXPECT_TRUE(shown) << "and ours shows its line";
    EXPECT_FALSE(panel->winners()->rows().empty()) << "our winners list shows the bingo";
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, GameScreenRound, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Offline" : "Online"; });

}  // namespace
}  // namespace bingo::testing
