/*
 * Stages two moments of the lights room, a round with two marked cards and the gift collection,
 * and has each written to a PNG. The simulated clock stops while an animation is running, and the
 * checks after each shot confirm that the picture caught it midway.
 */
#include "bingo/roomextensions/special/rm_22/LightsRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the lights room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_22_*.png are copies of these).
class SplRoom22ScreenshotTest : public LightsRoomFixture {
protected:
    void SetUp() override { setUpLightsRoom(3, 2); }
};

TEST_F(SplRoom22ScreenshotTest, LightsAndTheGiftPulsing) {
    addBackground("bg_room_27", "RoomBg27");
    auto first = joinLightsCard(lightsRecord({0, 6, 17}), 0);
    auto second = joinLightsCard(lightsRecord({5, 21}), 1);
    for (unsigned i = 0; i < 2; ++i) {
        cards[i]->setX(180 + i * 940);
        cards[i]->setY(260);
        cards[i]->setScale(1.3);
    }
    callAndTap(second, 10);
    callAndTap(first, R::CENTRE);
    host.advance(250);
    shoot("rm_22_round.png");
    EXPECT_TRUE(first->cardGift() && first->cardGift()->visible()) << "mid pulse";
    EXPECT_EQ(second->litStrings(), 2);
}

TEST_F(SplRoom22ScreenshotTest, TheGiftCollection) {
    auto popup = openCollection<SplRoom22Collection>(2, 4, 2, {{1, 3, 500, 3}, {1, 4, 1000, 5}, {1, 0, 2000, 8}});
    // New gifts wait 2 s before they fly, so 2500 ms stops about half a second into the flight.
    host.advance(2500);
    shoot("rm_22_collection.png");
    EXPECT_EQ(popup->giftsFlying(), 2) << "mid fly-in";
}

}  // namespace
}  // namespace bingo::testing
