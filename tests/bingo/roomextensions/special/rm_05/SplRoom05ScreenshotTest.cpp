/*
 * Sets up two cards in mid-round and a half-filled collection, lets the clock run briefly and
 * saves a picture of each, with a check that the motion was still going on.
 */
#include "bingo/roomextensions/special/rm_05/ReelsRoomFixture.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05Collection.h"

namespace bingo::testing {
namespace {

// Draws the slot-reels room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_05_*.png are copies of these).
class SplRoom05ScreenshotTest : public ReelsRoomFixture {
protected:
    void SetUp() override { setUpReelsRoom(2); }
};

TEST_F(SplRoom05ScreenshotTest, ReelsSpinningMidRound) {
    addBackground("bg_room_05", "RoomBg05");
    // With five cells to a column, the first card's marks leave column 4 untouched, and the
    // second's leave column 3.
    const std::vector<std::vector<int>> marks = {{0, 6, 13, 17}, {1, 5, 9, 12, 21}};
    for (unsigned i = 0; i < 2; ++i) {
        auto card = joinCard(
            reelsRecord(static_cast<int>(i) * 2 + 2, {0, 5, 10, 15, 20, 3, 19}, marks[i], static_cast<int>(i) + 3), i);
        card->setX(170 + i * 940);
        card->setY(300);
        card->setScale(1.5);
    }
    auto first = std::dynamic_pointer_cast<SplRoom05CardView>(cards[0]);
    auto second = std::dynamic_pointer_cast<SplRoom05CardView>(cards[1]);
    callAndTap(first, 23);
    callAndTap(second, 15);
    // Cell 15 hides the target and locks column 3, so this second daub there is ignored.
    callAndTap(second, 18);
    // Short enough that the reel started by cell 23 (23 / 5 = column 4) is still turning.
    host.advance(180);
    shoot("rm_05_round.png");
    EXPECT_TRUE(first->reels()[4]->spinning());
}

TEST_F(SplRoom05ScreenshotTest, TheSymbolsCollection) {
    addBackground("bg_room_05", "RoomBg05");
    // With a goal of 3, symbols 1 and 3 are complete, and symbol 3 is the one just won.
    auto popup =
        openSymbols<SplRoom05Collection>(2, {3, 1, 4, 0, 2}, 3, 3, {{5, 5, 500, 2}, {5, 3, 1000, 3}, {5, 0, 2000, 4}});
    host.advance(700);
    shoot("rm_05_collection.png");
    EXPECT_FALSE(popup->glowingSlots().empty()) << "mid glow";
}

}  // namespace
}  // namespace bingo::testing
