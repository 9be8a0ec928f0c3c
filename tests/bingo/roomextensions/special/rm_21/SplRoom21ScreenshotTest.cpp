#include <algorithm>

#include "bingo/roomextensions/special/rm_21/NutRoomFixture.h"
#include "platform/render/FrameRenderer.h"

namespace bingo::testing {
namespace {

// Draws the nut room on the 2048 x 1536 stage and writes a PNG into the build folder
// (docs/screens/rm_21_round.png is a copy): two cards mid-round, a star on its way to a nut and
// the squirrel running to one that opened.
class SplRoom21ScreenshotTest : public NutRoomFixture {
protected:
    void SetUp() override { setUpNutRoom(2); }
};

TEST_F(SplRoom21ScreenshotTest, StarsAndTheSquirrelMidRound) {
    addBackground("bg_room_23", "RoomBg23");
    const std::vector<std::vector<int>> stages = {{0, 2, 3, 1, 2}, {1, 3, 0, 2, 3}};
    const std::vector<std::vector<int>> marks = {{cellOf(0, 1), cellOf(1, 0), cellOf(3, 2)},
                                                 {cellOf(2, 0), cellOf(4, 3), cellOf(0, 2), cellOf(4, 1)}};
    std::vector<std::shared_ptr<SplRoom21CardView>> shown;
    for (unsigned i = 0; i < 2; ++i) {
        auto card =
            joinNutCard(nutRecord({1 + static_cast<int>(i), 2, 3, 4, 5 - static_cast<int>(i)}, stages[i], marks[i]), i);
        card->setX(200 + i * 980);
        card->setY(280);
        card->setScale(1.3);
        shown.push_back(card);
    }
    mark(shown[0], cellOf(2, 3));
    mark(shown[1], cellOf(3, 1));
    host.advance(1150);
    mark(shown[0], cellOf(4, 0));
    host.advance(450);
    shoot("rm_21_round.png");
    EXPECT_TRUE(shown[0]->starFlying());
}

// A daub reads at a glance over the room's opaque tiles: a magenta disc with the number in white
// on it; a cell not daubed shows none of it.
TEST_F(SplRoom21ScreenshotTest, ADaubIsAMagentaDiscWithItsNumber) {
    addBackground("bg_room_23", "RoomBg23");
    const std::vector<int> marks = {cellOf(0, 0), cellOf(1, 1), cellOf(2, 2), cellOf(3, 3), cellOf(4, 1)};
    auto card = joinNutCard(nutRecord({1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, marks), 0);
    ASSERT_TRUE(card);
    card->setX(580);
    card->setY(240);
    card->setScale(1.6);
    host.advance(500);
    expectDaubsSeen(card, NutRoomRules::CELLS, marks, "rm_21_daubed.png");
}

}  // namespace
}  // namespace bingo::testing
