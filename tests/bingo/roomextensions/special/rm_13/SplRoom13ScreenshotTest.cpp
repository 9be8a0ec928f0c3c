#include "bingo/roomextensions/special/rm_13/IceCreamRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the ice-cream room on the 2048 x 1536 stage and writes a PNG into the build folder
// (docs/screens/rm_13_round.png is a copy of it).
class SplRoom13ScreenshotTest : public IceCreamRoomFixture {
protected:
    void SetUp() override { setUpIceCreamRoom(2); }
};

TEST_F(SplRoom13ScreenshotTest, CupsFillingMidRound) {
    addBackground("bg_room_13", "RoomBg13");
    const std::vector<std::vector<int>> marks = {{0, 1, 5, 6, 7, 10, 16, 20, 21}, {2, 3, 8, 12, 13, 14, 19, 23}};
    const std::vector<std::vector<int>> sizes = {{3, 4, 3, 4, 3}, {4, 3, 4, 3, 4}};
    for (unsigned i = 0; i < 2; ++i) {
        auto card = joinCard(cupsRecord(sizes[i], marks[i]), i);
        card->setX(250 + i * 900);
        card->setY(230);
        card->setScale(1.5);
    }
    auto first = std::dynamic_pointer_cast<SplRoom13CardView>(cards[0]);
    auto second = std::dynamic_pointer_cast<SplRoom13CardView>(cards[1]);
    callAndTap(first, 11);
    callAndTap(second, 5);
    callAndTap(second, 17);
    host.advance(330);
    shoot("rm_13_round.png");
    EXPECT_TRUE(first->filling(2));
}

}  // namespace
}  // namespace bingo::testing
