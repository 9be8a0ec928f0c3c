/*
 * Checks the dig-blocks judge in two steps: a random deal must give all 25 cells a type, then
 * fixed layouts are marked and judged against an empty claim, so the outcome can rest only on the
 * marks and cell types.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/RoomJudges.h"
#include "rules/special/DigBlocksRules.h"

namespace backend::digblocksroomjudgetest {
namespace {

using bingo::DigBlocksRules;

ServerCard card() {
    std::vector<int> numbers(25);
    std::iota(numbers.begin(), numbers.end(), 1);
    return ServerCard(0, numbers);
}

// The dig-blocks room is judged by the digs of the marks the server accepted, whatever the claim
// says, and pays the pounds those marks carried plus the final nugget.
TEST(DigBlocksRoomJudge, ClaimsNeedTheServersMarksToClearEveryBlock) {
    const std::string room = RoomJudges::roomOf("cfg_rm_08");
    ASSERT_EQ(room, "rm_08");
    EXPECT_TRUE(RoomJudges::of(room).judgesClaims());
    std::mt19937 random(5);
    auto dealt = card();
    RoomJudges::of(room).deal(dealt, random, 1);
    ASSERT_EQ(dealt.hidden1Set().size(), 25u);

    // Fixed types make the digs countable: an ordinary or pound cell digs once, the axe three
    // times.
    std::vector<int> types(25, DigBlocksRules::CELL_NORMAL);
    types[0] = DigBlocksRules::CELL_AXE_TRIPPLE;
    types[1] = DigBlocksRules::CELL_POUND_3;
    types[2] = DigBlocksRules::CELL_POUND_2;
    struct Case {
        std::vector<int> marked;
        bool accepted;
        int pounds;
    };
    // Clearing takes 13 digs. Twelve ordinary marks fall short and the thirteenth clears; with the
    // axe, ten marks give 3 + 9 = 12 and eleven give 13. Pounds are 1 for the final nugget, plus 3
    // and 2 once cells 1 and 2 are marked: 6. They are counted even when the claim is refused.
    const Case cases[] = {
        {{}, false, 1},
        {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false, 1},
        {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, true, 1},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, 6},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, 6},
    };
    const auto claim = platform::Value::object();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.marked));
        auto server = card();
        server.setHiddenSets(types, std::vector<int>(25, 0));
        for (int pos : c.marked)
            server.mark(pos);
        EXPECT_EQ(RoomJudges::of(room).judgeClaim(server, claim, RoomJudge::Context{}).empty(), c.accepted);
        EXPECT_EQ(RoomJudges::of(room).itemsWon(server, RoomJudge::Context{}), c.pounds);
    }
    // Even a fully marked card is refused if it has no hidden sets.
    auto undealt = card();
    for (int pos = 0; pos < 25; ++pos)
        undealt.mark(pos);
    EXPECT_FALSE(RoomJudges::of(room).judgeClaim(undealt, claim, RoomJudge::Context{}).empty())
        << "no blocks were dealt";
    EXPECT_EQ(RoomJudges::of("rm_09").itemsWon(undealt, RoomJudge::Context{}), 1) << "other rooms win one item";
}

}  // namespace
}  // namespace backend::digblocksroomjudgetest
