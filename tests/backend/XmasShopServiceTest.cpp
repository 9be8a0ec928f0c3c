#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "backend/Backend.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "platform/value/Json.h"

using backend::Backend;
using backend::BackendOptions;
using platform::Value;

namespace {

// The socks room "25" of the shipped settings: rounds win its money (item "14"), and the gift
// shop sells gifts "1" to "12" at the prices of collection level 1's "store_info" ($500 for gift
// 1 up to $5000 for gift 12); all twelve complete the level (5,000 chips), which resets to level 0.
class XmasShopServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendOptions o;
        o.db = ":memory:";
        o.secret = "shop-secret";
        o.dataDir = std::string(BINGO_SOURCE_DIR) + "/assets";
        server = std::make_unique<Backend>(o, [] { return std::int64_t{1700000000}; });
        ASSERT_TRUE(server->start());
        auto player = server->players().login("guest:shop", "shop", "2026-12-26 10:00:00");
        ASSERT_TRUE(player);
        id = player->id;
        ledger = std::make_unique<backend::DatabaseLedger>(server->database(), &server->collections());
        ASSERT_TRUE(ledger->createTables());
    }
    void TearDown() override { server->stop(); }

    void roundWon(int money) {
        Value rewards = Value::object();
        Value items = Value::object();
        items.set("14", money);
        rewards.set("coll_itms", items);
        ledger->roundRewards(std::to_string(id), "25", ++round, rewards);
    }
    Value call(const char* api, const Value& params) {
        Value meta = Value::object();
        meta.set("comm_sig", std::to_string(++batch));
        meta.set("user_id", std::to_string(id));
        meta.set("user_sig", server->signer().sign(std::to_string(id)));
        Value env = Value::object();
        env.set("meta", meta);
        env.set("requests", Value::array({Value::array({api, params})}));
        return server->gateway().process(env).get("response").at(0);
    }
    Value buy(const Value& item, const char* room = "25") {
        Value params = Value::object();
        params.set("room_id", room);
        if (!item.isNullish()) params.set("itm_id", item);
        return call("Collections.shop", params);
    }
    int count(const char* item) { return server->collections().itemCounts(id, "25").get(item).toInt(); }

    std::unique_ptr<Backend> server;
    std::unique_ptr<backend::DatabaseLedger> ledger;
    std::int64_t id = 0;
    int round = 0;
    int batch = 0;
};

// Each gift is priced from the back end's catalogue and paid from its stored balance, whatever
// the client believes; a refusal changes nothing.
TEST_F(XmasShopServiceTest, GiftsArePricedAndPaidFromTheBackEndsOwnRecords) {
    roundWon(1300);
    struct Step {
        Value item;
        bool sold;
        int moneyAfter;
    };
    const Step steps[] = {
        {Value("1"), true, 800},     // $500
        {Value("1"), false, 800},    // owned already
        {Value(2), true, 0},         // $800, the whole balance: allowed, leaves $0
        {Value("3"), false, 0},      // $1000 above the balance
        {Value("13"), false, 0},     // no gift of the shop
        {Value("14"), false, 0},     // the money is no gift
        {Value(nullptr), false, 0},  // no gift named
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.item.toString());
        const Value answer = buy(s.item);
        EXPECT_EQ(answer.isObject() && answer.get("items").isObject(), s.sold) << platform::Json::stringify(answer);
        EXPECT_EQ(count("14"), s.moneyAfter);
        if (s.sold) {
            EXPECT_EQ(answer.get("items").get("14").toInt(), s.moneyAfter) << "the answer holds the balance";
        }
    }
    EXPECT_EQ(count("1"), 1);
    EXPECT_EQ(count("2"), 1);
    EXPECT_EQ(count("3"), 0);
    EXPECT_FALSE(buy(Value("1"), "1").get("items").isObject()) << "a room without a shop sells nothing";
}

// A gift whose catalogue entry is missing or no whole price above 0 is not sold, rather than sold
// for nothing; the refusal is logged once with its reason.
TEST_F(XmasShopServiceTest, AGiftWithoutAValidPriceIsNotSold) {
    std::ifstream file(std::string(BINGO_SOURCE_DIR) + "/assets/settings/game_setup.xml");
    const std::string shipped{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::string entry = R"(store_info":{"1":500,)";
    ASSERT_NE(shipped.find(entry), std::string::npos);
    roundWon(1300);
    const struct {
        const char* price;  // gift 1's entry in the catalogue, or null for none
        bool sold;
        int moneyAfter;
    } cases[] = {
        {nullptr, false, 1300}, {R"("lots")", false, 1300}, {"-5", false, 1300},      {"0", false, 1300},
        {"2.5", false, 1300},   {"null", false, 1300},      {R"("300")", true, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price ? c.price : "none");
        std::string xml = shipped;
        xml.replace(xml.find(entry), entry.size(),
                    c.price ? R"(store_info":{"1":)" + std::string(c.price) + "," : R"(store_info":{)");
        ASSERT_TRUE(server->collections().loadSettings(xml));
        std::ostringstream log;
        auto* previous = std::clog.rdbuf(log.rdbuf());
        const Value answer = buy(Value("1"));
        std::clog.rdbuf(previous);
        EXPECT_EQ(answer.get("items").isObject(), c.sold) << platform::Json::stringify(answer);
        EXPECT_EQ(count("14"), c.moneyAfter);
        EXPECT_EQ(count("1"), c.sold ? 1 : 0);
        if (!c.sold) {
            EXPECT_EQ(answer.get("message").toString(), "the gift has no valid price");
            EXPECT_EQ(log.str(), "[CollectionService] Collections.shop of player " + std::to_string(id) +
                                     " in room 25 refused: the gift has no valid price\n");
        }
    }
}

// All twelve gifts complete the level; its claim pays once, and the reset then empties the shop
// but keeps the money left over.
TEST_F(XmasShopServiceTest, TheResetKeepsTheUnspentMoney) {
    roundWon(30000);
    for (int gift = 1; gift <= 12; ++gift)
        ASSERT_TRUE(buy(Value(std::to_string(gift))).get("items").isObject()) << gift;
    EXPECT_EQ(count("14"), 30000 - 26800);
    Value reset = Value::object();
    reset.set("room_id", "25");
    EXPECT_FALSE(call("Collections.rstColl", reset).get("items").isObject()) << "not before the claim";
    const auto chips = server->players().find(id)->chips;
    Value claim = Value::object();
    claim.set("room_id", "25");
    claim.set("level", 1);
    ASSERT_TRUE(call("Collections.comColl", claim).get("rwd_info").isObject());
    EXPECT_EQ(server->players().find(id)->chips, chips + 5000);
    const Value answer = call("Collections.rstColl", reset);
    ASSERT_TRUE(answer.get("items").isObject()) << platform::Json::stringify(answer);
    EXPECT_EQ(answer.get("mst_count").toInt(), 0);
    EXPECT_EQ(count("14"), 3200) << "the unspent money stays";
    for (const char* gift : {"1", "7", "12"})
        EXPECT_EQ(count(gift), 0) << gift;
    EXPECT_TRUE(buy(Value("1")).get("items").isObject()) << "the shop sells again";
}

}  // namespace
