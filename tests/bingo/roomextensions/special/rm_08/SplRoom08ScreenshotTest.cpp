#include <algorithm>

#include "bingo/roomextensions/special/rm_08/DigRoomFixture.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08Collection.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

// Draws the dig-blocks room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_08_*.png are copies of these).
class SplRoom08ScreenshotTest : public DigRoomFixture {
protected:
    void SetUp() override { setUpDigRoom(2); }
};

TEST_F(SplRoom08ScreenshotTest, TheMinerMidDig) {
    addBackground("bg_room_08", "RoomBg08");
    using R = DigBlocksRules;
    const std::vector<std::map<int, int>> types = {{{7, R::CELL_POUND_3}, {12, R::CELL_AXE_TRIPPLE}},
                                                   {{3, R::CELL_POUND_2}}};
    const std::vector<std::vector<int>> marks = {{0, 1, 2, 5, 6}, {0, 4, 10}};
    for (unsigned i = 0; i < 2; ++i) {
        auto card = joinCard(digRecord(types[i], marks[i]), i);
        card->setX(120 + i * 940);
        card->setY(250);
        card->setScale(1.6);
    }
    auto first = std::dynamic_pointer_cast<SplRoom08CardView>(cards[0]);
    auto second = std::dynamic_pointer_cast<SplRoom08CardView>(cards[1]);
    callAndTap(first, 12);
    callAndTap(first, 7);
    callAndTap(second, 3);
    host.advance(520);
    shoot("rm_08_round.png");
    EXPECT_TRUE(first->digging());
    EXPECT_GT(first->iconsShown(), 0u);
}

TEST_F(SplRoom08ScreenshotTest, TheTreasureBoxes) {
    auto popup = openCollection<SplRoom08Collection>(
        2, 70, 12, {{1, 50, 500, 50}, {1, 70, 1000, 100}, {1, 0, 2000, 150}, {1, 0, 4000, 200}});
    host.advance(1000);
    shoot("rm_08_collection.png");
    EXPECT_TRUE(popup->art());
}

// A daub reads at a glance over the room's opaque tiles: a magenta disc with the number in white
// on it; a cell not daubed shows none of it.
TEST_F(SplRoom08ScreenshotTest, ADaubIsAMagentaDiscWithItsNumber) {
    addBackground("bg_room_08", "RoomBg08");
    const std::vector<int> marks = {0, 6, 12, 18, 9};
    auto card = joinCard(digRecord({}, marks), 0);
    ASSERT_TRUE(card);
    card->setX(540);
    card->setY(210);
    card->setScale(1.7);
    host.advance(500);
    expectDaubsSeen(card, CELLS, marks, "rm_08_daubed.png");
}

}  // namespace
}  // namespace bingo::testing
