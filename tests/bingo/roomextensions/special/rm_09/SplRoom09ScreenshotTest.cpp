#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09CardView.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09CellView.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09Collection.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09RoomModel.h"
#include "platform/display/TextField.h"

#include <set>

namespace bingo::testing {
namespace {

// Draws the miner room on the 2048 x 1536 stage and writes PNGs into the build folder
// (docs/screens/rm_09_*.png are copies of these).
class SplRoom09ScreenshotTest : public WalkerRoomFixture<SplRoom09RoomModel, SplRoom09CardView, SplRoom09CellView> {
protected:
    void SetUp() override { setUpRoom("rm_09", "233", "room_9_special", 2); }
};

TEST_F(SplRoom09ScreenshotTest, TheMinerMidDig) {
    addBackground("bg_room_09", "RoomBg09");
    std::vector<int> axes(25, 0);
    axes[11] = 1;
    const std::vector<std::pair<int, int>> ends = {{0, 18}, {22, 4}};
    for (unsigned i = 0; i < ends.size(); ++i) {
        auto card = joinCard(cardRecord(list(axes), list({ends[i].first, ends[i].second}),
                                        i == 0 ? std::vector<int>{5} : std::vector<int>{}),
                             i);
        card->setX(300 + i * 800);
        card->setY(260);
        card->setScale(1.7);
    }
    // The first miner walks to cell 5 and digs into 10; the second blasts a far cell a moment later.
    callAndTap(cards[0], 10);
    host.advance(500);
    callAndTap(cards[1], 3);
    host.advance(300);
    shoot("rm_09_round.png");
    auto first = std::dynamic_pointer_cast<SplRoom09CardView>(cards[0]);
    EXPECT_EQ(first->character()->state(), SplRoomPFCharacter::STATE_DIGG);
}

// At art scale 2 every block fills its own place of the grid and no more, whatever it shows, and
// the ribbon carries the title.
TEST_F(SplRoom09ScreenshotTest, TheCollectionTitleShowsAndEveryBlockStaysInItsPlace) {
    auto popup = openCollection<SplRoom09Collection>(2, 5, 0, {{1, 6, 500, 6}, {1, 5, 1000, 8}, {1, 0, 2000, 10}});
    auto title = std::dynamic_pointer_cast<platform::display::TextField>(popup->art()->getChildByName("titleTxt"));
    EXPECT_EQ(title ? title->text() : "no title field", "Miner's Trail");
    std::set<int> frames;
    for (int c = 0; popup->block(c, 0); ++c) {
        for (int r = 0; auto b = popup->block(c, r); ++r) {
            const auto box = b->getBounds(popup->art().get());
            frames.insert(b->frame());
            EXPECT_LE(box.width, 2 * 107.5) << "block " << c << ", " << r << " on frame " << b->frame();
            EXPECT_LE(box.height, 2 * 109.75) << "block " << c << ", " << r << " on frame " << b->frame();
        }
    }
    EXPECT_EQ(frames.size(), 4u) << "rock, earth, a dig and cleared blocks are all measured";
}

TEST_F(SplRoom09ScreenshotTest, TheCollectionDigs) {
    auto popup = openCollection<SplRoom09Collection>(2, 5, 2, {{1, 6, 500, 6}, {1, 5, 1000, 8}, {1, 0, 2000, 10}});
    host.advance(900);
    shoot("rm_09_collection.png");
    EXPECT_TRUE(popup->character());
}

}  // namespace
}  // namespace bingo::testing
