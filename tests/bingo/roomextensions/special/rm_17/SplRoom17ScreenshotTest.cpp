/*
 * Sets up two still scenes of the gift room, steps the host's clock to a chosen moment and
 * captures a PNG of each. One scene has two joined cards with their gift animations under way, the
 * other the collection popup at its top level. The expectations after each capture check that the
 * picture was taken at the intended stage, not how it looks.
 */
#include "bingo/roomextensions/special/rm_17/GiftConveyorRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the gift-conveyor room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_17_*.png are copies of these).
class SplRoom17ScreenshotTest : public GiftConveyorRoomFixture {
protected:
    void SetUp() override { setUpGiftRoom(2, R"({"req_gift":3})"); }
};

TEST_F(SplRoom17ScreenshotTest, GiftsOnTheConveyorAndTheElfAtWork) {
    addBackground("bg_room_22", "RoomBg22");
    auto first = joinGiftCard(giftRecord(gifts({{12, 1}, {0, 3}, {9, 5}, {6, 2}, {13, 4}}), {12, 13, 0, 5}), 0);
    auto second = joinGiftCard(giftRecord(gifts({{4, 6}, {8, 2}, {14, 3}, {1, 5}}), {4, 9, 14}), 1);
    for (unsigned i = 0; i < 2; ++i) {
        cards[i]->setX(170 + i * 980);
        cards[i]->setY(300);
        cards[i]->setScale(1.4);
    }
    // The second card plays this daub to its end first, so the wait doesn't use up the 1700 ms in
    // which the last two daubs are caught moving.
    daubGift(second, 8);
    ASSERT_TRUE(until([&] { return !second->busy(); }));
    daubGift(second, 2);
    daubGift(first, 6);
    host.advance(1700);
    shoot("rm_17_round.png");
    // No time passes after the capture, so a busy card with one gift falling is what the picture
    // holds.
    EXPECT_TRUE(first->busy());
    EXPECT_EQ(first->giftsFalling(), 1u);
}

TEST_F(SplRoom17ScreenshotTest, TheTreeCollection) {
    const auto k = ModelKeys::vo();
    auto vo = std::make_shared<PopupVOCollection>(std::string("room_22_special"));
    auto classes = platform::Value::object();
    for (const auto& [key, cls] : room->loadedClasses())
        classes.set(key, cls);
    vo->loadedClasses = classes;
    vo->setLevel(k, 3);
    vo->setMaxLevel(k, 3);
    vo->setRoomId(k, "22");
    vo->setRewardQty(k, "+2000");
    // At level 3 the player has 9 of 14 items. With 2 of them recently added, the popup starts
    // from 9 - 2 = 7, the count expected 350 ms after opening.
    vo->setLevelsMasterData(k, {{1, 10, 500, 10}, {1, 12, 1000, 12}, {1, 9, 2000, 14}});
    vo->recentlyAddedItems.set("1", 2);
    collection = std::make_shared<RoomCollection>();
    collection->setExtraUserDataAsArr(ModelKeys::model(), list({5, 2, 9, 1, 12, 7, 3, 11, 4, 6, 8, 10, 13, 14}));
    auto popup = std::make_shared<OpenedPopup<SplRoom17Collection>>();
    popup->useLocale(realLocale());
    popup->setRoomModel(room);
    popup->setRoomCollection(collection);
    popup->init(vo);
    root->addChild(popup);
    if (popup->art()) popup->art()->setVisible(true);
    popups.push_back(popup);
    host.advance(350);
    shoot("rm_17_collection.png");
    EXPECT_EQ(popup->shown(), 7);
}

}  // namespace
}  // namespace bingo::testing
