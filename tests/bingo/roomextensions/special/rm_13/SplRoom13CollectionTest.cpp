#include <gtest/gtest.h>

#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/roomextensions/special/generic/SpecialCollectionFixture.h"
#include "bingo/roomextensions/special/rm_13/SplRoom13Collection.h"
#include "bingo/roomextensions/special/rm_13/SplRoom13CollectionMediator.h"
#include "bingo/roomextensions/special/rm_13/SplRoom13RoomModel.h"
#include "bingo/vo/popups/PopupVOGeneric.h"

namespace bingo::testing {

using platform::Value;
using platform::display::SimpleButton;

// Sundae Scoops ("17"): the scoops are item 1, the finished cones item 2; level 1 needs four
// cones of 3, 4, 3 and 5 scoops; a cone of 3 pays 100 chips, of 4 150, of 5 3 coins.
class SplRoom13CollectionTest : public SpecialCollectionFixture<SplRoom13Collection, SplRoom13CollectionMediator> {
protected:
    void SetUp() override {
        SpecialCollectionFixture::SetUp();
        enterRoom(platform::mvc::ClassRef::of<SplRoom13RoomModel>(), "rm_13.json", "17", "room_17_special");
    }

    // The sub-reward popup asking for its button, or null.
    std::shared_ptr<PopupVOGeneric> subReward() const {
        for (const auto& popup : controller->activePopups())
            if (auto vo = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo()); vo && vo->callback) return vo;
        return nullptr;
    }
    // Presses the sub-reward popup's one button: its callback, then the popup closes.
    void confirm() {
        for (const auto& popup : controller->activePopups()) {
            auto vo = std::dynamic_pointer_cast<PopupVOGeneric>(popup->vo());
            if (!vo || !vo->callback) continue;
            vo->callback.call({Value(1)});
            popup->close();
            return;
        }
        ADD_FAILURE() << "no sub-reward popup";
    }
    bool until(const std::function<bool()>& condition) {
        for (int step = 0; step < 400 && !condition(); ++step)
            host.advance(50);
        return condition();
    }
    // Answers the last "Collections.compCone" as the back end does, or fails it.
    void answerCone(bool ok, int cone, const char* rewards = R"({"1": 100})") {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if ((*it)->api() != "Collections.compCone") continue;
            if (!ok) {
                (*it)->failureCallback().call({Value("not enough scoops for the cone")});
                return;
            }
            Value answer = Value::object();
            answer.set("room_id", "17");
            answer.set("cone_num", cone);
            answer.set("rwd_info", platform::Json::parseOr(rewards, Value::object()));
            (*it)->successCallback().call({answer});
            return;
        }
        ADD_FAILURE() << "no cone call";
    }
    int cones() const { return player->collections()->getRoomCollection("17")->getItemCount("2"); }
};

TEST_F(SplRoom13CollectionTest, NothingWonShowsTheCurrentConeStill) {
    auto popup = open(R"({"room_id": "17", "mst_count": 0, "itm_1": 2})");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->coneSizes(), (std::vector<int>{3, 4, 3, 5, 4, 6}));
    EXPECT_EQ(popup->countText(), "0/4");
    EXPECT_EQ(popup->conesShown(), 1u);
    EXPECT_EQ(popup->scoopsShown(), 2u) << "the two scoops stand at once";
    host.advance(5000);
    EXPECT_FALSE(subReward());
    EXPECT_TRUE(paramsOf("Collections.compCone").empty());
    auto claim = std::dynamic_pointer_cast<SimpleButton>(art(popup, "claimBtn")->getChildByName("claimBtn"));
    EXPECT_FALSE(claim->mouseEnabled());
}

// Scoops won finish a cone and spill over: the topping, the slide, the sub-reward; its button
// asks the back end, whose answer counts the cone and pays; the spilled scoops go on the next.
TEST_F(SplRoom13CollectionTest, AFinishedConeIsReportedAndCountedFromTheBackEndsAnswer) {
    auto popup =
        open(R"({"room_id": "17", "mst_count": 0, "itm_1": 5})", platform::Json::parseOr(R"({"1": 4})", Value()));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(until([&] { return subReward() != nullptr; }));
    EXPECT_EQ(subReward()->body, "You earned +100 Chips!") << "the full cone of 3 names its sub-reward";
    EXPECT_DOUBLE_EQ(popup->containerX(), 159) << "the row slid one cone step";
    EXPECT_EQ(popup->conesFinishedHere(), 1);
    EXPECT_EQ(popup->scoopsWaiting(), 2);
    EXPECT_TRUE(paramsOf("Collections.compCone").empty()) << "nothing is reported before the button";
    confirm();
    ASSERT_EQ(paramsOf("Collections.compCone").size(), 1u);
    EXPECT_EQ(paramsOf("Collections.compCone")[0].get("cone_num").toInt(), 1);
    EXPECT_EQ(paramsOf("Collections.compCone")[0].get("room_id").toString(), "17");
    EXPECT_EQ(cones(), 0) << "the cone counts when the back end answers";
    answerCone(true, 1);
    EXPECT_EQ(cones(), 1);
    EXPECT_EQ(popup->finishedCones(), 1);
    ASSERT_TRUE(until([&] { return popup->countText() == "1/4"; }));
    EXPECT_EQ(popup->scoopsWaiting(), 0) << "the spilled scoops went on the next cone";
    host.advance(3000);
    EXPECT_FALSE(subReward()) << "the next cone is not full";
}

// A failed call pays and counts nothing; the full cone is finished again at the next opening,
// at once, and its sub-reward offered again.
TEST_F(SplRoom13CollectionTest, AFailedConeCallIsTriedAgainAtTheNextOpening) {
    auto popup =
        open(R"({"room_id": "17", "mst_count": 0, "itm_1": 3})", platform::Json::parseOr(R"({"1": 1})", Value()));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(until([&] { return subReward() != nullptr; }));
    confirm();
    answerCone(false, 1);
    EXPECT_EQ(cones(), 0);
    EXPECT_EQ(popup->countText(), "0/4");
    popup->close();
    host.advance(1000);

    auto again = open(R"({"room_id": "17", "mst_count": 0, "itm_1": 3})");
    ASSERT_TRUE(again);
    ASSERT_TRUE(until([&] { return subReward() != nullptr; })) << "the full cone is finished again";
    confirm();
    ASSERT_EQ(paramsOf("Collections.compCone").size(), 2u);
    EXPECT_EQ(paramsOf("Collections.compCone")[1].get("cone_num").toInt(), 1);
    answerCone(true, 1);
    EXPECT_EQ(cones(), 1);
}

// Every cone finished and the level not claimed: the newest cone stands at the current place,
// nothing moves, and the claim button claims the level from the back end.
TEST_F(SplRoom13CollectionTest, AllConesFinishedLetsTheLevelBeClaimed) {
    auto popup = open(R"({"room_id": "17", "mst_count": 0, "itm_1": 15, "itm_2": 4})");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->countText(), "4/4");
    EXPECT_EQ(popup->conesShown(), 4u);
    host.advance(5000);
    EXPECT_FALSE(subReward());
    auto claim = std::dynamic_pointer_cast<SimpleButton>(art(popup, "claimBtn")->getChildByName("claimBtn"));
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->mouseEnabled());
    click(claim);
    host.advance(100);
    ASSERT_EQ(paramsOf("Collections.comColl").size(), 1u);
    EXPECT_EQ(paramsOf("Collections.comColl")[0].get("room_id").toString(), "17");
}

// docs/screens/rm_13_collection.png is a copy: two cones finished, scoops dropping on the third.
TEST_F(SplRoom13CollectionTest, Screenshot) {
    background("bg_room_13", "RoomBg13");
    auto popup = open(R"({"room_id": "17", "mst_count": 0, "itm_1": 10, "itm_2": 2})",
                      platform::Json::parseOr(R"({"1": 3})", Value()));
    ASSERT_TRUE(popup);
    host.advance(900);
    shoot("rm_13_collection.png");
    EXPECT_EQ(popup->scoopsWaiting(), 0);
}

// docs/screens/rm_13_cone_complete.png is a copy: the first cone full, its sub-reward offered.
TEST_F(SplRoom13CollectionTest, ScreenshotOfAFullCone) {
    background("bg_room_13", "RoomBg13");
    auto popup =
        open(R"({"room_id": "17", "mst_count": 0, "itm_1": 3})", platform::Json::parseOr(R"({"1": 2})", Value()));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(until([&] { return subReward() != nullptr; }));
    host.advance(500);
    shoot("rm_13_cone_complete.png");
}

}  // namespace bingo::testing
