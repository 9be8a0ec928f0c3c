#include <gtest/gtest.h>

#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/roomextensions/special/generic/SpecialCollectionFixture.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21Collection.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21CollectionMediator.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21RoomModel.h"

namespace bingo::testing {

using platform::Value;
using platform::display::SimpleButton;

// Nut Cracker ("23"): five kinds, items 1 to 5, each with a kind target of 10; kind 1's reward is
// 300 chips, kind 2's 400.
class SplRoom21CollectionTest : public SpecialCollectionFixture<SplRoom21Collection, SplRoom21CollectionMediator> {
protected:
    void SetUp() override {
        SpecialCollectionFixture::SetUp();
        enterRoom(platform::mvc::ClassRef::of<SplRoom21RoomModel>(), "rm_21.json", "23", "room_23_special");
    }

    std::shared_ptr<SimpleButton> kindButton(const std::shared_ptr<SplRoom21Collection>& popup, int item) {
        auto group = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            art(popup, "btn_1")->getChildByName("btn_" + std::to_string(item)));
        return group ? std::dynamic_pointer_cast<SimpleButton>(group->getChildByName("claimBtn")) : nullptr;
    }
    std::shared_ptr<SimpleButton> mainButton(const std::shared_ptr<SplRoom21Collection>& popup) {
        return std::dynamic_pointer_cast<SimpleButton>(art(popup, "claimBtn")->getChildByName("claimBtn"));
    }
    // Answers the last "Collections.compSubItm" as the back end does, or fails it.
    void answerKind(bool ok, int item, int count, const char* claims, const char* rewards = R"({"1": 300})") {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if ((*it)->api() != "Collections.compSubItm") continue;
            if (!ok) {
                (*it)->failureCallback().call({Value("not enough of the kind")});
                return;
            }
            Value answer = Value::object();
            answer.set("room_id", "23");
            answer.set("itm_id", item);
            answer.set("level", 1);
            answer.set("rwd_info", platform::Json::parseOr(rewards, Value::object()));
            answer.set("count", count);
            answer.set("claims", platform::Json::parseOr(claims, Value::array()));
            (*it)->successCallback().call({answer});
            return;
        }
        ADD_FAILURE() << "no kind call";
    }
    std::shared_ptr<RoomCollection> nuts() const { return player->collections()->getRoomCollection("23"); }
};

// A first opening without saved claims saves five zeros once; each kind shows its count of the
// kind target, and only a kind at 10 or more that reaches the target offers its reward.
TEST_F(SplRoom21CollectionTest, CountsShowAndOnlyAFullKindOffersItsReward) {
    auto popup = open(R"({"room_id": "23", "mst_count": 0, "itm_1": 10, "itm_2": 9, "itm_3": 14, "itm_5": 3})");
    ASSERT_TRUE(popup);
    ASSERT_EQ(paramsOf("Collections.saveExtra").size(), 1u);
    EXPECT_EQ(platform::Json::stringify(paramsOf("Collections.saveExtra")[0].get("extra_data")), "[0,0,0,0,0]");
    EXPECT_EQ(popup->kindTarget(), 10);
    struct Kind {
        int item;
        const char* count;
        const char* nut;
        bool claim;
    } kinds[] = {{1, "10/10", "collectionNut_10", true},
                 {2, "9/10", "collectionNut_9", false},
                 {3, "10/10", "collectionNut_10", true},
                 {4, "0/10", "collectionNut_0", false},
                 {5, "3/10", "collectionNut_3", false}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.item);
        EXPECT_EQ(popup->countText(k.item), k.count);
        EXPECT_EQ(popup->nutLabel(k.item), k.nut);
        EXPECT_TRUE(popup->rewardShown(k.item));
        EXPECT_EQ(popup->claimShown(k.item), k.claim);
    }
    EXPECT_FALSE(mainButton(popup)->visible()) << "no kind claimed yet, the level not complete";
}

// The claim asks the back end and credits nothing before it answers; its answer pays the kind's
// reward, takes the count down and keeps the claims; the popup reopens without claiming the level.
TEST_F(SplRoom21CollectionTest, AKindsRewardIsPaidOnTheBackEndsAnswerAndNeverClaimsTheLevel) {
    auto popup = open(R"({"room_id": "23", "mst_count": 0, "itm_1": 12, "extra_data": "[0,0,0,0,0]"})");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(paramsOf("Collections.saveExtra").empty()) << "the saved claims are read, not saved again";
    const int chips = static_cast<int>(player->chips());
    auto button = kindButton(popup, 1);
    ASSERT_TRUE(popup->claimShown(1));
    click(button);
    ASSERT_EQ(paramsOf("Collections.compSubItm").size(), 1u);
    const auto params = paramsOf("Collections.compSubItm")[0];
    EXPECT_EQ(params.get("itm_id").toInt(), 1);
    EXPECT_EQ(params.get("room_id").toString(), "23");
    EXPECT_EQ(params.get("level").toInt(), 1);
    EXPECT_FALSE(button->mouseEnabled());
    EXPECT_EQ(player->chips(), chips) << "nothing before the answer";
    EXPECT_EQ(nuts()->getItemCount("1"), 12);
    answerKind(true, 1, 2, "[1,0,0,0,0]");
    EXPECT_EQ(player->chips(), chips + 300);
    EXPECT_EQ(nuts()->getItemCount("1"), 2);
    ASSERT_EQ(paramsOf("Collections.saveExtra").size(), 1u);
    EXPECT_EQ(platform::Json::stringify(paramsOf("Collections.saveExtra")[0].get("extra_data")), "[1,0,0,0,0]");
    EXPECT_TRUE(paramsOf("Collections.comColl").empty()) << "the level is not claimed";
    host.advance(1000);
    auto again = open(R"({"room_id": "23", "mst_count": 0, "itm_1": 2, "extra_data": "[1,0,0,0,0]"})");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->countText(1), "2/10") << "a claimed kind shows the count the back end left it";
    EXPECT_EQ(again->nutLabel(1), "collectionNut_2");
    EXPECT_FALSE(again->rewardShown(1));
    EXPECT_FALSE(again->claimShown(1));
}

// A refused claim pays nothing and gives the button back.
TEST_F(SplRoom21CollectionTest, ARefusedClaimPaysNothing) {
    auto popup = open(R"({"room_id": "23", "mst_count": 0, "itm_2": 10, "extra_data": "[0,0,0,0,0]"})");
    ASSERT_TRUE(popup);
    const int chips = static_cast<int>(player->chips());
    click(kindButton(popup, 2));
    answerKind(false, 2, 0, "[]");
    EXPECT_EQ(player->chips(), chips);
    EXPECT_EQ(nuts()->getItemCount("2"), 10);
    EXPECT_TRUE(kindButton(popup, 2)->mouseEnabled());
    EXPECT_TRUE(paramsOf("Collections.saveExtra").empty());
}

// The round's new nuts: first the count before them, a second later the full count with a glow.
TEST_F(SplRoom21CollectionTest, NewNutsFillInAfterASecondWithAGlow) {
    auto popup = open(R"({"room_id": "23", "mst_count": 0, "itm_2": 5, "extra_data": "[0,0,0,0,0]"})",
                      platform::Json::parseOr(R"({"2": 3})", Value()));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->countText(2), "2/10");
    EXPECT_FALSE(popup->glowing(2));
    host.advance(1100);
    EXPECT_EQ(popup->countText(2), "5/10");
    EXPECT_TRUE(popup->glowing(2));
    EXPECT_FALSE(popup->glowing(1));
}

// Every kind claimed once: the main button resets the collection and the claims start again.
TEST_F(SplRoom21CollectionTest, EveryKindClaimedMakesTheMainButtonTheReset) {
    auto popup = open(R"({"room_id": "23", "mst_count": 0, "itm_1": 4, "extra_data": "[1,2,1,1,1]"})");
    ASSERT_TRUE(popup);
    auto main = mainButton(popup);
    ASSERT_TRUE(main->visible());
    for (const auto& p : controller->activePopups())
        if (p != popup) p->close();
    host.advance(600);
    click(main);
    host.advance(600);
    ASSERT_EQ(paramsOf("Collections.rstColl").size(), 1u);
    const auto saves = paramsOf("Collections.saveExtra");
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(platform::Json::stringify(saves.back().get("extra_data")), "[0,0,0,0,0]");
    EXPECT_EQ(platform::Json::stringify(nuts()->extraUserDataAsArray()), "[0,0,0,0,0]");
}

// docs/screens/rm_21_collection.png is a copy: kinds filling up, one claimed, one offering its
// reward, the round's new nuts glowing.
TEST_F(SplRoom21CollectionTest, Screenshot) {
    background("bg_room_23", "RoomBg23");
    auto popup = open(R"({"room_id": "23", "mst_count": 0, "itm_1": 4, "itm_2": 10, "itm_3": 7, "itm_4": 1,
                          "itm_5": 2, "extra_data": "[0,0,0,0,1]"})",
                      platform::Json::parseOr(R"({"3": 2, "4": 1})", Value()));
    ASSERT_TRUE(popup);
    host.advance(1200);
    shoot("rm_21_collection.png");
    EXPECT_TRUE(popup->glowing(3));
}

}  // namespace bingo::testing
