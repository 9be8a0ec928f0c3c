#include <gtest/gtest.h>

#include <vector>

#include "bingo/vo/popups/PopupVOAchievements.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "bingo/vo/popups/PopupVOGameSummary.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/popups/PopupVOGifts.h"
#include "bingo/vo/popups/PopupVOLevelup.h"
#include "bingo/vo/popups/PopupVOLoginBonus.h"
#include "bingo/vo/popups/PopupVOSettings.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "bingo/vo/popups/VOPopupLoadClasses.h"
#include "platform/value/Json.h"

namespace bingo {
namespace {

class PopupPayloadsTest : public ::testing::Test, protected core::nsVOSetter::Open {};

TEST_F(PopupPayloadsTest, GiftGroupSumsQuantitiesAndKeepsPushOrder) {
    auto group = std::make_shared<PopupVOGiftsAccept>("1", "From friends", 5);
    group->push(nsVOSetterKey(), "r1", 1, "t1", "u1", "f1", "Ann", "p1");
    group->push(nsVOSetterKey(), "r2", 2, "t2", "u2", "f2", "Bo", "p2");
    EXPECT_EQ(group->totalAvailable(), 3);
    EXPECT_EQ(group->ids(), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(group->senderNames(), (std::vector<std::string>{"Ann", "Bo"}));
    PopupVOGifts gifts;
    gifts.pushToAcceptList(nsVOSetterKey(), group);
    EXPECT_EQ(gifts.listToAccept().size(), 1u);
}

TEST_F(PopupPayloadsTest, SummaryTotalsItsCollectionItems) {
    PopupVOGameSummary summary(platform::Value::object());
    summary.pushCollection(nsVOSetterKey(), "2", 1);
    summary.pushCollection(nsVOSetterKey(), "5", 2);
    EXPECT_EQ(summary.collections(), (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(summary.totalCollectionItems(), 3);
    EXPECT_EQ(summary.info(), "Info MSG goes here");
}

// Draws from a fixed list of numbers, again and again.
struct Draws {
    std::vector<double> values;
    std::size_t next = 0;
    double operator()() { return values[next++ % values.size()]; }
};

// getObject leaves out the data fields that are loosely the empty text and keeps nulls; members
// behind setters and getters are not data fields.
TEST_F(PopupPayloadsTest, ReflectionListsTheDataFieldsOfEachPayload) {
    PopupVOCollection collection("room_26_card4");
    collection.setCount(nsVOSetterKey(), 3);
    collection.setName(nsVOSetterKey(), "Room");
    PopupVOProfileCollectionItem started, withPattern, emptyPattern;
    started.count = 2;
    started.state = 2;
    withPattern.pattern = std::vector<int>{0, 6};
    emptyPattern.pattern = std::vector<int>{};
    VOHUDCreate hud;
    hud.newPos = {8, 13};
    PopupVOLoginBonus bonus;
    bonus.bonusLevel = 5;
    PopupVOGeneric generic;
    generic.title = "Hi";
    generic.buttonTexts = {"OK"};

    const struct {
        const core::BaseVO* payload;
        const char* object;
    } cases[] = {
        {&collection, R"({"totalColmuns":5,"loadedClasses":null,"roomConfig":null,"recentlyAddedItems":{}})"},
        {&started, R"({"count":2,"state":2,"patternRowCount":5,"pattern":null})"},
        {&withPattern, R"({"patternRowCount":5,"pattern":[0,6]})"},
        {&emptyPattern, R"({"patternRowCount":5})"},
        {&hud, R"({"showLeft":true,"newPos":{"x":8,"y":13}})"},
        {&bonus, R"({"bonusLevel":5})"},
        {&generic, R"({"title":"Hi","body":null,"totalButtons":1,"buttonTexts":["OK"],"callback":null,"bgScale":1,)"
                   R"("customContainer":null})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::Json::stringify(c.payload->getObject()), c.object);

    PopupVOLevelup levelup;
    EXPECT_EQ(platform::Json::stringify(levelup.getObject()),
              R"({"rewardData":null,"unlockRoomId":null,"logoId":null,"callback":null})");
    levelup.callback = [] {};
    EXPECT_TRUE(levelup.getObject().get("callback").isFunction());
    EXPECT_EQ(PopupVOSettings(true).getObject().keys().size(), 0u);

    // getArray keeps every field, as named entries.
    const auto all = PopupVOLoginBonus().getArray();
    EXPECT_EQ(all.length(), 0u);
    EXPECT_EQ(all.keys(),
              (std::vector<std::string>{"chipsReward", "bonusLevel", "bonusCollection", "bonusDefault", "topInfo"}));
}

TEST_F(PopupPayloadsTest, NestedPayloadsStayNativesInLists) {
    PopupVOAchievements achievements(Draws{{0.9}});
    const auto object = achievements.getObject();
    EXPECT_EQ(object.get("completedCount").toInt(), 20);
    const auto list = object.get("list");
    ASSERT_EQ(list.length(), 20u);
    const auto first = list.at(0).native<PopupVOAchievementsItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getObject().get("name").toString(), "Achievement 1");
    EXPECT_FALSE(first->getObject().has("completed")) << "a computed property is not a field";
}

TEST_F(PopupPayloadsTest, SampleAchievementsFollowTheirFormula) {
    PopupVOAchievements top(Draws{{0.9}});  // k = 3 throughout: every row completed and claimed
    ASSERT_EQ(top.list().size(), 20u);
    const auto& row = *top.list()[0];
    EXPECT_EQ(row.name, "Achievement 1");
    EXPECT_EQ(row.desc, "Collect XXX of YYY to complete Achievement 1");
    EXPECT_EQ(row.rewardChips, 231);
    EXPECT_EQ(row.rewardCoins, 3759);
    EXPECT_EQ(row.minCount, 150);
    EXPECT_EQ(row.maxCount, 300);
    EXPECT_EQ(row.count, 300);
    EXPECT_TRUE(row.claimed);
    EXPECT_EQ(top.completedCount(), 20);
    PopupVOAchievements low(Draws{{0.2}});  // k = 1: count a third of the way
    EXPECT_EQ(low.list()[0]->count, 50 + 50 / 3);
    EXPECT_EQ(low.completedCount(), 0);
}

}  // namespace
}  // namespace bingo
