/*
 * Follows a store purchase from its request to the granted reward, and a shortage of funds to
 * whichever screen ends it. A pack priced in chips or coins is paid for at once and sent to the
 * server, while a cash pack goes to billing. Server calls wait in the context's list until a test
 * answers them by hand, with success or failure. A reward is granted when the thank-you popup's
 * callback runs, so tests call that before they read the new balance or the purchase log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/support/StoreTestContext.h"
#include "bingo/view/popups/store/PopupStore.h"
#include "bingo/vo/logger/LoggerTypePurchaseVO.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "bingo/vo/purcahse/PopupVOSalesComboPack.h"
#include "bingo/vo/purcahse/PurchaseCallbackEventVO.h"
#include "bingo/vo/purcahse/PurchaseEventVO.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

using bingotest::userData;
using platform::Value;

// The text must be valid JSON, since the parse result is dereferenced straight away.
std::shared_ptr<PopupVOStorePack> packOf(const std::string& json) {
    return std::make_shared<PopupVOStorePack>(*platform::Json::parse(json));
}

class StoreCommandsTest : public storetest::StoreTestContext {
protected:
    void SetUp() override {
        StoreTestContext::SetUp();
        makeScreen();
        // Most tests below count from this balance of 2000 chips and 20 coins.
        signIn(userData(5, 1000, 2000, 20));
    }
    // Asks for the purchase as the store does, counting its two callbacks.
    void buy(const std::shared_ptr<PopupVOStorePack>& pack) {
        dispatch(std::make_shared<PurchaseEvent>(
            PurchaseEvent::PURCHASE, std::make_shared<PurchaseEventVO>(
                                         pack, Value::function(platform::Callback([this](const Value&) { ++after; })),
                                         Value::function(platform::Callback([this] { ++before; })))));
    }
    // The first counts the callback run when the payment is taken, the second the one run when the
    // server has answered, be it with a success or a refusal.
    int before = 0, after = 0;
};

struct Affordability {
    const char* name;
    // 2 is chips and 3 is coins; cash, 1, is not paid on the spot and has its own test.
    int currency;
    double price;
    int chips, coins;
    bool bought;
    int chipsAfter, coinsAfter;
};

class PurchaseAffordability : public StoreCommandsTest, public ::testing::WithParamInterface<Affordability> {};

TEST_P(PurchaseAffordability, PaysOnTheSpotOnlyWhatThePlayerCanAfford) {
    const auto& c = GetParam();
    signIn(userData(5, 1000, c.chips, c.coins));
    // to_string writes six decimals, so 1999.5 reaches the pack as 1999.500000 with its fraction
    // kept. The rewards are JSON text inside the JSON, hence the escaped quotes.
    buy(packOf(std::string(R"({"id":"7","currency":)") + std::to_string(c.currency) + R"(,"price":)" +
               std::to_string(c.price) + R"(,"count":50,"rewards":"{\"2\":50}"})"));
    EXPECT_EQ(before, c.bought ? 1 : 0);
    EXPECT_EQ(player->chips(), c.chipsAfter);
    EXPECT_EQ(player->coins(), c.coinsAfter);
    EXPECT_EQ(paramsOf(CmdStoreMakePurchase::API_BUY).size(), c.bought ? 1u : 0u);
    const auto shortage = heardOf(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS);
    ASSERT_EQ(shortage.size(), c.bought ? 0u : 1u);
    if (!c.bought) {
        auto request = shortage.front()->eventDataAs<VONotEnoughFunds>();
        EXPECT_TRUE(request->calledFromStore());
        // A shortage is named by store tab and not by currency number: chips, currency 2, become 0
        // and coins, currency 3, become 1.
        EXPECT_EQ(request->type(), c.currency == PopupVOStorePack::CURRENCY_CHIPS ? 0 : 1);
    }
    EXPECT_EQ(after, 0) << "the result callback waits for the server";
}

// The price is compared with its fraction but deducted without it. At 1999.5 a player with 2000
// can pay, loses 1999 and keeps 1; at 2000.5 the same player is short and nothing is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseAffordability,
    ::testing::Values(Affordability{"ChipsExactlyEnough", 2, 2000, 2000, 20, true, 0, 20},
                      Affordability{"ChipsFractionComparedExactlyDeductedWhole", 2, 1999.5, 2000, 20, true, 1, 20},
                      Affordability{"ChipsFractionJustShort", 2, 2000.5, 2000, 20, false, 2000, 20},
                      Affordability{"CoinsShort", 3, 25, 2000, 20, false, 2000, 20},
                      Affordability{"CoinsEnough", 3, 20, 2000, 20, true, 2000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreCommandsTest, CashPackGoesToBillingWithoutCallbacksOrDeduction) {
    auto pack = packOf(R"({"id":"12","currency":1,"price":4.99,"count":4000,"rewards":"{\"2\":4000}"})");
    buy(pack);
    const auto requests = heardOf(core::InAppPurchaseEvent::PURCHASE);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front()->eventData()->data().get("item_id").toString(), "12");
    EXPECT_EQ(requests.front()->eventData()->data().get("pack").native<PopupVOStorePack>(), pack);
    // Neither callback runs and no balance moves, as the outcome now rests with billing.
    EXPECT_EQ(before + after, 0);
    EXPECT_EQ(player->coins(), 20);
    // The same pack object is both carried in the billing request and kept in the injector under
    // this key.
    EXPECT_EQ(injector().getInstance<PopupVOStorePack>(CmdStoreMakePurchase::CURRENT_PURCHASE_PACK), pack);
}

TEST_F(StoreCommandsTest, ServerAnswerShowsItsRewardAndGrantsItOnceOnClose) {
    buy(packOf(R"({"id":"7","currency":2,"price":2000,"count":50,"sale_type":1,"rewards":"{\"2\":50}"})"));
    ASSERT_EQ(calls.size(), 1u);
    Value reply = Value::object();
    reply.set("success", 1);
    // The reward arrives as JSON text in the form of a pack's own rewards, not as a nested object.
    reply.set("rwd", R"({"2":50})");
    successOf(0).call({reply});
    EXPECT_EQ(after, 1) << "the store's veil lifts";
    auto vo = genericShown();
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->title.value_or(""), "THANK YOU!");
    EXPECT_EQ(vo->body.value_or(""), "You got +50 Coins. Enjoy!");
    EXPECT_EQ(player->coins(), 20) << "granted when the popup closes";
    // Closing with -1 grants the reward just as the 1 passed in other tests does, so 20 + 50 makes
    // 70.
    vo->callback.call({Value(-1)});
    EXPECT_EQ(player->coins(), 70);
    const auto logged = heardOf(LoggerEvent::LOG_EVENT);
    ASSERT_EQ(logged.size(), 1u);
    auto record =
        std::dynamic_pointer_cast<LoggerTypePurchaseVO>(static_cast<LoggerEvent&>(*logged.front()).loggerData());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->currency.value_or(""), "chips");
    EXPECT_EQ(record->chipsSpent, 2000);
    EXPECT_EQ(record->coinsGained, 50);
    EXPECT_EQ(record->itemType.value_or(""), "Coins");
    EXPECT_EQ(record->storeType.value_or(""), "regular");
    // A purchase paid in chips has no billing order, so the record carries no transaction id.
    EXPECT_FALSE(record->transactionId);
}

TEST_F(StoreCommandsTest, RefusedPurchaseGivesBackWhatWasTakenAndLiftsTheVeil) {
    buy(packOf(R"({"id":"7","currency":2,"price":1500,"count":50,"rewards":"{\"2\":50}"})"));
    // The 1500 is taken before the server has answered, which is why a refusal has to bring the
    // balance back from 500 to 2000.
    EXPECT_EQ(player->chips(), 500);
    ASSERT_EQ(calls.size(), 1u);
    Value refusal = Value::object();
    refusal.set("error", 4);
    calls.front()->failureCallback().call({refusal});
    EXPECT_EQ(player->chips(), 2000);
    // The result callback has to run on a refusal too, or the store would stay covered.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(heardOf(LoggerEvent::LOG_EVENT).empty());
    EXPECT_FALSE(genericShown());
}

TEST_F(StoreCommandsTest, OverlappingPurchasesEachLogTheirOwnPack) {
    auto first = packOf(R"({"id":"19","currency":2,"price":1000,"count":2,"rewards":"{\"4\":2}"})");
    auto second = packOf(R"({"id":"13","currency":3,"price":5,"count":5,"rewards":"{\"3\":5}"})");
    buy(first);
    // The second purchase starts while the first is still unanswered. If the pack were read from
    // one shared place when the answer comes, the first answer would log item 13 instead of 19.
    buy(second);
    ASSERT_EQ(calls.size(), 2u);
    // The reply names no reward, so the 2 keys granted below come from the pack's own rewards
    // text.
    Value reply = Value::object();
    successOf(0).call({reply});
    genericShown()->callback.call({Value(1)});
    auto record = std::dynamic_pointer_cast<LoggerTypePurchaseVO>(
        static_cast<LoggerEvent&>(*heardOf(LoggerEvent::LOG_EVENT).front()).loggerData());
    EXPECT_EQ(record->storeItemId.value_or(""), "19");
    EXPECT_EQ(record->keysGained, 2);
    EXPECT_EQ(player->keys(), 2);
}

TEST_F(StoreCommandsTest, ComboSaleEndsTheSessionsOffers) {
    Value data = userData(5, 1000);
    // An empty array is still a value, so finding nothing there after the sale shows that the sale
    // cleared it.
    data.set("popup_data", Value::array());
    signIn(data);
    auto combo = std::make_shared<PopupVOSalesComboPack>(
        *platform::Json::parse(R"({"id":"25","currency":1,"price":4.99,"rewards":"{\"1\":300}"})"));
    // Enters at the purchase result, without a request before it. The leading 1 marks success; the
    // next test passes 0.
    dispatch(std::make_shared<BingoGameEvent>(
        BingoGameEvent::PURCHASE_CALLBACK,
        std::make_shared<PurchaseCallbackEventVO>(1, R"({"1":300})", combo, "GPA.1234")));
    EXPECT_TRUE(player->getData("popup_data").isNullish());
    EXPECT_EQ(heardOf(SalesEvent::SALE_BOUGHT).size(), 1u);
    genericShown()->callback.call({Value(1)});
    auto record = std::dynamic_pointer_cast<LoggerTypePurchaseVO>(
        static_cast<LoggerEvent&>(*heardOf(LoggerEvent::LOG_EVENT).front()).loggerData());
    EXPECT_EQ(record->transactionId.value_or(""), "GPA.1234") << "the order id is the transaction id";
    EXPECT_DOUBLE_EQ(record->dollarSpent, 4.99);
}

TEST_F(StoreCommandsTest, FailedOrUnknownResultsShowNothingAndLeftOversDoNotFail) {
    // A result of 0 shows no popup, even though it carries a reward.
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PURCHASE_CALLBACK,
                                              std::make_shared<PurchaseCallbackEventVO>(0, R"({"1":300})")));
    EXPECT_FALSE(genericShown());
    // A success whose reward text cannot be read still gets its popup, with a gap where the
    // rewards would be listed. There is no pack either, and closing the popup must cope with that
    // and leave the balance alone.
    dispatch(std::make_shared<BingoGameEvent>(BingoGameEvent::PURCHASE_CALLBACK,
                                              std::make_shared<PurchaseCallbackEventVO>(1, "not json")));
    auto vo = genericShown();
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->body.value_or(""), "You got . Enjoy!");
    vo->callback.call({Value(1)});
    EXPECT_EQ(player->chips(), 2000);
}

TEST(TransactionId, AlwaysFifteenDigits) {
    // The fraction becomes its first fifteen decimals, with leading zeros kept: 1e-12 is 1000 in
    // units of the fifteenth decimal, written 000000000001000.
    for (const auto& [fraction, id] : std::vector<std::pair<double, std::string>>{{0.0, "000000000000000"},
                                                                                  {1e-12, "000000000001000"},
                                                                                  {0.5, "500000000000000"},
                                                                                  {0.25, "250000000000000"}}) {
        EXPECT_EQ(CmdStorePurchaseCallback::transactionIdOf(fraction), id) << fraction;
    }
}

// Not-enough-funds: the notice of an unpayable store pack, the store, or an offer first.
struct Shortage {
    const char* name;
    int tab;
    // A shortage met inside the store ends in the notice, whatever the second flag says. Outside
    // the store, the second flag makes the advert rules be asked before the store opens.
    bool fromStore, afterRanOut;
    bool adRules;                  // advert rules are part of the game
    // True means an offer was shown and the store stays shut; false means there was none and the
    // store opens. It is left empty in the rows where no answer is given.
    std::optional<bool> adAnswer;  // what they answer, if they do
    const char* expectTitle;       // generic notice, or "" for none
    bool storeOpens;
    const char* screen;   // analytics screen, or ""
    const char* trigger;  // advert trigger asked, or ""
};

class NotEnoughFunds : public StoreCommandsTest, public ::testing::WithParamInterface<Shortage> {};

TEST_P(NotEnoughFunds, EndsInTheNoticeTheStoreOrAnOffer) {
    const auto& c = GetParam();
    std::string asked;
    // Rows without advert rules add no listener, so nobody answers the trigger and the store has
    // to open without one.
    if (c.adRules) {
        context->eventDispatcher()->addEventListener(AdsEvent::TRIGGER_AD, [&c, &asked](platform::events::Event& e) {
            auto vo = static_cast<AdsEvent&>(e).eventDataAs<AdsEventVO>();
            asked = vo->triggerPoint().toString();
            if (c.adAnswer) vo->callback().callback()->call({Value(*c.adAnswer)});
        });
    }
    int closed = 0;
    dispatch(std::make_shared<PlayerEvent>(
        PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
        std::make_shared<VONotEnoughFunds>(c.tab, Value::function(platform::Callback([&closed] { ++closed; })),
                                           c.fromStore, c.afterRanOut)));
    host.advance(400);
    auto notice = genericShown();
    EXPECT_EQ(notice ? notice->title.value_or("") : "", c.expectTitle);
    auto store = shown<PopupStore>();
    EXPECT_EQ(static_cast<bool>(store), c.storeOpens);
    if (store) {
        EXPECT_EQ(store->selectedTab(), c.tab);
    }
    std::vector<std::string> screens;
    for (const auto& e : heardOf(UserAnalyticsEvent::LOG_EVENT))
        screens.push_back(static_cast<UserAnalyticsEvent&>(*e).eventType());
    // The screen is logged when the player opens the store from a button or icon, not when it
    // opens after running out.
    EXPECT_EQ(screens, c.screen[0] ? std::vector<std::string>{c.screen} : std::vector<std::string>{});
    EXPECT_EQ(asked, c.trigger);
    // Each ending is closed in its own way: the store by its button, the notice by its callback. A
    // shown offer leaves neither on screen, so in that row the opener's callback must have run
    // already.
    if (store) {
        click(find(store, "closeBtn"));
        host.advance(400);
    } else if (notice) {
        notice->callback.call({Value(1)});
    }
    EXPECT_EQ(closed, 1) << "every path ends in the opener's callback, once";
}

// The first row sets both flags and has advert rules, yet asks for no trigger, which shows that
// coming from the store wins. In the running-out rows the trigger follows the tab: 0 asks for
// on_zero_credits and 1 for on_zero_coins.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotEnoughFunds,
    ::testing::Values(Shortage{"StorePackOfChipsUnpayable", 0, true, true, true, false, "NO CHIPS!", false, "", ""},
                      Shortage{"StorePackOfCoinsUnpayable", 1, true, true, false, std::nullopt, "NO COINS!", false, "",
                               ""},
                      Shortage{"KeysPlusButton", 3, false, false, true, std::nullopt, "", true, "RanOutOfKeys", ""},
                      Shortage{"ShopIcon", 0, false, false, false, std::nullopt, "", true, "RanOutOfChips", ""},
                      Shortage{"RanOutOfferDeclined", 1, false, true, true, false, "", true, "", "on_zero_coins"},
                      Shortage{"RanOutOfferShown", 0, false, true, true, true, "", false, "", "on_zero_credits"},
                      Shortage{"RanOutWithoutAdRules", 2, false, true, false, std::nullopt, "", true, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreCommandsTest, UnpayableNoticeTextsKeepTheWordsCase) {
    // No callback is given here, only null, and the notice must still appear.
    dispatch(std::make_shared<PlayerEvent>(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
                                           std::make_shared<VONotEnoughFunds>(0, Value(nullptr), true)));
    auto vo = genericShown();
    ASSERT_TRUE(vo);
    // The title puts the currency in capitals, as in "NO CHIPS!", but the body keeps it as
    // "Chips".
    EXPECT_EQ(vo->body.value_or(""), "You don't have enough Chips to perform this action.");
    EXPECT_EQ(vo->buttonTexts.at(0).value_or(""), "OK");
}

}  // namespace
}  // namespace bingo
