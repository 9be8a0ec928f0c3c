/*
 * Checks how reward JSON becomes reward objects, how those credit the player and how they end up
 * in analytics records. Each object member is a type id with a quantity; RewardData turns it into
 * one reward at init, and add later applies them in order to the player mapped in the injector.
 * Bad entries and failed credits are logged without stopping the rest, so several tests read the
 * log.
 */
#include <gtest/gtest.h>

#include "bingo/events/PlayerEvent.h"
#include "bingo/support/PlayerFixture.h"
#include "bingo/vo/logger/LoggerTypePurchaseVO.h"
#include "bingo/vo/purcahse/PopupVOStorePack.h"
#include "core/utils/Log.h"

namespace bingo::testing {
namespace {

class RewardDataTest : public PlayerFixture {
protected:
    // Creates the instance through the injector, since its rewards later need the mapped player,
    // and then parses. Expects the fixture's key to be ready.
    std::shared_ptr<RewardData> rewards(const std::string& json) {
        auto data = injector().getInstance<RewardData>();
        data->init(key, parse(json));
        return data;
    }
};

TEST_F(RewardDataTest, RewardsCreditThePlayerInObjectOrder) {
    player->initData(key, parse(R"({"user_info": {"chips": 5, "coins": 1, "xp": 3}, "soloBingo": {}})"));
    // Listening starts after initData, so only the changes made by add are counted.
    auto changes = count(PlayerEvent::CHANGE);
    // The quantity of type 7 is a string on purpose: "4" has to count as the number 4.
    const auto data = rewards(R"({"1": 10, "2": 1500, "7": "4"})");
    ASSERT_EQ(data->rewards().size(), 3u);
    const auto chips = data->rewards()[0];
    EXPECT_EQ(chips->type(), "1");
    EXPECT_EQ(chips->name(), "Chips");
    EXPECT_EQ(chips->desc(), "10 Chips for you");
    EXPECT_EQ(chips->toString(), chips->desc());
    EXPECT_EQ(chips->assetId(), "ast_rwd_chips");
    EXPECT_EQ(chips->staticData().get("name_id").toString(), "3001");
    data->add();
    // Starting from 5 chips, 1 coin and 3 XP, the rewards give 5 + 10 = 15, 1 + 1500 = 1501 and 3
    // + 4 = 7, with one CHANGE for each reward.
    EXPECT_EQ(player->chips(), 15);
    EXPECT_EQ(player->coins(), 1501);
    EXPECT_EQ(player->xp(), 7);
    EXPECT_EQ(*changes, 3);
    EXPECT_EQ(data->toString(), "Reward :\n1. 10 Chips for you\n2. 1500 Coins for you\n3. 4 XP for you");
}

TEST_F(RewardDataTest, CollectionBonusChangesNoCounter) {
    player->initData(key, parse(R"({"user_info": {"chips": 5}, "soloBingo": {}})"));
    auto changes = count(PlayerEvent::CHANGE);
    const auto data = rewards(R"({"6": 25})");
    data->add();
    EXPECT_EQ(*changes, 0);
    ASSERT_TRUE(data->getReward("6"));
    EXPECT_EQ(data->getReward("6")->qty(), 25);
    EXPECT_EQ(data->getReward("1"), nullptr);
}

TEST_F(RewardDataTest, AnUnknownTypeSkipsOnlyItsOwnEntry) {
    const auto data = rewards(R"({"1": 10, "9": 5, "2": 3})");
    ASSERT_EQ(data->rewards().size(), 2u);
    // Type 2 moves up to index 1, so a skipped entry leaves no gap in the list.
    EXPECT_EQ(data->rewards()[1]->type(), "2");
    EXPECT_NE(core::Log::logTraces().find("RewardData constructor"), std::string::npos);
}

TEST_F(RewardDataTest, QuantitiesAreSignedWholeNumbers) {
    struct Case {
        const char* qty;
        int expected;
    };
    // Fractions are cut off, text that is no number and null give 0, and values beyond the int
    // range stop at its ends.
    const Case cases[] = {{"7.5", 7},
                          {"-3", -3},
                          {"\"12\"", 12},
                          {"\"abc\"", 0},
                          {"null", 0},
                          {"1e12", 2147483647},
                          {"-1e12", -2147483647 - 1}};
    for (const auto& c : cases)
        EXPECT_EQ(rewards(std::string(R"({"1": )") + c.qty + "}")->rewards()[0]->qty(), c.expected) << c.qty;

    player->initData(key, parse(R"({"user_info": {"chips": 5}, "soloBingo": {}})"));
    // 5 - 9 would be below zero, so the whole take is refused and not cut down to 5. The take of 2
    // then leaves 3.
    rewards(R"({"1": -9})")->add();
    EXPECT_EQ(player->chips(), 5) << "the player refuses a take larger than the balance";
    rewards(R"({"1": -2})")->add();
    EXPECT_EQ(player->chips(), 3);
}

TEST_F(RewardDataTest, CloneAndCleanUp) {
    const auto source = parse(R"({"4": 2})");
    auto data = injector().getInstance<RewardData>();
    data->init(key, source);
    const auto copy = data->clone();
    EXPECT_NE(copy, data);
    // The clone shares the source JSON but builds reward objects of its own, so cleaning one copy
    // leaves the other's rewards alone.
    EXPECT_TRUE(copy->source().sameReference(source));
    EXPECT_EQ(copy->rewards()[0]->qty(), 2);
    EXPECT_NE(copy->rewards()[0], data->rewards()[0]);
    EXPECT_TRUE(rewards("{}")->rewards().empty());
    data->cleanUp();
    // cleanUp nulls the entries but keeps the list's length, so code that walks rewards()
    // afterwards must expect null.
    EXPECT_EQ(data->rewards()[0], nullptr);
}

TEST_F(RewardDataTest, AddFailuresAreReportedAndStopNothingAlreadyAdded) {
    // The log is shared by the whole process, so only text added after this point is searched.
    const auto since = core::Log::logTraces().size();
    const auto noPlayer = rewards(R"({"1": 10, "6": 25})");
    // The rewards were built while the player was still mapped, so the failure can only come from
    // add.
    injector().unmap<BingoPlayer>();
    noPlayer->add();
    const std::string log = core::Log::logTraces().substr(since);
    EXPECT_NE(log.find("Reward.add, 10 Chips for you"), std::string::npos);
    EXPECT_EQ(log.find("Reward.add, 25"), std::string::npos) << "a collection bonus needs no player";

    const auto cleaned = rewards(R"({"4": 2})");
    cleaned->cleanUp();
    cleaned->add();
    EXPECT_NE(core::Log::logTraces().find("RewardData.add", since), std::string::npos);
    EXPECT_EQ(cleaned->getReward("4"), nullptr);
    EXPECT_EQ(cleaned->toString(), "Reward :");
}

TEST_F(RewardDataTest, AnalyticsRecordsSumRewardsAndKeepTheCents) {
    LoggerTypePurchaseVO record;
    record.generateFromReward(*rewards(R"({"1": 10, "4": 2, "6": 25})"));
    // The second call adds to the record: chips become 10 + 5 = 15, and the 2 keys stay although
    // this reward has none.
    record.generateFromReward(*rewards(R"({"1": 5})"));
    EXPECT_EQ(record.chipsGained, 15);
    EXPECT_EQ(record.keysGained, 2);
    EXPECT_EQ(record.coinsGained, 0);
    const PopupVOStorePack pack(parse(R"({"id": "cash_1", "currency": 1, "price": "4.99"})"));
    // Dividing by 100.0 keeps the fraction; an integer division would turn 4.99 into 4.
    record.dollarSpent = pack.priceInCents() / 100.0;
    EXPECT_EQ(platform::Json::stringify(record.getObject().get("dollarSpent")), "4.99");
}

}  // namespace
}  // namespace bingo::testing
