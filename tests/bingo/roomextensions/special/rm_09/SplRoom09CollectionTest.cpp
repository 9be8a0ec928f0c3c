/*
 * Tests the miner's collection popup: the grid it reads from JSON, the progress it shows on
 * opening, and the digs it plays for newly added items. A popup is opened with a level, the user's
 * count and the number of new items, and it starts from the count without those items. The digs
 * then run on the host's clock, so a test moves time forward and reads the block states, the head
 * block and the miner's position.
 */
#include "bingo/roomextensions/special/rm_09/SplRoom09Collection.h"
#include "bingo/roomextensions/special/pathfinding/WalkerRoomFixture.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09CardView.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09CellView.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09RoomModel.h"

namespace bingo::testing {
namespace {

using platform::Value;

// The room's grid: levels of 6, 8 and 10 digs between reward blocks.
const std::vector<std::array<int, 4>> LEVELS = {{1, 0, 500, 6}, {1, 0, 1000, 8}, {1, 0, 2000, 10}};

class SplRoom09CollectionTest : public WalkerRoomFixture<SplRoom09RoomModel, SplRoom09CardView, SplRoom09CellView> {
protected:
    void SetUp() override { setUpRoom("rm_09", "233", "room_9_special"); }

    // Works on a copy, so LEVELS stays the same for the next test. Levels count from 1: level 2
    // writes its count into row 1, so the argument must be 1 to 3.
    std::vector<std::array<int, 4>> levels(int level, int count) const {
        auto out = LEVELS;
        for (int l = 0; l < level - 1; ++l)
            out[static_cast<std::size_t>(l)][PopupCollection::INDEX_USER_COUNT] = out[static_cast<std::size_t>(l)][0];
        out[static_cast<std::size_t>(level - 1)][PopupCollection::INDEX_USER_COUNT] = count;
        return out;
    }
    // Adds up the digs done on each block. With 4 of 6 digs, blocks 1 to 3 give 1 + 2 + 1 = 4.
    static int digsShown(const std::shared_ptr<OpenedPopup<SplRoom09Collection>>& popup) {
        int digs = 0;
        for (const auto& state : popup->blocksStates())
            digs += state[3];
        return digs;
    }
};

// Rows must be equally long and hold whole numbers from 0 to 100. The cases take both ends of that
// range and the values just outside it, 101 and -1.
TEST_F(SplRoom09CollectionTest, TheGridMustBeARectangleOfWeights) {
    struct Case {
        const char* json;
        bool accepted;
    } cases[] = {
        {R"({"collection": [[0, 1], [90, 100]]})", true},
        {R"({"collection": [[0, 1], [90]]})", false},
        {R"({"collection": [[0, 101]]})", false},
        {R"({"collection": [[0, -1]]})", false},
        {R"({"collection": [[0, 1.5]]})", false},
        {R"({"collection": [[0, "1"]]})", false},
        {R"({"collection": []})", false},
        {R"({"collection": 4})", false},
        {R"({})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplRoom09Collection::readGrid(*platform::Json::parse(c.json)).has_value(), c.accepted) << c.json;
}

TEST_F(SplRoom09CollectionTest, TheLevelsProgressShowsAtOnceWithoutNewItems) {
    // Level 1, 4 of 6: block 1 (1 dig) and block 2 (2 digs) cleared, block 3 has 1 of 3.
    auto popup = openCollection<SplRoom09Collection>(1, 4, 0, levels(1, 4));
    ASSERT_EQ(popup->path().size(), 14u);
    ASSERT_EQ(popup->levelBlocks().size(), 3u);
    // First and last block of the level: blocks 1 to 3 take 1 + 2 + 3 = 6 digs, which is the
    // level's goal.
    EXPECT_EQ(popup->levelBlocks()[0], (std::array<int, 2>{1, 3}));
    EXPECT_EQ(popup->routeBlock(1)->frame(), CollectionItemBlock::FRAME_CLEARED);
    EXPECT_EQ(popup->routeBlock(2)->frame(), CollectionItemBlock::FRAME_CLEARED);
    EXPECT_EQ(popup->routeBlock(3)->frame(), CollectionItemBlock::FRAME_DIGGING);
    EXPECT_EQ(popup->currentHead(), 3);
    // Block 3 lies just below him, at column 2, row 1; he steps in only once it is cleared.
    EXPECT_EQ(popup->character()->pos(), (SplRoomGenAStar::GridPoint{2, 0}));
    host.advance(3000);
    EXPECT_EQ(digsShown(popup), 4) << "nothing moves";
}

TEST_F(SplRoom09CollectionTest, NewItemsAreDugOneByOneAndTheLastClaimsTheLevel) {
    // 3 before, 3 new: the level's 6 digs are reached, then the level is claimed.
    auto popup = openCollection<SplRoom09Collection>(1, 6, 3, levels(1, 6), true);
    // 6 - 3 = 3 digs were there before, which is just enough to clear blocks 1 and 2 (1 + 2), so
    // the new digs start on block 3.
    EXPECT_EQ(digsShown(popup), 3);
    EXPECT_EQ(popup->currentHead(), 3) << "the cleared second block is never dug again";
    EXPECT_EQ(popup->completions, 0);
    ASSERT_TRUE(until([&] { return popup->completions == 1; }));
    EXPECT_EQ(digsShown(popup), 6);
    EXPECT_EQ(popup->routeBlock(3)->frame(), CollectionItemBlock::FRAME_CLEARED);
    EXPECT_EQ(popup->character()->pos(), (SplRoomGenAStar::GridPoint{2, 1})) << "he walked into the cleared block";
}

TEST_F(SplRoom09CollectionTest, ClosingEndsTheDigs) {
    auto popup = openCollection<SplRoom09Collection>(2, 6, 5, levels(2, 6));
    host.advance(700);
    const int shown = digsShown(popup);
    popup->markClosing();
    host.advance(10000);
    EXPECT_LE(digsShown(popup), shown + 1) << "at most the dig in flight ends";
    // Items are still left over, so the digs ended because of the closing and not because they had
    // run out.
    EXPECT_GT(popup->recentlyAddedItems(), 0);
    EXPECT_EQ(popup->completions, 0) << "no claim after close";
}

}  // namespace
}  // namespace bingo::testing
