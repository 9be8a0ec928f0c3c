/*
 * Covers the digging room from both sides: what a block looks like after a number of digs and what
 * a single dig shows, then how marked cells turn into digs and pounds and when a claim is
 * accepted. The block tests take kinds and dig totals from the rules' own tables, and the last
 * test checks the mix of special cells in a dealt card.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/special/DigBlocksRules.h"

namespace bingo::digblocksrulestest {
namespace {

using R = DigBlocksRules;
using Look = R::BlockLook;

// Each block as the current one after n digs: the art kind, the frame and the digs left. Stone
// turns into sand art after its crack, rock once it has fewer than 2 digs left.
TEST(DigBlocksRules, EachBlockShowsItsDigsAsTheTableSays) {
    // A look lists the art kind, the frame and the digs left. Block 2 needs four digs: after one
    // it is still stone with 3 left, after two it is sand with 2 left. Digging past the end
    // changes nothing, so block 3 looks the same after 9 digs as after 5.
    struct Case {
        int block;
        int dug;
        Look look;
    };
    const Case cases[] = {
        {0, 0, {R::TYPE_SAND, 2, 2}},  {0, 1, {R::TYPE_SAND, 4, 1}},  {0, 2, {R::TYPE_SAND, 5, 0}},
        {2, 0, {R::TYPE_STONE, 2, 4}}, {2, 1, {R::TYPE_STONE, 3, 3}}, {2, 2, {R::TYPE_SAND, 3, 2}},
        {2, 3, {R::TYPE_SAND, 4, 1}},  {2, 4, {R::TYPE_SAND, 5, 0}},  {3, 0, {R::TYPE_ROCK, 1, 5}},
        {3, 1, {R::TYPE_ROCK, 2, 4}},  {3, 2, {R::TYPE_ROCK, 3, 3}},  {3, 3, {R::TYPE_ROCK, 4, 2}},
        {3, 4, {R::TYPE_SAND, 4, 1}},  {3, 5, {R::TYPE_SAND, 5, 0}},  {3, 9, {R::TYPE_SAND, 5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "block " << c.block << " after " << c.dug);
        const auto look = R::blockAfter(R::BLOCK_KIND[c.block], R::BLOCK_DIGS[c.block], c.dug);
        EXPECT_EQ(look, c.look);
        EXPECT_EQ(look.gone(), c.look.digsLeft == 0);
    }
}

// The frame each live dig shows and whether it plays the crack or break clip.
TEST(DigBlocksRules, ADigShowsItsFrameAndPlaysTheClipOfACrackOrABreak) {
    struct Case {
        int block;
        int dugBefore;
        int frame;
        bool clip;
    };
    const Case cases[] = {{0, 0, 4, false}, {0, 1, 5, true},  {2, 0, 3, false}, {2, 1, 4, true}, {2, 2, 4, false},
                          {2, 3, 5, true},  {3, 0, 2, false}, {3, 3, 5, false}, {3, 4, 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "block " << c.block << " dig " << c.dugBefore + 1);
        const int digs = R::BLOCK_DIGS[c.block];
        const auto before = R::blockAfter(R::BLOCK_KIND[c.block], digs, c.dugBefore);
        // The frame of the step can differ from the look it leaves behind: the second dig on block
        // 2 shows frame 4, while the block then rests as sand on frame 3. That change to sand
        // plays the clip, but the rock's change on its fourth dig does not.
        const auto step = R::dig(digs, before);
        EXPECT_EQ(step.frame, c.frame);
        EXPECT_EQ(step.playsClip, c.clip);
        EXPECT_EQ(step.after, R::blockAfter(R::BLOCK_KIND[c.block], digs, c.dugBefore + 1));
    }
}

// Marks earn a dig each, axes one or two more; nuggets carry their pounds; a claim needs all 13.
TEST(DigBlocksRules, MarksAxesAndNuggetsCountAsTheRoomSays) {
    std::vector<int> types(25, R::CELL_NORMAL);
    types[1] = R::CELL_AXE_DOUBLE;
    types[2] = R::CELL_AXE_TRIPPLE;
    types[3] = R::CELL_POUND_2;
    types[4] = R::CELL_POUND_3;
    types[5] = 7;  // unknown: plain
    struct Case {
        std::vector<int> marked;
        int digs;
        int pounds;
        bool claims;
    };
    // A double axe is worth 2 digs, a triple 3 and any other cell 1, so cells 1 to 4 give 2 + 3 +
    // 1 + 1 = 7 and six plain cells bring that to 13. Pounds are counted apart and play no part in
    // the claim.
    const Case cases[] = {
        {{}, 0, 0, false},
        {{0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 12, 0, false},
        {{0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 13, 0, true},
        {{1, 2, 3, 4}, 7, 5, false},
        {{1, 2, 3, 4, 0, 5, 6, 7, 8, 9}, 13, 5, true},
        {{-1, 30, 2}, 5, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.marked));
        EXPECT_EQ(R::digsEarned(types, c.marked), c.digs);
        EXPECT_EQ(R::poundsFound(types, c.marked), c.pounds);
        // An empty text means the claim is accepted; otherwise it holds the reason for refusing.
        EXPECT_EQ(R::judgeClaim(types, c.marked).empty(), c.claims) << R::judgeClaim(types, c.marked);
    }
    EXPECT_FALSE(R::judgeClaim({1, 2}, {0, 1}).empty()) << "a card without its set of 25 never claims";
}

TEST(DigBlocksRules, ADealPutsAFewAxesAndNuggetsOnTheCard) {
    std::mt19937 random(3);
    // The number of double axes and nuggets varies between deals, so many deals are drawn from one
    // generator.
    for (int round = 0; round < 200; ++round) {
        const auto set = R::deal(random);
        ASSERT_EQ(set.size(), 25u);
        EXPECT_EQ(std::count(set.begin(), set.end(), R::CELL_AXE_TRIPPLE), 1);
        for (int type : {R::CELL_AXE_DOUBLE, R::CELL_POUND_2, R::CELL_POUND_3}) {
            const auto n = std::count(set.begin(), set.end(), type);
            EXPECT_TRUE(n == 1 || n == 2) << type;
        }
        EXPECT_GE(std::count(set.begin(), set.end(), R::CELL_NORMAL), 17);
    }
}

}  // namespace
}  // namespace bingo::digblocksrulestest
