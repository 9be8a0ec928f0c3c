/*
 * Pins down how marks break the five row blocks of a 4 x 5 card and where the ball comes to rest.
 * Marks become counts per row, a count selects a block's frame, and the same counts decide how far
 * the ball falls and whether the card has its bingo.
 */
#include <gtest/gtest.h>

#include "rules/special/CrackRoomRules.h"

namespace bingo::crackroomrulestest {
namespace {

using R = CrackRoomRules;

TEST(CrackRoomRules, MarksCountInTheirCardRowsOnce) {
    EXPECT_EQ(R::rowOf(0), 0);
    EXPECT_EQ(R::rowOf(9), 4) << "column 1, row 4";
    EXPECT_EQ(R::rowOf(17), 2);
    EXPECT_EQ(R::rowOf(20), -1) << "beyond the 4 x 5 card";
    EXPECT_EQ(R::rowOf(-1), -1);
    // Row 0 gets 3 from cells 0, 5 and 10, since the second 5 is ignored; cell 3 falls in row 3
    // and cell 19 in row 4.
    EXPECT_EQ(R::counts({0, 5, 5, 10, 3, 19, 20, -4}), (R::Counts{3, 0, 0, 1, 1}))
        << "a cell twice and cells off the card count nothing";
    EXPECT_EQ(R::frameOf(0), R::FRAME_INTACT);
    EXPECT_EQ(R::frameOf(1), R::FRAME_CRACKED);
    EXPECT_EQ(R::frameOf(2), R::FRAME_BROKEN);
    EXPECT_EQ(R::frameOf(4), R::FRAME_BROKEN);
}

struct BallCase {
    R::Counts counts;
    // Row of the block holding the ball, 0 to 4 from the top, or 5 once it has fallen out.
    int from;
    int target;
};

class CrackRoomBallTest : public ::testing::TestWithParam<BallCase> {};

TEST_P(CrackRoomBallTest, TheBallRestsInTheFirstIntactBlockFromWhereItIs) {
    const auto& c = GetParam();
    // One mark only cracks a block and it still holds the ball; two or more let it through.
    EXPECT_EQ(R::ballTarget(c.counts, c.from), c.target);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrackRoomBallTest,
                         ::testing::Values(BallCase{{0, 0, 0, 0, 0}, 0, 0},    // nothing broken
                                           BallCase{{1, 2, 2, 0, 0}, 0, 0},    // broken below a cracked block
                                           BallCase{{2, 1, 0, 0, 0}, 0, 1},    // its own block broken
                                           BallCase{{2, 2, 2, 1, 0}, 0, 3},    // through three at once
                                           BallCase{{2, 2, 2, 2, 3}, 1, 5},    // every block down: gone
                                           BallCase{{2, 2, 2, 2, 2}, 4, 5},    // from the bottom block
                                           BallCase{{0, 0, 0, 0, 0}, 5, 5},    // gone stays gone
                                           BallCase{{0, 2, 0, 0, 0}, 2, 2}));  // only moves down

TEST(CrackRoomRules, AllFiveBlocksBrokenIsTheBingo) {
    EXPECT_TRUE(R::allBroken({2, 2, 2, 2, 2}));
    EXPECT_TRUE(R::allBroken({4, 2, 3, 2, 2}));
    EXPECT_FALSE(R::allBroken({2, 2, 2, 2, 1}));
    // Each row needs its own two marks: 16 marks in four rows do not make up for an untouched
    // fifth.
    EXPECT_FALSE(R::allBroken({4, 4, 4, 4, 0}));
}

}  // namespace
}  // namespace bingo::crackroomrulestest
