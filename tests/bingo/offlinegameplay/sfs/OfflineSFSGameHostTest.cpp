/*
 * Checks the host that runs the offline round from the game's own models, which it finds through
 * the injector. The fixture sets up that surrounding game: a player, a room, the app store, the
 * timer and the connector in offline mode. The tests read the room and player back through the
 * host, measure a text it shows, and play a round through the service that mapService sets up. The
 * request for the modes document is caught and held, so the test decides when it is answered.
 * Events of the round are recorded with their virtual time, and commands to the server by name.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSGameHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "bingo/events/BingoEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/root/UILayoutDevices.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/support/PlayerFixture.h"
#include "bingo/view/room/RoomView.h"
#include "bingo/view/room/card/CardView.h"
#include "bingo/view/room/gamescreen/GameScreenView.h"
#include "core/TestEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/services/GameTimer.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/services/sfs/SFSClassesMap.h"
#include "core/view/ViewPort.h"
#include "platform/storage/SharedObject.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineModes.h"
#include "support/TempFolder.h"

namespace bingo {
namespace {

// Reaches nsViewSetterKey through the base Open, because setters such as setGameScreen demand that
// key as their first argument.
struct ViewKey : core::nsViewSetter::Open {
    static core::nsViewSetter key() { return nsViewSetterKey(); }
};

// The game around the local game server: the context's injector with a level-3 player, the
// classic room's model, the app store, the game timer and the connector in offline mode. The
// asset loader is a listener that answers the modes document request.
class OfflineSFSGameHostTest : public testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Set before the app store is opened, so the test's data stays in the temporary folder.
        platform::storage::SharedObject::setStorageFolder(folder.path());
        environment = coretest::TestEnvironment::install();
        environment->set("base_timerDelay", 40);
        environment->set(core::BingoSFSProConnector::KEY_OFFLINE_MODE, platform::Value(true));

        player->setId(key, "u3");
        // These values come back in the first test as the player info: experience 420, level 3, 4
        // boosters and the network id "fb3".
        player->initData(key, parse(R"({"user_info": {"name": "Player", "xp": 420, "level": 3, "boosters": 4,
            "net_usr_id": "fb3"}, "soloBingo": {}})"));
        // The parts of the room are mapped before the RoomModel is created, so that the injector
        // can supply them.
        injector().mapClass<PowerupMeterModel>();
        injector().mapClass<PatternsModel>();
        injector().mapClass<Pattern>();
        injector().mapClass<RoomModel>();
        room = injector().getInstance<RoomModel>();
        room->mapModels(injector());
        // Replaces the class mapping with this one object, so a later lookup gets the room set up
        // here and not a new one.
        injector().mapValue(room);
        room->init("room_1_card4", settings->getRoomBySFSId("room_1_card4"), platform::Value::object());

        // The app store keeps the marker of the active round. It is mapped as a finished object,
        // so the server and the last test look at the same one.
        auto store = std::make_shared<core::LocalSavedData>();
        store->initialize("radudarove");
        injector().mapValue(store);
        core::SFSClassesMap().map(injector());
        connector = injector().getInstance<core::BingoSFSProConnector>();
        connector->init();
        injector().mapSingleton<core::GameTimer>();
        timer = injector().getInstance<core::GameTimer>();
        timer->startTimer();

        auto bus = context->eventDispatcher();
        bus->addEventListener(core::LoadAssetEvent::LOAD_BY_ASSET_ID, [this](platform::events::Event& e) {
            auto request = static_cast<core::LoadAssetEvent&>(e).request();
            // The cast relies on the event type: a load by asset id carries a
            // LoadAssetByIdEventVO.
            requested.push_back(std::static_pointer_cast<core::LoadAssetByIdEventVO>(request->subVO)->assetId);
            // Kept instead of called, so a test can look at the state between the request and the
            // arrival of the document.
            pendingLoad = request->loadCallback;
        });
        for (const char* type :
             {core::BingoSFSEvent::ACK_BUY_CARD, core::BingoSFSEvent::JOIN_GAME, core::BingoSFSEvent::NUMBER_DRAW,
              core::BingoSFSEvent::GAME_WINNER, core::BingoSFSEvent::GAME_SUMMARY}) {
            bus->addEventListener(type, [this](platform::events::Event& e) {
                // The time is taken from the fixture's virtual clock, which makes the intervals
                // between events exact.
                events.push_back({e.type(), static_cast<double>(host.now())});
            });
        }
        bus->addEventListener(core::SFSSendCommandEvent::SEND, [this](platform::events::Event& e) {
            // Just the name is kept, since the test counts the commands and does not look into
            // them.
            toServer.push_back(static_cast<core::SFSSendCommandEvent&>(e).command());
        });
        // Shared counters that go on counting as events arrive. They start before a test maps the
        // service, because the mapping itself already adds the overlay.
        overlays = count(BingoEvent::LOADING_ANIMATION_ADD);
        overlaysRemoved = count(BingoEvent::LOADING_ANIMATION_REMOVE);
    }
    void TearDown() override {
        // Just one test maps the service, so there may be no manager. If there is, it is cleaned
        // up and unmapped before the connector and the timer that its round runs on.
        if (const auto manager = injector().getInstance<OfflineBingoSFSManager>()) {
            manager->cleanUp();
        }
        injector().unmap<OfflineBingoSFSManager>();
        connector->cleanUp();
        timer->cleanUp();
        coretest::TestEnvironment::uninstall();
        PlayerFixture::TearDown();
    }
    // Returns the moments at which events of this type arrived, in order; the size of the result
    // serves as their count.
    std::vector<double> times(const char* type) const {
        std::vector<double> out;
        for (const auto& [t, at] : events) {
            if (t == type) out.push_back(at);
        }
        return out;
    }

    testsupport::TempFolder folder;
    std::shared_ptr<coretest::TestEnvironment> environment;
    std::shared_ptr<RoomModel> room;
    std::shared_ptr<core::BingoSFSProConnector> connector;
    std::shared_ptr<core::GameTimer> timer;
    std::vector<std::string> requested;
    platform::Callback pendingLoad;
    std::shared_ptr<int> overlays;
    std::shared_ptr<int> overlaysRemoved;
    std::vector<std::pair<std::string, double>> events;
    std::vector<std::string> toServer;
};

TEST_F(OfflineSFSGameHostTest, ReadsTheRoomAndThePlayerFromTheInjector) {
    OfflineSFSGameHost server(context->injector(), context->eventDispatcher(), OfflineSFSRandom(3));
    EXPECT_EQ(server.roomXmlId(), "1");
    const auto patterns = server.roomPatterns();
    ASSERT_EQ(patterns.size(), 2u);
    // Steps of 6 through a card of 5 by 5 cells: 0, 6, 12, 18, 24 is the diagonal from the first
    // cell to the last.
    EXPECT_EQ(patterns[1].cells, (std::vector<int>{0, 6, 12, 18, 24}));
    EXPECT_EQ(patterns[1].collectionId, 2);
    EXPECT_EQ(patterns[1].itemMap, room->patterns()->patterns()[1]->itemMap());
    const OfflineSFSPlayerInfo info = server.player();
    EXPECT_EQ(info.id, "u3");
    EXPECT_EQ(info.netUserId, "fb3");
    EXPECT_EQ(info.xp, 420);
    EXPECT_EQ(info.level, 3);
    EXPECT_EQ(info.boosters, 4);
    EXPECT_EQ(server.botPictureFolder(), "http://res.local/bots/");

    // Without a room model the server sees no room.
    injector().unmap<RoomModel>();
    EXPECT_EQ(server.roomXmlId(), "");
    EXPECT_TRUE(server.roomPatterns().empty());
}

// A found chest's text rises as large as a daub's experience text: by the stage's art scale and the
// card's, readable in the window.
TEST_F(OfflineSFSGameHostTest, TheFoundChestTextIsSizedToTheStageAndTheCard) {
    // Switches the layout for the whole test program, not just for this test; the last line puts
    // the PC layout back for the tests that follow.
    UILayoutDevices::init();
    auto viewport = core::ViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 2048, 1536),
                                           platform::display::Rectangle(0, 0, 2048, 1536), false);
    environment->setNative(core::GameEnvironment::KEY_VIEWPORT, viewport);
    // The round's one card, placed by the game screen at its own scale.
    auto screen = std::make_shared<GameScreenView>();
    screen->init(nullptr, 1, nullptr, nullptr, nullptr);
    screen->addCard(0, std::make_shared<CardView>());
    ASSERT_TRUE(screen->getCard(0));
    // The scale the game screen gives a lone card. The height expected below is computed from it,
    // so a change to it should show up here first.
    ASSERT_DOUBLE_EQ(screen->getCard(0)->scaleX(), 1.59);
    auto room = std::make_shared<RoomView>();
    room->setGameScreen(ViewKey::key(), screen);
    // Mapping the view lets the host find the game screen and its card. This room is the view and
    // hides the fixture's model of the same name.
    injector().mapValue(room);
    OfflineSFSGameHost server(context->injector(), context->eventDispatcher(), OfflineSFSRandom(3));
    auto layer = viewport->tooltipContainer();
    // The layer may already hold children. The new text is added at the end, so its index equals
    // the old count.
    const std::size_t before = layer->numChildren();
    server.showFlyingText("You Found a Chest");
    ASSERT_EQ(layer->numChildren(), before + 1) << "the text rises on the tooltip layer";
    // 26 on the 1024 x 768 layout, twice that on the 2048 x 1536 stage, times the one card's scale.
    EXPECT_GE(layer->getChildAt(before)->height(), 26 * 2 * 1.59);
    screen->cleanUp();
    UILayoutPC::init();
}

// The way the game itself takes: the service is mapped, the modes arrive, the purchase goes
// through the connector, and the round runs to its summary.
TEST_F(OfflineSFSGameHostTest, ClassicRoundThroughTheDiversionOnTheVirtualClock) {
    auto manager = OfflineSFSGameHost::mapService(context->injector(), context->eventDispatcher(), OfflineSFSRandom(9));
    EXPECT_EQ(injector().getInstance<OfflineBingoSFSManager>(), manager);
    // Mapping the service is enough to request the document. The overlay goes up with the request
    // and stays until the answer is delivered.
    ASSERT_EQ(requested, std::vector<std::string>{"200"});
    EXPECT_EQ(*overlays, 1);
    EXPECT_EQ(*overlaysRemoved, 0);
    pendingLoad.call({test::offlineModes()});
    EXPECT_EQ(*overlaysRemoved, 1);

    platform::Value buy = platform::Value::object();
    buy.set("cards", 2);
    connector->sendExtMsg(core::SFSProConstants::AEVT_BUY_CARDS, buy);
    // The round exists as soon as the send returns; no tick has passed yet.
    ASSERT_NE(manager->game(), nullptr);
    // At most 20000 ticks, which is 800 seconds of game time, so a round that hangs ends in a
    // failed check and not in an endless loop.
    for (int i = 0; i < 20000 && times(core::BingoSFSEvent::GAME_SUMMARY).empty(); ++i) {
        host.advance(40);
    }

    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().first, core::BingoSFSEvent::ACK_BUY_CARD);
    EXPECT_EQ(times(core::BingoSFSEvent::JOIN_GAME).size(), 1u);
    const auto calls = times(core::BingoSFSEvent::NUMBER_DRAW);
    ASSERT_GT(calls.size(), 2u);
    // Starts at 1 because each call is compared with the one before it; the wait from the deal to
    // the first number is not checked here.
    for (std::size_t i = 1; i < calls.size(); ++i) {
        // The 4500 ms gate, rounded up to the 40 ms tick.
        EXPECT_EQ(calls[i] - calls[i - 1], 4520) << "call " << i;
    }
    // Nobody daubs in this test, so the winners are bots.
    EXPECT_FALSE(times(core::BingoSFSEvent::GAME_WINNER).empty());
    ASSERT_EQ(times(core::BingoSFSEvent::GAME_SUMMARY).size(), 1u);
    // The list can hold other commands too, such as pings, so the purchase and the payment are
    // counted by name: each must reach the server once.
    EXPECT_EQ(std::count(toServer.begin(), toServer.end(), core::SFSProConstants::AEVT_DUMMY_BCARD), 1);
    EXPECT_EQ(std::count(toServer.begin(), toServer.end(), core::SFSProConstants::AEVT_DUMMY_UPDTE), 1);

    // The round's end leaves no round and a cleared marker.
    host.advance(1000);
    EXPECT_EQ(manager->game(), nullptr);
    EXPECT_EQ(injector().getInstance<core::LocalSavedData>()->data().get("offlineSFSActiveGame").toString(), "0");
}

}  // namespace
}  // namespace bingo
