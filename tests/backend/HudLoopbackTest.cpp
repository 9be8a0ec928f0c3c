// The end of a round against the loopback back end's gateway, on the virtual clock: the summary
// counts up and opens the round's chests, the HUD comes back, its experience bar fills and the
// player levels up as the server answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/CollectionService.h"
#include "backend/Database.h"
#include "backend/PlayerRecord.h"
#include "backend/PlayerStore.h"
#include "backend/RemotingGateway.h"
#include "backend/SessionSigner.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/services/LevelUpService.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/anim/AnimCollectionComplete.h"
#include "bingo/view/anim/MediatorsListAnims.h"
#include "bingo/view/popups/PopupGameSummary.h"
#include "bingo/view/popups/PopupGameSummaryMediator.h"
#include "bingo/view/popups/PopupLevelup.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/commands/amf/AMFServerCallMakeCommand.h"
#include "core/data/LocalSavedData.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/net/remoting/NetConnection.h"
#include "platform/storage/SharedObject.h"
#include "support/GatewayTransport.h"
#include "support/TempFolder.h"

namespace {

using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::TextField;

// Server and client run in one process: the gateway, the player store and the collection service
// share one in-memory database, and the client's calls reach them through the transport. Tests
// compare `players`, the stored record, with `player`, the client's model, because a reward must
// reach both. Nothing moves until a test advances `host`.
class HudLoopbackTest : public bingotest::HudTestContext,
                        protected core::nsModelSetter::Open,
                        protected core::nsVOSetter::Open {
protected:
    // The order matters. The storage folder is switched to a temporary one before the saved data
    // is initialised, and the transport is installed before the batch caller is created, so
    // neither touches anything outside this fixture. A failed ASSERT leaves this method early;
    // gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        HudTestContext::SetUp();
        savedFolder = platform::storage::SharedObject::storageFolder();
        platform::storage::SharedObject::setStorageFolder(storage.path());
        ASSERT_TRUE(players.createTables());
        ASSERT_TRUE(collections.createTables());
        ASSERT_TRUE(collections.loadSettings(bingotest::readAsset("settings/game_setup.xml")));
        // The gateway is built without the collection service, so it is handed over here, after
        // its tables and settings are loaded.
        gateway.setCollections(&collections);
        platform::net::NetConnection::setDefaultTransport(transport);
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"base_version", "17.0"},
                                                                                         {"device", "android"},
                                                                                         {"device_version", "13"},
                                                                                         {"lang", "EN"},
                                                                                         {"reso", "2048"},
                                                                                         {"user_type", "guest"}}) {
            env->set(key, value);
        }
        injector().mapValue(std::make_shared<core::LocalSavedData>());
        injector().getInstance<core::LocalSavedData>()->initialize("radudarove");
        injector().mapSingleton<core::AMFBatchCaller>();
        // From here on, dispatching a MAKE event is enough to send a remote call, which lets a
        // test issue one without going through any popup.
        context->commandMap()->mapEvent(core::AMFServerCallEvent::MAKE,
                                        platform::mvc::ClassRef::of<core::AMFServerCallMakeCommand>());
        makeScreen();
        caller = injector().getInstance<core::AMFBatchCaller>();
        caller->initialize("http://127.0.0.1/gateway");
        // Notes the level of each level-up popup when it is requested, not when it is shown. With
        // two levels at once both are listed while the first popup is still in front. For other
        // popups the cast gives null and they are ignored.
        context->eventDispatcher()->addEventListener(core::PopupCreateEvent::CREATE,
                                                     [this](platform::events::Event& e) {
                                                         if (auto vo = std::dynamic_pointer_cast<bingo::PopupVOLevelup>(
                                                                 static_cast<core::PopupCreateEvent&>(e).vo()->vo))
                                                             levelPopups.push_back(vo->level);
                                                     });
    }
    void TearDown() override {
        // The caller is still null if SetUp stopped early. It is cleaned up while its transport is
        // still installed.
        if (caller) caller->cleanUp();
        // The default transport is static and this one was built on the fixture's gateway, so
        // leaving it set would carry it into the next test.
        platform::net::NetConnection::setDefaultTransport(nullptr);
        platform::storage::SharedObject::setStorageFolder(savedFolder);
        HudTestContext::TearDown();
    }

    // A stored player, signed in on the client with what "User.get" answers.
    void storedPlayer(int level, int xp, int keys) {
        // The store creates the record, and the wanted progress is then written over it. The
        // server's copy must exist first, because both the signed boot parameters and the client's
        // sign-in are built from its id and values.
        auto stored = players.login("guest:device", "device", "2026-12-28 10:00:00");
        ASSERT_TRUE(stored);
        stored->level = level;
        stored->xp = xp;
        stored->keys = keys;
        ASSERT_TRUE(players.saveProgress(*stored));
        id = stored->id;
        Value boot = Value::object();
        boot.set("user_id", std::to_string(id));
        // Signed with the same signer the gateway was given, so the session in the boot parameters
        // matches the id.
        boot.set("user_sig", signer.sign(std::to_string(id)));
        injector().getInstance<core::AppParams>()->init(nsModelSetterKey(), boot);
        // The same instant as the gateway's fixed clock, so the record built here and the
        // gateway's answers agree on the time.
        Value record = backend::PlayerRecord::build(*stored, 1800000000);
        record.set("collections", collections.records(id));
        signIn(record);
    }

    // The round's summary; the game server has booked its experience by the time it is sent.
    std::shared_ptr<bingo::PopupGameSummary> summary(int xp, int chests) {
        // Experience goes to the server here, and the popup later credits the same amount to the
        // client. For a player at 990 with a gain of 20, both sides end at 1010.
        backend::PlayerStore::Delta booked;
        booked.xp = xp;
        EXPECT_TRUE(players.addProgress(id, booked));
        auto vo = std::make_shared<bingo::PopupVOGameSummary>();
        // These 150 chips and 6 coins are given to the client alone, since `booked` carries
        // experience and nothing else. Tests that compare balances across the two sides have to
        // subtract them.
        vo->setChips(nsVOSetterKey(), 150);
        vo->setXp(nsVOSetterKey(), xp);
        vo->setCoins(nsVOSetterKey(), 6);
        vo->setChest(nsVOSetterKey(), chests);
        // Closing the summary is what brings the HUD back, so a test must click continue before it
        // can expect the bar to fill.
        vo->setCloseCallback(nsVOSetterKey(), [this] { addHud(homeMode()); });
        dispatch(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
            core::PopupCreateEventVO::classOf<bingo::PopupGameSummary>(), vo)));
        // Gives the popup time to become active. The result is null if none did or if another kind
        // is in front, so callers assert on it first.
        host.advance(300);
        return controller->activePopups().empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<bingo::PopupGameSummary>(controller->activePopups().front());
    }
    static std::shared_ptr<bingo::VOHUDCreate> homeMode() {
        auto vo = std::make_shared<bingo::VOHUDCreate>();
        vo->justHomeButtonMode = true;
        return vo;
    }
    // The event is dispatched straight on the target, with no mouse position involved. A null
    // target fails the test, but the ASSERT returns from this helper alone and the caller goes on.
    static void click(const platform::display::DisplayObjectPtr& target) {
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }
    // The level-up popup's art, above its background.
    static std::shared_ptr<DisplayObjectContainer> artOf(const core::Popup& popup) {
        return std::dynamic_pointer_cast<DisplayObjectContainer>(popup.getChildAt(2));
    }
    // Looks one level down, in each child that is a container, and returns the first button found.
    // Null means there is none, which `click` reports as a failure.
    static platform::display::DisplayObjectPtr continueOf(const core::Popup& popup) {
        for (std::size_t i = 0; i < popup.numChildren(); ++i) {
            auto child = std::dynamic_pointer_cast<DisplayObjectContainer>(popup.getChildAt(i));
            if (auto button = child ? child->getChildByName("continueBtn") : nullptr) return button;
        }
        return nullptr;
    }
    static std::string textIn(const std::shared_ptr<DisplayObjectContainer>& in, const std::string& name) {
        auto field = in ? std::dynamic_pointer_cast<TextField>(in->getChildByName(name)) : nullptr;
        return field ? field->text() : "<none>";
    }
    // Lists the `new_level` of each level-up request the client made, so a repeated or skipped
    // level shows up as a difference in the list.
    std::vector<int> askedLevels() const {
        std::vector<int> levels;
        for (const Value& params : paramsOf(bingo::LevelUpService::API))
            levels.push_back(params.get("new_level").toInt());
        return levels;
    }

    testsupport::TempFolder storage;
    std::filesystem::path savedFolder;
    // Declaration order is construction order: the store, the gateway and the collection service
    // refer to objects declared above them, and the transport refers to the gateway. Moving one
    // above what it uses would hand it an object not yet built.
    backend::Database db{":memory:"};
    backend::PlayerStore players{db};
    backend::SessionSigner signer{"loopback-secret"};
    // The clock is a constant, so the server's answers do not depend on when the test runs.
    backend::RemotingGateway gateway{players, signer, [] { return std::int64_t{1800000000}; }};
    backend::CollectionService collections{db};
    std::shared_ptr<bingotest::GatewayTransport> transport =
        std::make_shared<bingotest::GatewayTransport>(gateway, host);
    std::shared_ptr<core::AMFBatchCaller> caller;
    std::vector<int> levelPopups;
    // The stored player's id, zero until `storedPlayer` has run; `summary` books experience
    // against it.
    std::int64_t id = 0;
};

// One case: the player starts at `level` with `xp`, the round adds `gain`, and `levels` lists the
// levels to be reached, in order. `offlineAfter` is the expected offlineSFSMode flag, which the
// test sets to true at the start. The last two fields are read only when a level is gained.
struct RoundEnd {
    const char* name;
    int level, xp, gain;
    std::vector<int> levels;
    bool offlineAfter;
    const char* firstPopupText;  // descTxt of an ordinary level, titleTxt of level 50 and 100
};

class RoundEndLevelUps : public HudLoopbackTest, public ::testing::WithParamInterface<RoundEnd> {};

TEST_P(RoundEndLevelUps, FillTheBarAndLevelUpOnceForEachLevelCrossed) {
    const RoundEnd& c = GetParam();
    env->set("offlineSFSMode", true);
    storedPlayer(c.level, c.xp, 0);
    auto popup = summary(c.gain, 0);
    ASSERT_TRUE(popup);
    // 3600 ms for the summary to finish counting. Experience is checked before continue is
    // clicked, so the credit must come from the summary and not from the HUD.
    host.advance(1000 + 4 * 600 + 200);
    EXPECT_EQ(player->xp(), c.xp + c.gain) << "the round's experience is credited by the summary";
    click(continueOf(*popup));
    ASSERT_TRUE(hud) << "the round's end brings the HUD back";
    // Waits for one request more than expected, up to 20 seconds. With levels {5} the loop goes on
    // past the first request, so an unwanted second one has time to appear and fail the comparison
    // below.
    for (int i = 0; i < 20 && askedLevels().size() < c.levels.size() + 1; ++i)
        host.advance(1000);
    // Leaves time for the last answer to arrive and be applied before the two sides are compared.
    host.advance(3000);

    EXPECT_EQ(askedLevels(), c.levels);
    const int finalLevel = c.levels.empty() ? c.level : c.levels.back();
    EXPECT_EQ(player->level(), finalLevel);
    EXPECT_EQ(players.find(id)->level, finalLevel) << "the server keeps the same level";
    EXPECT_EQ(levelPopups, c.levels);
    EXPECT_EQ(overlay, 0);
    // With no level gained there must be no popup, and the checks on its art do not apply.
    if (c.levels.empty()) {
        EXPECT_TRUE(controller->activePopups().empty());
        return;
    }
    ASSERT_FALSE(controller->activePopups().empty());
    // The popup of the first level reached stays in front until it is claimed, so the text is
    // checked against `levels.front()` even when two levels were gained.
    auto shown = std::dynamic_pointer_cast<bingo::PopupLevelup>(controller->activePopups().front());
    ASSERT_TRUE(shown);
    // Special levels use different art: the text is in another field, and the claim button sits
    // directly in the art instead of inside "mc".
    const bool special = bingo::PopupLevelup::isSpecialLevel(c.levels.front());
    EXPECT_EQ(textIn(artOf(*shown), special ? "titleTxt" : "descTxt"), c.firstPopupText);
    EXPECT_EQ(env->getBool("offlineSFSMode"), c.offlineAfter);
    auto art = artOf(*shown);
    auto mc = std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("mc"));
    // Just one branch of the choice is evaluated, so a special popup without an "mc" child is not
    // dereferenced.
    click(special ? art->getChildByName("claimBtn") : mc->getChildByName("claimBtn"));
}

// The gains are picked around level limits. 250 + 400 = 650 passes levels 3 and 4 in one round,
// while 500 + 50 = 550 stays at level 3. Offline mode survives levels 3 and 4 and ends at level 5.
// The names become part of the test names, so they keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundEndLevelUps,
    ::testing::Values(
        RoundEnd{"OneLevelIntoTheOnlineRooms", 4, 990, 20, {5}, false, "You unlocked Treasure Walk! Play it now."},
        RoundEnd{"TwoLevelsAtOnce", 2, 250, 400, {3, 4}, true, "You unlocked Classic Beach! Play it now."},
        RoundEnd{"LevelFifty", 49, 122450, 100, {50}, false, "CONGRATULATIONS"},
        RoundEnd{"LevelHundred", 99, 494990, 20, {100}, false, "CONGRATULATIONS"},
        RoundEnd{"NoLevelYet", 3, 500, 50, {}, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudLoopbackTest, LevelFiftyPaysAndListsTheWholeReward) {
    storedPlayer(49, 122450, 0);
    // Taken before the summary runs, so the later difference holds both the round's chips and the
    // reward.
    const int chips = player->chips();
    auto popup = summary(100, 0);
    host.advance(3800);
    click(continueOf(*popup));
    // Covers the bar filling, the level-up request and its answer.
    host.advance(8000);
    ASSERT_EQ(askedLevels(), std::vector<int>{50});
    // The client gains 150 from the round and 5000 from the level, 5150 in all. The server's
    // balance below rises by 5000 alone, because the round's chips were not booked there.
    EXPECT_EQ(player->chips(), chips + 150 + 5000);
    EXPECT_EQ(player->keys(), 5);
    EXPECT_EQ(players.find(id)->chips, backend::PlayerStore::kStartChips + 5000) << "paid once, on the server too";
    auto shown = controller->activePopups().front();
    EXPECT_EQ(textIn(artOf(*shown), "creditsTxt"), "5000 Chips");
    EXPECT_EQ(textIn(artOf(*shown), "keysTxt"), "5 Keys");
}

TEST_F(HudLoopbackTest, SummaryOpensTheRoundsChestsThroughTheGatewayAndContinues) {
    // Four keys for four chests, so opening them all must bring both sides down to exactly zero.
    storedPlayer(6, 1600, 4);
    auto popup = summary(10, 4);
    ASSERT_TRUE(popup);
    host.advance(1000 + 4 * 600 + 2500);
    // All four chests are asked for in a single call with qty 4, not one call per chest.
    auto asked = paramsOf(bingo::PopupGameSummaryMediator::API);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].get("qty").toInt(), 4);
    // The chests are opened one after another, so the wait ends when continue becomes available,
    // or after 5 seconds at the latest.
    for (int i = 0; i < 10 && !popup->continueEnabled(); ++i)
        host.advance(500);
    EXPECT_TRUE(popup->continueEnabled());
    EXPECT_EQ(popup->chestsLeft(), 0u);
    EXPECT_EQ(players.find(id)->keys, 0) << "the server spent the keys";
    EXPECT_EQ(player->keys(), 0) << "so did the client, one per chest opened";
    auto stored = players.find(id);
    // What the chests held is not fixed here, so the test compares gains: the client's without the
    // summary's 150 chips against the server's. Coins are treated the same way, less the summary's
    // 6.
    EXPECT_EQ(player->chips() - 150 - backend::PlayerStore::kStartChips,
              stored->chips - backend::PlayerStore::kStartChips)
        << "the chests' chips match on both sides";
    EXPECT_EQ(player->coins() - 6 - backend::PlayerStore::kStartCoins,
              stored->coins - backend::PlayerStore::kStartCoins);
    click(continueOf(*popup));
    EXPECT_EQ(popup->status(), core::Popup::STATUS_CLOSED);
    EXPECT_TRUE(hud);
}

// Room "1": one of each of its three items completes level 1 (500 chips), three of each level 3
// (5 coins); a fully claimed collection resets to level 1.
class CollectionLoopbackTest : public HudLoopbackTest {
protected:
    // The base SetUp runs first because it creates the context and the screen. The mediators must
    // be mapped before a popup is opened, or its view would have none to drive it.
    void SetUp() override {
        HudLoopbackTest::SetUp();
        for (const auto& pair : bingo::MediatorsListAnims().getList())
            context->mediatorMap()->mapView(pair.viewClass, pair.mediatorClass);
        injector().mapSingleton<bingo::RoomModel>();
        injector().mapSingleton<backend::DatabaseLedger>();
        // Turns the request for a collection popup into a popup creation that carries the same
        // value object, which is the path `open` relies on.
        context->eventDispatcher()->addEventListener(
            bingo::BingoUIEvent::SHOW_POPUP_COLLECTION, [this](platform::events::Event& e) {
                auto vo =
                    std::dynamic_pointer_cast<bingo::PopupVOCollection>(static_cast<core::GameEvent&>(e).eventData());
                dispatch(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
                    core::PopupCreateEventVO::classOf<bingo::PopupCollection>(), vo)));
            });
    }
    // Rounds of room "1" won these items on the server; then the client signs in.
    void wonOnServer(const std::vector<const char*>& rounds) {
        // Signs the client in with an empty collection. The rewards below change the server's
        // records after that, so the record is built again and signed in a second time.
        storedPlayer(6, 1600, 0);
        backend::DatabaseLedger ledger(db, &collections);
        ASSERT_TRUE(ledger.createTables());
        int round = 0;
        // Each string is one round's winnings as JSON, from item to count, booked under its own
        // round number starting at 1.
        for (const char* items : rounds) {
            Value rewards = Value::object();
            rewards.set("coll_itms", platform::Json::parseOr(items, Value::object()));
            ledger.roundRewards(std::to_string(id), "1", ++round, rewards);
        }
        Value record = backend::PlayerRecord::build(*players.find(id), 1800000000);
        record.set("collections", collections.records(id));
        signIn(record);
        // Runs after the sign-in, so the collection model is filled from the fresh record.
        player->collections()->initFrom(nsModelSetterKey(), {"1"});
    }
    // Returns the first collection popup among the active ones, or null. An earlier one must have
    // closed by then, or it would be returned in place of the new one.
    std::shared_ptr<bingo::PopupCollection> open() {
        dispatch(std::make_shared<bingo::BingoUIEvent>(
            bingo::BingoUIEvent::SHOW_POPUP_COLLECTION,
            std::make_shared<bingo::PopupVOCollection>(std::string("room_1_card4"))));
        host.advance(600);
        for (const auto& popup : controller->activePopups())
            if (auto found = std::dynamic_pointer_cast<bingo::PopupCollection>(popup)) return found;
        return nullptr;
    }
    // The same button serves for the claim and for the reset. The search stops at the first child
    // whose art has a footer.
    static platform::display::DisplayObjectPtr rewardButton(const bingo::PopupCollection& popup) {
        for (std::size_t i = 0; i < popup.numChildren(); ++i) {
            auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(popup.getChildAt(i));
            auto footer =
                art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("footerMc")) : nullptr;
            if (footer) return footer->getChildByName("rewardBtn");
        }
        return nullptr;
    }
};

TEST_F(CollectionLoopbackTest, AClaimIsPaidOnceByTheServerAndTheClientShowsTheSame) {
    // Item 1 comes from the first round, items 2 and 3 from the second; together they complete
    // level 1.
    wonOnServer({R"({"1": 1})", R"({"2": 1, "3": 1})"});
    auto popup = open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->items().size(), 3u);
    for (const auto& item : popup->items())
        EXPECT_EQ(item->display()->currentFrame(), 1) << "each item found";
    // A copy of the stored record, so later payments do not change the balance compared against.
    const auto before = *players.find(id);
    const int clientChips = player->chips();
    click(rewardButton(*popup));
    // Long enough for the batch caller's delay of up to two seconds, plus the answer.
    host.advance(3000);
    EXPECT_EQ(players.find(id)->chips, before.chips + 500) << "the server paid the level";
    EXPECT_EQ(player->chips(), clientChips + 500);
    EXPECT_FALSE(player->collCallSent) << "the server answered";
    EXPECT_EQ(collections.records(id).at(0).get("mst_count").toInt(), 1);

    // The same claim again, as a client that lost its state would send it.
    Value params = Value::object();
    params.set("room_id", "1");
    params.set("level", 1);
    // Sent without the popup, so no client state can hold it back and the refusal has to come from
    // the server.
    dispatch(std::make_shared<core::AMFServerCallEvent>("Collections.comColl", params));
    host.advance(3000);
    EXPECT_EQ(players.find(id)->chips, before.chips + 500) << "a second claim pays nothing";
}

TEST_F(CollectionLoopbackTest, AResetPressedDuringTheLastClaimReachesTheServerAfterIt) {
    wonOnServer({R"({"1": 1, "2": 1, "3": 1})"});
    // Levels 1 and 2 claimed on the server, and three of each item for level 3.
    std::string reason;
    // Claims made directly on the service, out of the client's sight. One, two and then three of
    // each item are granted in turn, with a claim after the first two grants, which leaves level 3
    // complete but unclaimed.
    ASSERT_TRUE(collections.claim(id, "1", 1, &reason)) << reason;
    backend::DatabaseLedger ledger(db, &collections);
    Value rewards = Value::object();
    rewards.set("coll_itms", platform::Json::parseOr(R"({"1": 2, "2": 2, "3": 2})", Value::object()));
    ledger.roundRewards(std::to_string(id), "1", 9, rewards);
    ASSERT_TRUE(collections.claim(id, "1", 2, &reason)) << reason;
    rewards.set("coll_itms", platform::Json::parseOr(R"({"1": 3, "2": 3, "3": 3})", Value::object()));
    ledger.roundRewards(std::to_string(id), "1", 10, rewards);
    // The client signed in before these claims, so it needs a new record to show level 3 as ready.
    Value record = backend::PlayerRecord::build(*players.find(id), 1800000000);
    record.set("collections", collections.records(id));
    signIn(record);
    player->collections()->initFrom(nsModelSetterKey(), {"1"});

    auto popup = open();
    ASSERT_TRUE(popup);
    // Read after the two claims above, so the final difference is level 3's payment alone.
    const auto coins = players.find(id)->coins;
    // A call just made holds the next batch back for up to two seconds: the claim waits.
    dispatch(std::make_shared<core::AMFServerCallEvent>("User.get"));
    host.advance(100);
    click(rewardButton(*popup));
    host.advance(100);
    // The animation's button closes it; the reopened popup offers the reset at once.
    bingo::AnimCollectionComplete* anim = nullptr;
    // The claim adds its animation as a child of the popup, so it is looked up there by type.
    for (std::size_t i = 0; i < popup->numChildren(); ++i)
        if (auto* found = dynamic_cast<bingo::AnimCollectionComplete*>(popup->getChildAt(i).get())) anim = found;
    ASSERT_TRUE(anim);
    click(std::dynamic_pointer_cast<DisplayObjectContainer>(anim->getChildAt(0))->getChildByName("claimBtn"));
    // Lets the old popup close, since `open` would otherwise find that one again.
    host.advance(700);
    auto again = open();
    ASSERT_TRUE(again);
    // The precondition of the whole test. 100 + 100 + 700 + 600 = 1500 ms have passed since the
    // User.get call, less than the two seconds of delay, so the claim is still waiting when the
    // reset is pressed.
    ASSERT_TRUE(player->collCallSent) << "the claim is still on its way";
    click(rewardButton(*again));
    // Time for the claim's batch and then the reset's to be sent and answered.
    host.advance(5000);
    EXPECT_EQ(players.find(id)->coins, coins + 5) << "the last level paid";
    EXPECT_EQ(collections.records(id).at(0).get("mst_count").toInt(), 1) << "then reset, for room 1";
    EXPECT_FALSE(player->resetBtnClicked);
}

}  // namespace
