#include <algorithm>

#include "bingo/roomextensions/special/rm_20/PhotoRoomFixture.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

// Draws the photo room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_20_*.png are copies of these).
class SplRoom20ScreenshotTest : public PhotoRoomFixture {
protected:
    void SetUp() override {
        setUpPhotoRoom(2);
        collection = photoCollection(6, reversedOrder());
    }
};

TEST_F(SplRoom20ScreenshotTest, AShutterAndAPhoto) {
    addBackground("bg_room_21", "RoomBg21");
    auto first = joinCard(photoRecord(9, {0, 6, 12, 17}), 0);
    auto second = joinCard(photoRecord(4, {1, 8, 14}), 1);
    for (unsigned i = 0; i < 2; ++i) {
        cards[i]->setX(150 + i * 980);
        cards[i]->setY(300);
        cards[i]->setScale(1.3);
    }
    callAndTap(second, 19);
    ASSERT_TRUE(until([&] { return second->photoTaken(); }));
    callAndTap(first, 3);
    host.advance(150);
    shoot("rm_20_round.png");
    EXPECT_TRUE(first->shooting());
}

// While the flash fires, the shutter's curtains stay dark over the print instead of paling into
// flat grey boxes.
TEST_F(SplRoom20ScreenshotTest, TheCurtainsStayDarkUnderTheFlash) {
    auto card = joinCard(photoRecord(9, {0, 6, 12, 17}), 0);
    callAndTap(card, 3);
    ASSERT_TRUE(card->shutter());
    card->shutter()->gotoAndStop(4);
    platform::render::FrameRenderer renderer(1024 * artScale, 768 * artScale);
    renderer.renderFrame(*stage, nullptr, true);
    // Inside the top curtain, between two of its slats.
    const auto at = card->shutter()->localToGlobal({113.0 * artScale, 53.0 * artScale});
    const std::uint32_t pixel = renderer.frame()->getPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    for (int shift : {16, 8, 0})
        EXPECT_LT((pixel >> shift) & 0xFF, 0x60u) << std::hex << pixel;
}

TEST_F(SplRoom20ScreenshotTest, TheSnapshotCollection) {
    const auto k = ModelKeys::vo();
    auto vo = std::make_shared<PopupVOCollection>(std::string("room_21_special"));
    auto classes = platform::Value::object();
    for (const auto& [key, cls] : room->loadedClasses())
        classes.set(key, cls);
    vo->loadedClasses = classes;
    vo->setLevel(k, 1);
    vo->setMaxLevel(k, 1);
    vo->setRoomId(k, "21");
    vo->setRewardQty(k, "+3000");
    vo->setLevelsMasterData(k, {{1, 7, 3000, 30}});
    vo->recentlyAddedItems.set("1", 1);
    auto popup = std::make_shared<OpenedPopup<SplRoom20Collection>>();
    popup->useLocale(realLocale());
    popup->setRoomModel(room);
    popup->setRoomCollection(collection);
    popup->init(vo);
    root->addChild(popup);
    if (popup->art()) popup->art()->setVisible(true);
    popups.push_back(popup);
    host.advance(300);
    shoot("rm_20_collection.png");
    EXPECT_GT(popup->offset(), 3) << "mid reveal";
}

// A daub reads at a glance over the room's opaque tiles: a magenta disc with the number in white
// on it; a cell not daubed shows none of it.
TEST_F(SplRoom20ScreenshotTest, ADaubIsAMagentaDiscWithItsNumber) {
    addBackground("bg_room_21", "RoomBg21");
    const std::vector<int> marks = {0, 6, 12, 18, 9};
    auto card = joinCard(photoRecord(20, marks), 0);
    ASSERT_TRUE(card);
    card->setX(560);
    card->setY(260);
    card->setScale(1.6);
    host.advance(500);
    expectDaubsSeen(card, CELLS, marks, "rm_20_daubed.png");
}

}  // namespace
}  // namespace bingo::testing
