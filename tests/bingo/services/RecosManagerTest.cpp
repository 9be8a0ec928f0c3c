// Sales and rating recommendations after each lobby build: the sales list offered in order, and
// at most two rating asks, each armed by a lobby load and none after the player accepted one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bingo/events/LobbyEvent.h"
#include "bingo/events/RecoEvent.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/services/RecosManager.h"
#include "bingo/support/PlayerFixture.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/view/popup/Popup.h"
#include "platform/mvc/ClassRegistry.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using platform::Value;

// Stands in for the ask-to-rate popup while its package is not part of the build.
class AskToRateStandIn : public core::Popup {};

class RecosManagerTest : public testing::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        platform::mvc::ClassRegistry::instance().add<AskToRateStandIn>(RecosManager::POPUP_ASK_TO_RATE);
        auto bus = context->eventDispatcher();
        bus->addEventListener(SalesEvent::OPEN_SALES_POPUP, [this](platform::events::Event& e) {
            const Value record = static_cast<core::GameEvent&>(e).eventData()->data();
            sales.push_back(record.isNullish() ? "none" : record.get("id").toString());
        });
        bus->addEventListener(core::PopupCreateEvent::CREATE, [this](platform::events::Event& e) {
            asks.push_back(static_cast<core::PopupCreateEvent&>(e).vo());
        });
        injector().mapSingleton<RecosManager>();
        recos = injector().getInstance<RecosManager>();
        recos->initService();
    }
    void TearDown() override {
        recos->cleanUp();
        platform::tween::TweenEngine::shared().killAll();
        PlayerFixture::TearDown();
    }
    void sellList(const char* json, int xp = 2500) {
        Value data = *platform::Json::parse(R"({"user_info": {"name": "P", "level": 6}})");
        data.get("user_info").set("xp", xp);
        if (json) data.set("popup_data", *platform::Json::parse(json));
        player->initData(key, data);
    }
    void lobbyLoad() {
        dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOAD_COMPLETE));
        host.advance(2000);
    }
    void roundAsks() { dispatch(std::make_shared<RecoEvent>(RecoEvent::ASK_RATING)); }
    Value askData(std::size_t i) const { return asks.at(i)->vo->data(); }
    int notDispatched() const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), "[RecosManager] - Ask rating not dispatched"));
    }

    std::shared_ptr<RecosManager> recos;
    std::vector<std::string> sales;
    std::vector<std::shared_ptr<core::PopupCreateEventVO>> asks;
};

TEST_F(RecosManagerTest, EachLobbyLoadOffersTheNextSaleAfterTwoSeconds) {
    struct Case {
        const char* list;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {R"([{"id": "s0", "action_type": "DIRECT_BUY"}, {"id": "s1", "action_type": "LAUNCH_STORE"}])",
         {"s0", "s1", "none", "none"}},
        {"[]", {}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list ? c.list : "no list");
        recos->cleanUp();
        injector().unmap<RecosManager>();
        injector().mapSingleton<RecosManager>();
        recos = injector().getInstance<RecosManager>();
        recos->initService();
        sales.clear();
        sellList(c.list);
        dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOAD_COMPLETE));
        host.advance(1960);
        EXPECT_TRUE(sales.empty());
        host.advance(40);
        for (int i = 1; i < 4; ++i)
            lobbyLoad();
        EXPECT_EQ(sales, c.offered);
    }
}

// The tutorial's hint owns a brand-new player's lobby; the first offer waits for a later load.
TEST_F(RecosManagerTest, NoSaleOverABrandNewPlayersLobby) {
    sellList(R"([{"id": "s0", "action_type": "DIRECT_BUY"}])", 1);
    lobbyLoad();
    EXPECT_TRUE(sales.empty());
    sellList(R"([{"id": "s0", "action_type": "DIRECT_BUY"}])", 40);
    lobbyLoad();
    EXPECT_EQ(sales, std::vector<std::string>{"s0"});
}

TEST_F(RecosManagerTest, OneAskPerLobbyLoadAndAtMostTwo) {
    sellList(nullptr);
    roundAsks();  // before any lobby load: not armed
    EXPECT_TRUE(asks.empty());

    lobbyLoad();
    EXPECT_TRUE(recos->armed());
    roundAsks();
    roundAsks();  // a second round without a lobby visit between
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_FALSE(asks[0]->showImmediate);
    EXPECT_EQ(askData(0).get("counter").toInt(), 1);

    lobbyLoad();  // closed without accepting: the second ask can come
    lobbyLoad();  // arming twice changes nothing
    roundAsks();
    roundAsks();
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(askData(1).get("counter").toInt(), 2);
    EXPECT_EQ(notDispatched(), 0);
    lobbyLoad();
    roundAsks();
    EXPECT_EQ(asks.size(), 2u);
    EXPECT_EQ(notDispatched(), 1);
}

TEST_F(RecosManagerTest, AcceptingTheFirstAskEndsTheAsks) {
    sellList(nullptr);
    lobbyLoad();
    roundAsks();
    ASSERT_EQ(asks.size(), 1u);
    askData(0).get("callBack").callback()->call({});
    EXPECT_FALSE(recos->ratingAsksEnabled());
    lobbyLoad();
    roundAsks();
    EXPECT_EQ(asks.size(), 1u);
    EXPECT_EQ(notDispatched(), 1);
}

// The first popup is accepted only after the next lobby load has armed the second ask: that ask
// then opens nothing.
TEST_F(RecosManagerTest, AnAskArmedBeforeTheFirstIsAcceptedOpensNothing) {
    sellList(nullptr);
    lobbyLoad();
    roundAsks();
    ASSERT_EQ(asks.size(), 1u);
    lobbyLoad();
    ASSERT_TRUE(recos->armed());
    askData(0).get("callBack").callback()->call({});
    roundAsks();
    EXPECT_EQ(asks.size(), 1u);
}

TEST_F(RecosManagerTest, TheOfferComesEvenAfterTheLobbyIsLeft) {
    sellList(R"([{"id": "s0", "action_type": "DIRECT_BUY"}])");
    dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOAD_COMPLETE));
    host.advance(500);
    dispatch(std::make_shared<BingoEvent>("BingoUIEvent.enterRoom"));
    host.advance(1500);
    EXPECT_EQ(sales, std::vector<std::string>{"s0"});
}

}  // namespace
}  // namespace bingo
