/*
 * Draws two pictures of the gift-walker room, one of two cards in play and one of the collection
 * tree, by setting up a state, moving the clock to a chosen moment and shooting the stage.
 */
#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11CardView.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11CellView.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11Collection.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11RoomModel.h"

namespace bingo::testing {
namespace {

// Draws the gift-walker room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_11_*.png are copies of these).
class SplRoom11ScreenshotTest : public WalkerRoomFixture<SplRoom11RoomModel, SplRoom11CardView, SplRoom11CellView> {
protected:
    void SetUp() override { setUpRoom("rm_11", "236", "room_11_special", 2); }
};

TEST_F(SplRoom11ScreenshotTest, SantaMidDig) {
    addBackground("bg_room_11", "RoomBg11");
    // The position in each list is the cell id, counted column by column. The first card starts on
    // 0 and ends on 24, with gifts on 7, 12 and 18; the second starts on 20 and ends on 2, with
    // gifts on 5, 9 and 22.
    const std::vector<std::vector<int>> codes = {
        {1, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 2},
        {0, 0, 2, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 5, 0, 0}};
    for (unsigned i = 0; i < codes.size(); ++i) {
        auto card = joinCard(cardRecord(list(codes[i]), list(std::vector<int>(25, 0)),
                                        i == 0 ? std::vector<int>{1} : std::vector<int>{}),
                             i);
        card->setX(300 + i * 800);
        card->setY(260);
        card->setScale(1.7);
    }
    // Cell 1 is already open, so digging 6 joins the start to the gift on 7 by 0, 1, 6, 7.
    callAndTap(cards[0], 6);
    host.advance(500);
    // Cell 15 is beside the second card's start on 20. The shot comes 300 ms after this tap and
    // 800 ms after the first, so the two walkers are caught at different moments.
    callAndTap(cards[1], 15);
    host.advance(300);
    shoot("rm_11_round.png");
}

TEST_F(SplRoom11ScreenshotTest, TheTreeFillsUp) {
    auto popup = openCollection<SplRoom11Collection>(2, 34, 4, {{1, 20, 500, 20}, {1, 34, 1000, 50}, {1, 0, 2000, 80}});
    host.advance(1500);
    shoot("rm_11_collection.png");
    EXPECT_TRUE(popup->art());
}

}  // namespace
}  // namespace bingo::testing
