/*
 * Checks a card on which each row has a die and a marked cell sets its row's die to the cell's
 * value. A mark scores when another die already shows that value. Replaying the marks in order
 * gives the faces, the score and the number of cells marked, and from these the card is judged
 * complete.
 */
#include <gtest/gtest.h>

#include <random>

#include "rules/special/DiceMatchRules.h"

namespace bingo::dicematchrulestest {
namespace {

using R = DiceMatchRules;

TEST(DiceMatchRules, EveryCellIsDealtADieValue) {
    std::mt19937 random(5);
    const auto values = R::deal(random);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(R::CELLS));
    for (int v : values) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, R::FACES);
    }
}

// Marks in order, by cell id (row = id % 5), over a card whose values are given by row r and
// column c as the table says.
struct Sequence {
    const char* what;
    std::vector<int> marks;
    // Die shown by each row from the top; 0 means no cell of that row is marked yet.
    R::Faces faces;
    int matches;
    // Value of the latest scoring mark, 0 while nothing has scored. Later marks that score nothing
    // leave it alone.
    int lastMatchFace;
};

// Values: cell id k holds value[k]; rows 0 to 4 of column 0 hold 3, 3, 3, 5, 6, column 1 holds
// 3, 1, 2, 5, 6, column 2 holds 4, 4, 4, 4, 4, the others 1.
std::vector<int> values() {
    std::vector<int> out(R::CELLS, 1);
    const std::vector<int> first = {3, 3, 3, 5, 6}, second = {3, 1, 2, 5, 6};
    // Ids run down the columns, so row r of column 1 is id 5 + r and of column 2 is id 10 + r.
    for (int r = 0; r < R::ROWS; ++r) {
        out[static_cast<std::size_t>(r)] = first[static_cast<std::size_t>(r)];
        out[static_cast<std::size_t>(R::ROWS + r)] = second[static_cast<std::size_t>(r)];
        out[static_cast<std::size_t>(2 * R::ROWS + r)] = 4;
    }
    return out;
}

class DiceMatchSequenceTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(DiceMatchSequenceTest, MarksRollTheirRowsDieAndScoreMatches) {
    const auto& c = GetParam();
    const auto replay = R::replay(values(), c.marks);
    EXPECT_EQ(replay.faces, c.faces) << c.what;
    EXPECT_EQ(replay.matches, c.matches) << c.what;
    EXPECT_EQ(replay.lastMatchFace, c.lastMatchFace) << c.what;
}

// Order matters because a mark is compared with the dice as they stand then. In the last case,
// cells 10 to 14 turn the dice to 4 one by one and score four times; cell 0 turns row 0 to 3,
// which no other die shows; cell 1 matches it for the fifth. Cell 2 still rolls its die to 3, but
// the score stays at 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceMatchSequenceTest,
    ::testing::Values(Sequence{"the first mark scores nothing", {0}, {3, 0, 0, 0, 0}, 0, 0},
                      Sequence{"a second die on 3 scores", {0, 1}, {3, 3, 0, 0, 0}, 1, 3},
                      Sequence{"a third die on 3 scores again", {0, 1, 2}, {3, 3, 3, 0, 0}, 2, 3},
                      Sequence{"row 0 again on 3 scores again", {0, 1, 2, 5}, {3, 3, 3, 0, 0}, 3, 3},
                      Sequence{"a value no other die shows scores nothing", {0, 3}, {3, 0, 0, 5, 0}, 0, 0},
                      Sequence{"a die's earlier value is gone", {0, 1, 6}, {3, 1, 0, 0, 0}, 1, 3},
                      Sequence{"a cell twice counts once", {0, 1, 1, 1}, {3, 3, 0, 0, 0}, 1, 3},
                      Sequence{"five matches and no more", {10, 11, 12, 13, 14, 0, 1, 2}, {3, 3, 3, 4, 4}, 5, 3}));

TEST(DiceMatchRules, FiveMatchesOrEveryCellCompleteTheCard) {
    EXPECT_FALSE(R::complete(R::replay(values(), {0, 1, 2, 5})));
    EXPECT_FALSE(R::complete(R::replay(values(), {10, 11, 12, 13, 14}))) << "four matches";
    EXPECT_TRUE(R::complete(R::replay(values(), {10, 11, 12, 13, 14, 0, 1})));
    std::vector<int> all(R::CELLS);
    for (int id = 0; id < R::CELLS; ++id)
        all[static_cast<std::size_t>(id)] = id;
    // Every value different down the rows: no match, yet a full card.
    std::vector<int> plain(R::CELLS);
    for (int id = 0; id < R::CELLS; ++id)
        plain[static_cast<std::size_t>(id)] = id % R::ROWS + 1;
    // Rows 0 to 4 show 1 to 5 in every column, so two dice can never agree and only the count of
    // 25 marked cells can complete the card.
    const auto full = R::replay(plain, all);
    EXPECT_EQ(full.marked, R::CELLS);
    EXPECT_TRUE(R::complete(full));
    EXPECT_EQ(R::replay(plain, {-1, 25, 99}).marked, 0) << "cells off the card count nothing";
}

}  // namespace
}  // namespace bingo::dicematchrulestest
