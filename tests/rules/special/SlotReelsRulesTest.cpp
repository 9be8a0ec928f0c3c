/*
 * Checks the slot reels of a 5 x 5 card: which symbol each cell hides, what each column's reel
 * shows as marks arrive, and when a claim is accepted. Hidden values are relative to the card's
 * target symbol, so cellSymbol translates them before they can be shown. R::replay turns the reels
 * in daub order, a target cell locks its reel, and R::judgeClaim wants a marked target cell in
 * each column of a dealt card.
 */
#include <gtest/gtest.h>

#include "rules/special/SlotReelsRules.h"

namespace bingo::slotreelsrulestest {
namespace {

using R = SlotReelsRules;
constexpr int NONE = R::NO_SYMBOL;

// Item ids 1 to 5 map to symbols 0 to 4; any other id tested gives NONE. A hidden value of 1 is
// the target, and 2 to 5 pick from the other symbols in ascending order: for target 2 these are 0,
// 1, 3, 4, so value 4 gives symbol 3. With value 0 or 9 the cell id picks: cell 7 takes index 7 %
// 4 = 3, which is symbol 4.
TEST(SlotReelsRules, ItemIdsNameTheTargetAndCellsNameTheirSymbol) {
    for (const auto& [itemId, target] :
         std::vector<std::pair<int, int>>{{1, 0}, {5, 4}, {0, NONE}, {6, NONE}, {-1, NONE}})
        EXPECT_EQ(R::targetSymbol(itemId), target) << itemId;
    struct Case {
        int target, hidden, cellId, symbol;
    };
    for (const auto& c : std::vector<Case>{{2, 1, 0, 2},
                                           {2, 2, 0, 0},
                                           {2, 3, 0, 1},
                                           {2, 4, 0, 3},
                                           {2, 5, 0, 4},
                                           // A value naming no symbol picks one by the cell's id.
                                           {2, 0, 7, 4},
                                           {2, 9, 5, 1},
                                           {0, 2, 0, 1},
                                           // Without a target no cell hides it.
                                           {NONE, 1, 3, 3}})
        EXPECT_EQ(R::cellSymbol(c.target, c.hidden, c.cellId), c.symbol)
            << c.target << " " << c.hidden << " " << c.cellId;
    for (int target = 0; target < R::SYMBOLS; ++target)
        for (int cell = 0; cell < R::CELLS; ++cell) {
            EXPECT_NE(R::cellSymbol(target, 0, cell), target);
            // As 4 and 5 share no factor, the 25 cells run through all 20 pairs of the two
            // remainders.
            EXPECT_NE(R::startSymbol(target, cell % 4, cell % 5), target) << "a reel never starts on the target";
        }
}

TEST(SlotReelsRules, ReelsShowTheirLastMarkUntilTheTargetLocksThem) {
    // Target symbol 1; column 0 hides the target at row 2, column 1 at row 0.
    std::vector<int> hidden(R::CELLS, 3);  // symbol 2 for target 1... others of 1 are 0, 2, 3, 4
    hidden[2] = R::HIDDEN_TARGET;
    hidden[5] = R::HIDDEN_TARGET;
    hidden[1] = 5;  // symbol 4
    struct Case {
        const char* what;
        std::vector<int> marks;
        R::Reel column0, column1;
    };
    // An untouched reel shows its start symbol unlocked. The 1 and 0 must match the first two
    // arguments given to R::replay below.
    const auto start = [](int column) { return R::Reel{R::startSymbol(1, 0, column), false}; };
    // In {6, 5, 3}, cell 6 turns column 1 to symbol 2, cell 5 locks it on symbol 1, and cell 3
    // then turns column 0 alone.
    for (const auto& c : std::vector<Case>{
             {"no marks", {}, start(0), start(1)},
             {"the last mark shows", {0, 1}, {4, false}, start(1)},
             {"the target locks", {1, 2}, {1, true}, start(1)},
             {"a locked reel ignores later marks", {2, 1, 0}, {1, true}, start(1)},
             {"columns turn apart", {6, 5, 3}, {2, false}, {1, true}},
             {"marks off the card are skipped", {-1, 25, 40}, start(0), start(1)},
         }) {
        const auto reels = R::replay(1, 0, hidden, c.marks);
        EXPECT_EQ(reels[0], c.column0) << c.what;
        EXPECT_EQ(reels[1], c.column1) << c.what;
    }
    EXPECT_FALSE(R::replay(NONE, 0, hidden, {2})[0].locked) << "a card without a target never locks";
}

TEST(SlotReelsRules, ADealtCardCanLockEveryReelAndAClaimNeedsThemAll) {
    // The fixed seed makes the twenty deals the same on each run.
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        const auto hidden = R::deal(random);
        ASSERT_EQ(hidden.size(), static_cast<std::size_t>(R::CELLS));
        std::vector<bool> marked(R::CELLS, false);
        for (int c = 0; c < R::COLUMNS; ++c) {
            int targets = 0;
            for (int r = 0; r < R::ROWS; ++r) {
                const int h = hidden[static_cast<std::size_t>(c * R::ROWS + r)];
                EXPECT_GE(h, R::HIDDEN_TARGET);
                EXPECT_LE(h, R::HIDDEN_MAX);
                if (h == R::HIDDEN_TARGET) ++targets;
            }
            // At least one target per column is what makes the card winnable; a second one only
            // gives another way to lock the same reel.
            EXPECT_TRUE(targets == 1 || targets == 2) << "column " << c;
        }
        // Every cell but the targets marked: nothing locks.
        for (int cell = 0; cell < R::CELLS; ++cell)
            marked[static_cast<std::size_t>(cell)] = hidden[static_cast<std::size_t>(cell)] != R::HIDDEN_TARGET;
        // judgeClaim answers the reason for a refusal, and an empty text means the claim is
        // accepted.
        EXPECT_FALSE(R::judgeClaim(hidden, marked).empty());
        // One target per column but the last.
        for (int c = 0; c < R::COLUMNS - 1; ++c)
            for (int r = 0; r < R::ROWS; ++r)
                if (hidden[static_cast<std::size_t>(c * R::ROWS + r)] == R::HIDDEN_TARGET)
                    marked[static_cast<std::size_t>(c * R::ROWS + r)] = true;
        // Columns 0 to 3 are locked by now, so the message has to name the one column left.
        EXPECT_EQ(R::judgeClaim(hidden, marked), "the reel of column 4 is not locked");
        for (int r = 0; r < R::ROWS; ++r)
            if (hidden[static_cast<std::size_t>(20 + r)] == R::HIDDEN_TARGET)
                marked[static_cast<std::size_t>(20 + r)] = true;
        EXPECT_EQ(R::judgeClaim(hidden, marked), "");
    }
    // Everything is marked here, so the size of the card is the one reason left to refuse.
    EXPECT_FALSE(R::judgeClaim(std::vector<int>(16, 1), std::vector<bool>(16, true)).empty()) << "not a 5 x 5 card";
}

}  // namespace
}  // namespace bingo::slotreelsrulestest
