/*
 * Poses two scenes of the room, a round with gems in the air and the collection path in mid walk,
 * and shoots each one. The check after each shot confirms that the animation was still running.
 */
#include "bingo/roomextensions/special/rm_16/BasketRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the gems-and-baskets room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_16_*.png are copies of these).
class SplRoom16ScreenshotTest : public BasketRoomFixture {
protected:
    void SetUp() override { setUpBasketRoom(2, 2); }
};

TEST_F(SplRoom16ScreenshotTest, GemsFlyingIntoTheBaskets) {
    addBackground("bg_room_28", "RoomBg28");
    auto first = joinBasketCard(basketRecord({0, 1, 2, 3, 10, 22}), 0);
    auto second = joinBasketCard(basketRecord({5, 6, 14, 19}), 1);
    for (unsigned i = 0; i < 2; ++i) {
        cards[i]->setX(180 + i * 940);
        cards[i]->setY(260);
        cards[i]->setScale(1.3);
    }
    // Gems 5 and 6 already wait on their cells, so basket 8 draws three gems at once. On the first
    // card basket 14 draws the lone gem of cell 10.
    callAndTap(second, 7);
    callAndTap(second, 8);
    callAndTap(first, 14);
    host.advance(850);
    shoot("rm_16_round.png");
    EXPECT_GT(second->gemsFlying(), 0) << "mid flight";
}

TEST_F(SplRoom16ScreenshotTest, TheGhostsPath) {
    auto popup = openCollection<SplRoom16Collection>(2, 9, 3, {{1, 5, 500, 5}, {1, 9, 1000, 10}, {1, 0, 2000, 15}});
    ASSERT_TRUE(until([&] { return popup->gems().size() == 2; }));
    host.advance(500);
    shoot("rm_16_collection.png");
    EXPECT_FALSE(popup->closeEnabled()) << "mid animation";
}

}  // namespace
}  // namespace bingo::testing
