#include <gtest/gtest.h>

#include "bingo/events/LoggerEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/vo/logger/LoggerTypeCardBuyVO.h"
#include "bingo/vo/logger/LoggerTypeChestUnlockVO.h"
#include "bingo/vo/logger/LoggerTypeStatChange.h"

namespace bingo {
namespace {

using platform::Value;

// Opens the value-object setters, as the funnel command does.
struct FunnelCommand : core::nsVOSetter::Open {
    static void addMeta(UserAnalyticsEventVO& vo, const Value& meta) { vo.setMetaData(nsVOSetterKey(), meta); }
};

TEST(LoggerPayloadsTest, RecordPropertiesFollowTheGetObjectRules) {
    auto tournament = std::make_shared<LoggerTypeCardBuyVO>("tournament", 4, 0);
    LoggerEvent event(LoggerEvent::TYPE_CARD_BUY, tournament);
    EXPECT_EQ(event.type(), "LoggerEvent.logEvent");
    EXPECT_EQ(event.eventName(), "cardBuy");
    EXPECT_EQ(event.loggerData(), tournament);

    Value properties = tournament->getObject();
    EXPECT_FALSE(properties.has("chipsGained"));
    EXPECT_EQ(properties.get("cardsBought").toInt(), 4);
    EXPECT_EQ(properties.get("roomId").toString(), "tournament");
    // Unset texts stay, as null.
    EXPECT_TRUE(properties.has("gender"));
    EXPECT_TRUE(properties.get("sfsRoomName").isNull());

    LoggerTypeChestUnlockVO chest;
    chest.keysGained = -2;
    Value chestProperties = chest.getObject();
    EXPECT_EQ(chestProperties.get("keysGained").toInt(), -2);
    EXPECT_TRUE(chestProperties.get("collItemWon").isNull());
    EXPECT_FALSE(chestProperties.has("totalCollItem"));
}

TEST(LoggerPayloadsTest, GenerateFromRewardSumsEachCounterType) {
    LoggerTypeStatChange stats;
    stats.generateFromReward({{"1", 10}, {"3", 2}, {"1", 20}, {"7", 50}});
    EXPECT_EQ(stats.chipsGained, 30);
    EXPECT_EQ(stats.boosterGained, 2);
    EXPECT_EQ(stats.coinsGained, 0);

    LoggerTypeStatChange bonus;
    bonus.generateFromReward({{"6", 100}});
    EXPECT_EQ(bonus.chipsGained + bonus.coinsGained + bonus.boosterGained + bonus.keysGained, 0);
}

TEST(UserAnalyticsEventTest, FunnelStepWithMetaData) {
    UserAnalyticsEvent event(UserAnalyticsEvent::EVENT_LOBBY_LOAD);
    EXPECT_EQ(event.type(), "UserAnalyticsEvent.logEvent");
    EXPECT_EQ(event.eventType(), "LOBBY_LOAD");
    EXPECT_EQ(event.eventValue(), "");
    EXPECT_TRUE(event.json().isNull());
    EXPECT_EQ(event.analyticsData()->toString(), "{event: \"LOBBY_LOAD\", value: \"\"}");

    Value meta = Value::object();
    meta.set("user_id", "42");
    meta.set("build", "17.0");
    FunnelCommand::addMeta(*event.analyticsData(), meta);
    EXPECT_EQ(event.json().keys(), (std::vector<std::string>{"user_id", "build"}));

    Value again = Value::object();
    again.set("build", "17.1");
    FunnelCommand::addMeta(*event.analyticsData(), again);
    EXPECT_EQ(event.json().get("build").toString(), "17.1");
    EXPECT_EQ(event.json().keys().size(), 2u);
    EXPECT_EQ(event.analyticsData()->toString(),
              "{event: \"LOBBY_LOAD\", value: \"\", json: \"{\"user_id\":\"42\",\"build\":\"17.1\"}\"}");
}

}  // namespace
}  // namespace bingo
