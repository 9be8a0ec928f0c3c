#include "bingo/roomextensions/special/rm_18/PrinceRoomFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo::testing {
namespace {

using platform::Value;
using R = PrinceRoomRules;

class SplRoom18CollectionTest : public PrinceRoomFixture {
protected:
    void SetUp() override { setUpPrinceRoom(); }

    std::shared_ptr<RoomCollection> collectionWith(const std::vector<int>& saved) {
        auto collection = std::make_shared<RoomCollection>();
        Value list = Value::array();
        for (int n : saved)
            list.push(n);
        collection->setExtraUserDataAsArr(ModelKeys::model(), list);
        return collection;
    }
    static std::vector<int> ints(const Value& list) {
        std::vector<int> out;
        for (const auto& v : list.elements())
            out.push_back(v.toInt());
        return out;
    }
    static std::string text(const std::shared_ptr<OpenedPopup<SplRoom18Collection>>& popup, const std::string& name) {
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(popup->art()->getChildByName(name));
        return field ? field->text() : "(none)";
    }
    static std::shared_ptr<platform::display::DisplayObject>
    piece(const std::shared_ptr<OpenedPopup<SplRoom18Collection>>& popup, int entry) {
        auto bridge = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            popup->art()->getChildByName("bridge"));
        return bridge ? bridge->getChildByName("item_" + std::to_string(entry)) : nullptr;
    }
    static std::shared_ptr<platform::display::SimpleButton>
    claimBtn(const std::shared_ptr<OpenedPopup<SplRoom18Collection>>& popup, int level) {
        return std::dynamic_pointer_cast<platform::display::SimpleButton>(
            popup->art()->getChildByName("claimBtn_" + std::to_string(level)));
    }
};

// The first opening at level 2 draws an order of the bridge's pieces, keeps it and saves it once;
// later openings use it and save nothing. A kept list that is no order of the pieces is drawn anew.
TEST_F(SplRoom18CollectionTest, TheBridgeOrderIsDrawnOnceAndKept) {
    auto collection = collectionWith({});
    auto first = openTales(2, 0, 0, collection);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].get("room_id").toString(), "18");
    auto order = ints(saves[0].get("extra_data"));
    EXPECT_EQ(order, first->listArr());
    EXPECT_EQ(ints(collection->extraUserDataAsArray()), order);
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    first->cleanUp();
    auto again = openTales(2, 0, 0, collection);
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_EQ(again->listArr(), order);
    again->cleanUp();
    auto broken = openTales(2, 0, 0, collectionWith({1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(saves.size(), 2u) << "a broken order is drawn again";
}

// Opening level 3 with the level-2 list draws the hidden target and keeps a one-number list; with
// "start_num" 20 and 30 required it lies from 21 to 30.
TEST_F(SplRoom18CollectionTest, TheTopLevelDrawsItsHiddenTarget) {
    for (double u : {0.0, 0.3, 0.999}) {
        saves.clear();
        auto collection = collectionWith({3, 1, 2, 4, 5, 6, 7, 8, 9, 10});
        auto popup = openTales(3, 0, 0, collection, false, false, [u] { return u; });
        EXPECT_EQ(popup->startNum(), 20);
        ASSERT_EQ(saves.size(), 1u);
        const auto target = ints(saves[0].get("extra_data"));
        ASSERT_EQ(target.size(), 1u);
        EXPECT_GE(target[0], 21);
        EXPECT_LE(target[0], 30);
        EXPECT_EQ(ints(collection->extraUserDataAsArray()), target);
        popup->cleanUp();
    }
}

// At the top level the claim opens as soon as the count reaches the hidden target, below the
// required count: the counter then reads the target over the required count.
TEST_F(SplRoom18CollectionTest, TheTopLevelClaimsAtTheHiddenTarget) {
    struct Case {
        int count;
        bool claimable;
        const char* counter;
    };
    for (const Case c : {Case{22, false, "22/30"}, Case{23, true, "23/30"}, Case{27, true, "23/30"}}) {
        SCOPED_TRACE(c.count);
        auto popup = openTales(3, c.count, 0, collectionWith({23}));
        EXPECT_EQ(popup->listArr(), std::vector<int>{23});
        EXPECT_EQ(popup->claimable(), c.claimable);
        EXPECT_EQ(claimBtn(popup, 3)->mouseEnabled(), c.claimable);
        EXPECT_EQ(text(popup, "levelCnt_3"), c.counter);
        EXPECT_EQ(text(popup, "levelCnt_1"), "5/5");
        EXPECT_EQ(text(popup, "levelCnt_2"), "10/10");
        popup->cleanUp();
    }
    EXPECT_TRUE(saves.empty());
}

// Level 2's new pieces show one after another, a quarter of a second apart, from 1.5 s on;
// pieces beyond the required count are not shown, and the last one plays the level's completion.
TEST_F(SplRoom18CollectionTest, NewBridgePiecesShowInTurn) {
    const std::vector<int> order = {4, 9, 1, 10, 2, 3, 5, 6, 7, 8};
    auto popup = openTales(2, 5, 2, collectionWith(order));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(piece(popup, order[static_cast<std::size_t>(k)])->visible(), k < 3) << k;
    EXPECT_EQ(text(popup, "levelCnt_2"), "3/10");
    host.advance(1600);
    EXPECT_FALSE(piece(popup, 10)->visible());
    ASSERT_TRUE(until([&] { return piece(popup, 10)->visible(); }));
    EXPECT_FALSE(piece(popup, 2)->visible()) << "the second new piece comes a quarter later";
    ASSERT_TRUE(until([&] { return piece(popup, 2)->visible(); }));
    EXPECT_EQ(text(popup, "levelCnt_2"), "5/10");
    popup->cleanUp();

    auto last = openTales(2, 11, 3, collectionWith(order), true);
    ASSERT_TRUE(until([&] { return last->collAnim()->currentFrameLabel() == std::optional<std::string>("Level_2"); }));
    EXPECT_EQ(text(last, "levelCnt_2"), "10/10");
}

// Level 1's item clip plays from the stage before the game to the stage of the count.
TEST_F(SplRoom18CollectionTest, TheLevelOneClipGrowsToItsCount) {
    auto popup = openTales(1, 5, 2, collectionWith({}));
    auto item = std::dynamic_pointer_cast<platform::display::MovieClip>(popup->art()->getChildByName("levelItem_1"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->currentFrame(), 7) << "Frame_6: three items before the game";
    EXPECT_EQ(text(popup, "levelCnt_1"), "3/5");
    ASSERT_TRUE(until([&] { return item->currentFrame() == 11; })) << "Frame_10";
    EXPECT_EQ(text(popup, "levelCnt_1"), "5/5");
    EXPECT_TRUE(saves.empty()) << "level 1 keeps no list";
}

// With nothing new, a complete unclaimed level plays the collection animation on to its label.
TEST_F(SplRoom18CollectionTest, ACompleteLevelPlaysOnToItsLabel) {
    auto popup = openTales(1, 5, 0, collectionWith({}), true);
    ASSERT_TRUE(popup->collAnim());
    ASSERT_TRUE(until([&] { return popup->collAnim()->currentFrameLabel() == std::optional<std::string>("Level_1"); }));
    EXPECT_TRUE(claimBtn(popup, 1)->mouseEnabled());
}

}  // namespace
}  // namespace bingo::testing
