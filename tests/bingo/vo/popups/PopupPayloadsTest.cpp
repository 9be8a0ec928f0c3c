#include <gtest/gtest.h>

#include <vector>

#include "bingo/vo/popups/PopupVOAchievements.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "bingo/vo/popups/PopupVOGameSummary.h"
#include "bingo/vo/popups/PopupVOGifts.h"
#include "bingo/vo/popups/PopupVOLevelup.h"
#include "bingo/vo/popups/PopupVOLoginBonus.h"
#include "bingo/vo/popups/PopupVOPattern.h"
#include "bingo/vo/popups/PopupVORetentionBonus.h"
#include "bingo/vo/popups/PopupVOSettings.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "bingo/vo/popups/VOPopupLoadClasses.h"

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

TEST_F(PopupPayloadsTest, DefaultsOfCollectionAndHud) {
    PopupVOCollection collection("room_26_card4");
    EXPECT_EQ(collection.roomSfsId(), "room_26_card4");
    EXPECT_EQ(collection.totalColmuns, 5);
    EXPECT_TRUE(collection.recentlyAddedItems.isObject());
    collection.setCount(nsVOSetterKey(), 3);
    EXPECT_EQ(collection.count(), 3);
    EXPECT_TRUE(PopupVOSettings(true).showLobby());
    PopupVORetentionBonus comeBack(3);
    comeBack.pushReward(nsVOSetterKey(), nullptr);
    EXPECT_EQ(comeBack.rewardIndex(), 3);
    EXPECT_EQ(comeBack.rewards().size(), 1u);
    EXPECT_FALSE(PopupVOLevelup().unlockRoomId);
    EXPECT_EQ(PopupVOLoginBonus().chipsReward, 0);
    EXPECT_NE(std::dynamic_pointer_cast<core::PopupDataVO>(std::make_shared<PopupVOPattern>()), nullptr);
    VOHUDCreate hud;
    EXPECT_TRUE(hud.showLeft);
    EXPECT_FALSE(hud.justHomeButtonMode);
    EXPECT_FALSE(hud.hideHomeButton);
}

TEST_F(PopupPayloadsTest, LoadClassesRequestCarriesItsDataAsThePayload) {
    VOPopupLoadClasses request("77", {"GIFT_ICON"}, platform::Value("cb"), platform::Value(4));
    EXPECT_EQ(request.assetId(), "77");
    EXPECT_EQ(request.data().toInt(), 4);
}

// Draws from a fixed list of numbers, again and again.
struct Draws {
    std::vector<double> values;
    std::size_t next = 0;
    double operator()() { return values[next++ % values.size()]; }
};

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
