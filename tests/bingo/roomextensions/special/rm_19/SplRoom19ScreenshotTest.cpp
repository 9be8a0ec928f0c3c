/*
 * Steps the host's clock into the middle of an animation, saves a picture there, then checks that
 * something was still moving, so a scene caught at rest fails its test.
 */
#include "bingo/roomextensions/special/rm_19/DiverRoomFixture.h"

namespace bingo::testing {
namespace {

// Draws the diver room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_19_*.png are copies of these).
class SplRoom19ScreenshotTest : public DiverRoomFixture {
protected:
    void SetUp() override { setUpDiverRoom(R"({"req_coins":12})", 2); }
};

TEST_F(SplRoom19ScreenshotTest, TheDiverShootsCoins) {
    addBackground("bg_room_19", "RoomBg19");
    const std::vector<int> values = {2, 1, 3, 4, 5, 1, 2, 5, 3, 1, 4, 2, 1, 3, 2, 5, 1, 4, 2, 3};
    auto first = joinCard(diverRecord(values, 0, {0, 6, 12}), 0);
    auto second = joinCard(diverRecord(values, 3, {4, 9, 18}), 1);
    for (unsigned i = 0; i < 2; ++i) {
        cards[i]->setX(150 + i * 980);
        cards[i]->setY(300);
        cards[i]->setScale(1.3);
    }
    callAndTap(first, 8);
    callAndTap(second, 16);
    host.advance(1400);
    shoot("rm_19_round.png");
    // One card still revealing is enough; the other may already have finished.
    EXPECT_TRUE(first->revealing() || second->revealing());
}

TEST_F(SplRoom19ScreenshotTest, ThePearlCollection) {
    // Level 2 has 6 of 8 pearls, 2 of them new, so the counter starts at 4/8.
    auto popup = openPearls(2, 2, {{1, 5, 500, 5}, {1, 6, 1000, 8}, {1, 0, 2000, 12}});
    // The pearls set off after 750 ms, so this stops 450 ms into their flight.
    host.advance(1200);
    shoot("rm_19_collection.png");
    EXPECT_GT(popup->pearlsFlying(), 0) << "mid fly-in";
}

}  // namespace
}  // namespace bingo::testing
