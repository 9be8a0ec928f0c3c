// The socks room's gift shop against the loopback back end's gateway, on the virtual clock: the
// shop shows the stored balance, a gift is bought only as the back end answers, and a refusal
// leaves the shop as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/CollectionService.h"
#include "backend/Database.h"
#include "backend/PlayerRecord.h"
#include "backend/PlayerStore.h"
#include "backend/RemotingGateway.h"
#include "backend/SessionSigner.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCollection.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCollectionMediator.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/anim/MediatorsListAnims.h"
#include "core/commands/amf/AMFServerCallMakeCommand.h"
#include "core/data/LocalSavedData.h"
#include "core/services/amf/AMFBatchCaller.h"
#include "platform/display/MouseEvent.h"
#include "platform/net/remoting/NetConnection.h"
#include "platform/storage/SharedObject.h"
#include "rules/special/XmasRoomRules.h"
#include "support/GatewayTransport.h"
#include "support/TempFolder.h"

namespace {

using bingo::SplRoom2014XmasCollection;
using bingo::XmasRoomRules;
using platform::Value;

// Room "25" of the shipped settings: gifts "1" to "12" at $500 up to $5000.
class XmasShopLoopbackTest : public bingotest::HudTestContext, protected core::nsModelSetter::Open {
protected:
    // The order matters: the base class sets up the context first, the commands and mediators are
    // mapped before the screen is made, and the caller is fetched last, once its mapping exists.
    void SetUp() override {
        HudTestContext::SetUp();
        // The storage folder is a setting of the whole process, so the old one is kept here for
        // TearDown to put back.
        savedFolder = platform::storage::SharedObject::storageFolder();
        platform::storage::SharedObject::setStorageFolder(storage.path());
        ASSERT_TRUE(players.createTables());
        ASSERT_TRUE(collections.createTables());
        ASSERT_TRUE(collections.loadSettings(bingotest::readAsset("settings/game_setup.xml")));
        gateway.setCollections(&collections);
        // From here on, remoting connections use this transport by default and reach the gateway
        // object in the same process, without a network.
        platform::net::NetConnection::setDefaultTransport(transport);
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"base_version", "17.0"}, {"device", "android"}, {"lang", "EN"}, {"user_type", "guest"}})
            env->set(key, value);
        injector().mapValue(std::make_shared<core::LocalSavedData>());
        injector().getInstance<core::LocalSavedData>()->initialize("radudarove");
        injector().mapSingleton<core::AMFBatchCaller>();
        context->commandMap()->mapEvent(core::AMFServerCallEvent::MAKE,
                                        platform::mvc::ClassRef::of<core::AMFServerCallMakeCommand>());
        context->commandMap()->mapEvent(core::LoadAssetEvent::LOAD_CLASSES,
                                        platform::mvc::ClassRef::of<bingotest::TestLoadClassesCommand>());
        for (const auto& pair : bingo::MediatorsListAnims().getList())
            context->mediatorMap()->mapView(pair.viewClass, pair.mediatorClass);
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<SplRoom2014XmasCollection>(),
                                        platform::mvc::ClassRef::of<bingo::SplRoom2014XmasCollectionMediator>());
        makeScreen();
        caller = injector().getInstance<core::AMFBatchCaller>();
        caller->initialize("http://127.0.0.1/gateway");
    }
    void TearDown() override {
        // gtest runs TearDown even when an ASSERT has ended SetUp early, and then the caller may
        // never have been set.
        if (caller) caller->cleanUp();
        // The default transport is shared by the whole process and would otherwise outlive this
        // fixture's gateway, which it refers to.
        platform::net::NetConnection::setDefaultTransport(nullptr);
        platform::storage::SharedObject::setStorageFolder(savedFolder);
        HudTestContext::TearDown();
    }

    // Rounds of the room won this much money on the server; then the client signs in.
    void wonOnServer(int money) {
        // Must run before open(), because the sign-in and the balance come from here. The player
        // has to exist first, as the signature and the booking both need the id.
        auto stored = players.login("guest:device", "device", "2026-12-28 10:00:00");
        ASSERT_TRUE(stored);
        id = stored->id;
        Value boot = Value::object();
        boot.set("user_id", std::to_string(id));
        boot.set("user_sig", signer.sign(std::to_string(id)));
        injector().getInstance<core::AppParams>()->init(nsModelSetterKey(), boot);
        // Books the money the way a game server does, as the rewards of game round 1 in room "25".
        backend::DatabaseLedger ledger(db, &collections);
        ASSERT_TRUE(ledger.createTables());
        Value rewards = Value::object();
        Value items = Value::object();
        items.set(XmasRoomRules::MONEY_ITEM, money);
        rewards.set("coll_itms", items);
        ledger.roundRewards(std::to_string(id), "25", 1, rewards);
        // The record is built after the rewards are booked, so client and server start from the
        // same balance.
        Value record = backend::PlayerRecord::build(*players.find(id), 1800000000);
        record.set("collections", collections.records(id));
        signIn(record);
        player->collections()->initFrom(nsModelSetterKey(), {"25"});
    }
    // Opens the shop with the event the client itself uses and returns it, or null if no such
    // popup became active, which is why the tests assert the result.
    std::shared_ptr<SplRoom2014XmasCollection> open() {
        dispatch(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
            core::PopupCreateEventVO::classOf<SplRoom2014XmasCollection>(),
            std::make_shared<bingo::PopupVOCollection>(std::string("room_25_special")))));
        // One second of virtual time lets the popup appear and its money count up to the full
        // balance, which the first test reads straight afterwards.
        host.advance(1000);
        for (const auto& popup : controller->activePopups())
            if (auto found = std::dynamic_pointer_cast<SplRoom2014XmasCollection>(popup)) return found;
        return nullptr;
    }
    // Clicks the slot's buy button. A missing button fails the test, but the ASSERT leaves only
    // this function and the calling test goes on.
    static void press(const bingo::XmasCollectionItem& slot) {
        ASSERT_TRUE(slot.buyBtn());
        slot.buyBtn()->dispatchEvent(
            std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }
    // stored() reads the server's records and local() the client's model; the tests compare them
    // to see which side has changed. Items "1" to "12" are the gifts and "14" is the money.
    int stored(const char* item) { return collections.itemCounts(id, "25").get(item).toInt(); }
    int local(const char* item) { return player->collections()->getRoomCollection("25")->getItemCount(item); }

    testsupport::TempFolder storage;
    std::filesystem::path savedFolder;
    backend::Database db{":memory:"};
    backend::PlayerStore players{db};
    backend::SessionSigner signer{"loopback-secret"};
    backend::RemotingGateway gateway{players, signer, [] { return std::int64_t{1800000000}; }};
    backend::CollectionService collections{db};
    // Declared below the gateway because it is built from it. It also gets the host whose virtual
    // clock the tests advance.
    std::shared_ptr<bingotest::GatewayTransport> transport =
        std::make_shared<bingotest::GatewayTransport>(gateway, host);
    std::shared_ptr<core::AMFBatchCaller> caller;
    std::int64_t id = 0;
};

TEST_F(XmasShopLoopbackTest, AGiftIsBoughtAsTheBackEndAnswers) {
    wonOnServer(1300);
    auto shop = open();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->slots().size(), 12u);
    EXPECT_EQ(shop->shownMoney(), 1300) << "the balance counted up";
    // $500, $800, $1000 and $1200 are within the balance; $1500 and up are not.
    for (std::size_t i = 0; i < shop->slots().size(); ++i)
        EXPECT_EQ(shop->slots()[i]->buyEnabled(), i < 4) << "gift " << i + 1;
    // Holding the request opens a gap between the click and the answer, in which the test can see
    // that the client has not changed anything on its own.
    transport->hold = true;
    press(*shop->slots()[0]);
    host.advance(2500);
    EXPECT_EQ(transport->heldCount(), 1u) << "the buy is on its way";
    EXPECT_EQ(local("14"), 1300) << "nothing is credited before the answer";
    EXPECT_EQ(local("1"), 0);
    EXPECT_FALSE(shop->slots()[0]->checkShown());
    // Gift 2 costs $800 and the client still shows $1300, so it is the pending buy that stops this
    // click, not the price.
    press(*shop->slots()[1]);
    host.advance(2500);
    EXPECT_EQ(transport->heldCount(), 1u) << "one buy at a time";
    // Only now does the request get its answer: 1300 - 500 leaves 800 on both sides.
    transport->release();
    host.advance(1000);
    EXPECT_EQ(stored("1"), 1);
    EXPECT_EQ(stored("14"), 800);
    EXPECT_EQ(local("1"), 1) << "the client shows what the back end answered";
    EXPECT_EQ(local("14"), 800);
    EXPECT_EQ(shop->shownMoney(), 800);
    EXPECT_TRUE(shop->slots()[0]->checkShown());
    EXPECT_FALSE(shop->slots()[0]->buyEnabled()) << "an owned gift is not for sale";
    // A balance equal to the price is enough, so at exactly $800 the button stays on.
    EXPECT_TRUE(shop->slots()[1]->buyEnabled()) << "$800 is still covered";
    EXPECT_FALSE(shop->slots()[2]->buyEnabled()) << "$1000 no longer is";
    // docs/screens/xmas_2014_shop.png is a copy of this picture.
    shoot("xmas_2014_shop.png");
}

// The client's view of the balance is not what pays: the back end refuses what its own records do
// not cover, and the shop stays as it was.
TEST_F(XmasShopLoopbackTest, ARefusalLeavesTheShopAsItWas) {
    wonOnServer(1300);
    auto shop = open();
    ASSERT_TRUE(shop);
    // The server's balance drops behind the client's back (another device spent it).
    ASSERT_TRUE(collections.changeItems(id, "25", *platform::Json::parse(R"({"14": -1000})")));
    press(*shop->slots()[0]);
    // Nothing is held this time, so three seconds cover both the request and its refusal.
    host.advance(3000);
    EXPECT_EQ(stored("1"), 0);
    // Still 300: the refused buy took no money, just as it gave no gift.
    EXPECT_EQ(stored("14"), 300);
    EXPECT_EQ(local("1"), 0) << "the refused gift is not the player's";
    EXPECT_FALSE(shop->slots()[0]->checkShown());
    EXPECT_TRUE(shop->slots()[0]->buyEnabled()) << "the buttons come back";
}

}  // namespace
