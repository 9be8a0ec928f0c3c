/*
 * Captures the prince room in two moments of movement: cards rejoined with marks and then tapped
 * once more, and the level 2 popup while its bridge grows. Both depend on how far the clock is
 * advanced before the capture.
 */
#include "bingo/roomextensions/special/rm_18/PrinceRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the prince room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_18_*.png are copies of these).
class SplRoom18ScreenshotTest : public PrinceRoomFixture {
protected:
    void SetUp() override { setUpPrinceRoom(2); }
};

TEST_F(SplRoom18ScreenshotTest, FiguresMidJump) {
    addBackground("bg_room_18", "RoomBg18");
    // Odd cells move the prince and even ones the princess: the first card starts with three and
    // two jumps, the second with one and two. The taps on 4 and 9 then add a princess jump and a
    // prince jump.
    const std::vector<std::vector<int>> marks = {{1, 0, 3, 2, 5}, {0, 7, 2}};
    std::vector<std::shared_ptr<SplRoom18CardView>> shown;
    for (unsigned i = 0; i < 2; ++i) {
        auto card = joinCard(princeRecord(marks[i]), i);
        card->setX(200 + i * 980);
        card->setY(300);
        card->setScale(1.3);
        shown.push_back(card);
    }
    callAndTap(shown[0], 4);
    callAndTap(shown[1], 9);
    host.advance(200);
    shoot("rm_18_round.png");
    EXPECT_TRUE(shown[0]->jumping());
}

TEST_F(SplRoom18ScreenshotTest, TheBridgeBeingBuilt) {
    auto collection = std::make_shared<RoomCollection>();
    platform::Value order = platform::Value::array();
    for (int n : {4, 9, 1, 10, 2, 3, 5, 6, 7, 8})
        order.push(n);
    collection->setExtraUserDataAsArr(ModelKeys::model(), order);
    // Of 6 items 2 are new, so pieces 4, 9, 1 and 10 stand at once, and 2 and 3 follow from 1.5 s
    // on.
    auto popup = openTales(2, 6, 2, collection);
    host.advance(1850);
    shoot("rm_18_collection.png");
    EXPECT_EQ(popup->listArr().size(), 10u);
}

}  // namespace
}  // namespace bingo::testing
