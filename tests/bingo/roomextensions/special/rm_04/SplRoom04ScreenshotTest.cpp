#include "bingo/roomextensions/special/rm_04/CrackRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the cracking-blocks room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_04_*.png are copies of these).
class SplRoom04ScreenshotTest : public CrackRoomFixture {
protected:
    void SetUp() override { setUpCrackRoom(2); }
};

TEST_F(SplRoom04ScreenshotTest, AMarbleDroppingThroughBrokenBlocks) {
    addBackground("bg_room_04", "RoomBg04");
    // The first card: rows 1 and 2 broken under the marble, row 3 cracked; the second: row 0
    // cracked, row 4 broken.
    const std::vector<std::vector<int>> marks = {{1, 6, 2, 12, 3}, {0, 4, 9}};
    for (unsigned i = 0; i < 2; ++i) {
        auto card = joinCard(crackRecord(marks[i], i == 0 ? 1 : 4), i);
        card->setX(170 + i * 980);
        card->setY(300);
        card->setScale(1.3);
    }
    auto first = std::dynamic_pointer_cast<SplRoom04CardView>(cards[0]);
    auto second = std::dynamic_pointer_cast<SplRoom04CardView>(cards[1]);
    callAndTap(first, 0);
    callAndTap(first, 10);  // the top block breaks: the marble falls through rows 1 and 2
    callAndTap(second, 5);  // row 0 breaks: the marble drops to row 1
    host.advance(450);
    shoot("rm_04_round.png");
    EXPECT_TRUE(first->ballMoving());
}

}  // namespace
}  // namespace bingo::testing
