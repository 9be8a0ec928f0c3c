#include "bingo/roomextensions/special/rm_14/RocketRoomFixture.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14Collection.h"

namespace bingo::testing {
namespace {

// Draws the rocket room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_14_*.png are copies of these).
class SplRoom14ScreenshotTest : public RocketRoomFixture {
protected:
    void SetUp() override { setUpRocketRoom(2); }
};

TEST_F(SplRoom14ScreenshotTest, ARocketInFlight) {
    addBackground("bg_room_14", "RoomBg14");
    const std::vector<std::vector<int>> marks = {{0, 1, 6, 11}, {2, 4, 9, 13, 14}};
    for (unsigned i = 0; i < 2; ++i) {
        auto card = joinCard(rocketRecord(RocketRoomRules::TYPE_NO_PATH, marks[i], i == 0 ? 2 : 0), i);
        card->setX(150 + i * 980);
        card->setY(300);
        card->setScale(1.3);
    }
    auto first = std::dynamic_pointer_cast<SplRoom14CardView>(cards[0]);
    auto second = std::dynamic_pointer_cast<SplRoom14CardView>(cards[1]);
    callAndTap(first, 12);
    callAndTap(second, 7);
    ASSERT_TRUE(until([&] { return !first->busy() && !second->busy(); }));
    host.advance(2500);
    callAndTap(first, 3);   // up-right along the diagonal 12, 9, 6, 3
    callAndTap(second, 5);  // out of line: blows up
    host.advance(1150);
    shoot("rm_14_round.png");
    EXPECT_TRUE(first->isAnim());
}

TEST_F(SplRoom14ScreenshotTest, TheFireworksCollection) {
    auto popup = openRocketCollection(2, {1, 3, 0, 2, 1}, {{4, 1}}, false, false,
                                      {{5, 10, 500, 2}, {5, 5, 1000, 3}, {5, 0, 2000, 4}});
    host.advance(2500);
    shoot("rm_14_collection.png");
    EXPECT_TRUE(popup->flyingIcon()) << "mid fly-in";
}

}  // namespace
}  // namespace bingo::testing
