/*
 * Checks how marks crack the nut of their column, how dealt nuts and room settings are validated,
 * and when the reward of a kind may be claimed. R::play takes the kinds, the starting stages, the
 * marks in daub order and a target, and its whole result is compared with a table row. A nut moves
 * from stage 0 to 4 and is collected on arriving at 4, so the order of the marks decides which
 * kinds are listed and where play stops.
 */
#include <gtest/gtest.h>

#include "platform/value/Json.h"
#include "rules/special/NutRoomRules.h"

namespace bingo::nutroomrulestest {
namespace {

using R = NutRoomRules;

// Cell ids of column c, rows from 0: the card is numbered column by column, four to a column.
int cell(int column, int row) {
    // With four rows, cell(1, 2) is 1 * 4 + 2 = 6 and cell(4, 0) is 16.
    return column * R::ROWS + row;
}

// Marks in daub order cracking the nuts; a nut is collected at its fourth stage and only once.
TEST(NutRoomRulesTest, MarksCrackTheirColumnsNutAndCollectItOnce) {
    // Indexed by column: opening the nut of column 0 collects kind 3, that of column 2 collects
    // kind 5.
    const std::vector<int> kinds = {3, 1, 5, 2, 4};
    struct Case {
        const char* what;
        std::vector<int> stages;
        std::vector<int> marks;
        int target;
        std::vector<int> stagesAfter;
        // Follows the order of collection, not of columns: marks in column 4 and then column 2
        // give {4, 5}.
        std::vector<int> kindsCollected;
        // Column of the nut collected last, or -1 when none was.
        int lastColumn;
        // Marks on a column whose nut is already open still count as played; marks off the card do
        // not.
        int played;
        bool reached;
    } cases[] = {
        {"a whole nut opens at the fourth mark of its column",
         {0, 0, 0, 0, 0},
         {cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3)},
         9,
         {4, 0, 0, 0, 0},
         {3},
         0,
         4,
         false},
        {"three marks leave it cracked",
         {0, 0, 0, 0, 0},
         {cell(0, 0), cell(0, 1), cell(0, 2)},
         9,
         {3, 0, 0, 0, 0},
         {},
         -1,
         3,
         false},
        {"a nut at stage 3 opens at the first mark",
         {0, 3, 0, 0, 0},
         {cell(1, 2)},
         9,
         {0, 4, 0, 0, 0},
         {1},
         1,
         1,
         false},
        {"a collected nut is not collected again",
         {0, 3, 0, 0, 0},
         {cell(1, 0), cell(1, 1), cell(1, 2)},
         9,
         {0, 4, 0, 0, 0},
         {1},
         1,
         3,
         false},
        {"kinds are listed in the order collected",
         {0, 0, 3, 0, 3},
         {cell(4, 0), cell(2, 1)},
         9,
         {0, 0, 4, 0, 4},
         {4, 5},
         2,
         2,
         false},
        {"play stops after the mark that reaches the target",
         {3, 3, 3, 0, 0},
         {cell(2, 0), cell(0, 0), cell(1, 0), cell(3, 0)},
         2,
         {4, 3, 4, 0, 0},
         {5, 3},
         0,
         2,
         true},
        {"a target below 1 never stops",
         {3, 0, 0, 0, 0},
         {cell(0, 0), cell(1, 0)},
         -1,
         {4, 1, 0, 0, 0},
         {3},
         0,
         2,
         false},
        {"marks off the card are skipped",
         {3, 0, 0, 0, 0},
         {-1, R::CELLS, cell(0, 1)},
         1,
         {4, 0, 0, 0, 0},
         {3},
         0,
         1,
         true},
    };
    // In the row with target 2, the marks open column 2, then column 0, which makes two nuts and
    // ends play. Column 1 therefore stays at stage 3 and column 3 at 0, although both have marks
    // waiting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto play = R::play(kinds, c.stages, c.marks, c.target);
        EXPECT_EQ(play.stages, c.stagesAfter);
        EXPECT_EQ(play.kinds, c.kindsCollected);
        // The count must agree with the list of kinds, one entry for each nut collected.
        EXPECT_EQ(play.collected, static_cast<int>(c.kindsCollected.size()));
        EXPECT_EQ(play.lastColumn, c.lastColumn);
        EXPECT_EQ(play.marksPlayed, c.played);
        EXPECT_EQ(play.reached, c.reached);
    }
}

TEST(NutRoomRulesTest, DealtNutsAndSettingsAreCheckedBeforeUse) {
    // Five kinds from 1 to 5 and five stages from 0 to 3 are needed, one of each per column; stage
    // 4 is reached by marks alone.
    EXPECT_TRUE(R::validNuts({1, 2, 3, 4, 5}, {0, 1, 2, 3, 0}));
    EXPECT_FALSE(R::validNuts({1, 2, 3, 4}, {0, 1, 2, 3}));
    EXPECT_FALSE(R::validNuts({0, 2, 3, 4, 5}, {0, 0, 0, 0, 0})) << "kinds are 1 to 5";
    EXPECT_FALSE(R::validNuts({1, 2, 3, 4, 6}, {0, 0, 0, 0, 0}));
    EXPECT_FALSE(R::validNuts({1, 2, 3, 4, 5}, {0, 0, 4, 0, 0})) << "a nut is dealt whole or cracked, not open";
    EXPECT_FALSE(R::validNuts({1, 2, 3, 4, 5}, {0, -1, 0, 0, 0}));

    // A target that is not a whole number above 0 reads as -1, which R::play treats as no target,
    // so play runs through the marks to the end.
    struct Target {
        const char* extra;
        int target;
    } targets[] = {{R"({"req_nut":3})", 3},
                   {R"({"req_nut":0})", -1},
                   {R"({"req_nut":2.5})", -1},
                   {R"({"req_nut":"3"})", -1},
                   {"{}", -1}};
    for (const auto& t : targets)
        EXPECT_EQ(R::target(*platform::Json::parse(t.extra)), t.target) << t.extra;
    // Unlike "req_nut", "itm_cnt" is also accepted as a numeric string, and a missing one gives 0
    // instead of -1.
    EXPECT_EQ(R::kindTarget(*platform::Json::parse(R"({"itm_cnt":10})")), 10);
    EXPECT_EQ(R::kindTarget(*platform::Json::parse(R"({"itm_cnt":"12"})")), 12);
    EXPECT_EQ(R::kindTarget(*platform::Json::parse("{}")), 0);
}

// A kind's reward needs its count at or above the kind's target and the floor of 10.
TEST(NutRoomRulesTest, AKindsRewardNeedsItsTargetAndTheFloor) {
    // Count 9 of target 9 fails on the floor and 10 of 12 fails on the target. A target of 0 or -1
    // allows no claim, even with a count of 50.
    struct Case {
        int count, target;
        bool allowed;
    } cases[] = {{10, 10, true},  {9, 10, false}, {9, 9, false},  {11, 10, true},
                 {10, 12, false}, {12, 12, true}, {10, 0, false}, {50, -1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(R::subClaimAllowed(c.count, c.target), c.allowed) << c.count << " of target " << c.target;
}

}  // namespace
}  // namespace bingo::nutroomrulestest
