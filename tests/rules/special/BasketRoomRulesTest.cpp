/*
 * Replays marks over one fixed card and checks how many gems landed in each column's basket, how
 * many baskets are full, and whether and when the target was reached. A second test reads that
 * target from the room's JSON extra, where a missing, quoted or fractional value gives 0.
 */
#include <gtest/gtest.h>

#include "platform/value/Json.h"
#include "rules/special/BasketRoomRules.h"

namespace bingo::basketroomrulestest {
namespace {

using R = BasketRoomRules;

// Column 0: basket at row 0, gems at rows 1-4. Column 1: gems at rows 0-2, basket at row 3.
// Column 2: basket at row 4, one gem at row 0. The rest hide nothing.
std::vector<int> values() {
    // Ids run down the columns, id = column x 5 + row, so id 8 is column 1, row 3.
    std::vector<int> out(R::CELLS, R::NONE);
    out[0] = R::BASKET;
    for (int r = 1; r <= 4; ++r)
        out[static_cast<std::size_t>(r)] = r;
    out[5] = 1;
    out[6] = 2;
    out[7] = 3;
    out[8] = R::BASKET;
    out[10] = 4;
    out[14] = R::BASKET;
    return out;
}

struct PlayCase {
    const char* what;
    std::vector<int> marks;
    int target;
    std::array<int, 5> arrived;
    int full;
    bool reached;
    std::size_t played;
};

TEST(BasketRoomRules, GemsGoIntoTheirColumnsBasketOnceItIsRevealed) {
    // A basket is full from three gems on. In the two-basket case the eighth mark, cell 8, reveals
    // column 1's basket; its three waiting gems land together and make the second full basket, so
    // mark 20 is not played.
    const std::vector<PlayCase> cases = {
        {"gems before the basket wait", {5, 6, 7}, 1, {0, 0, 0, 0, 0}, 0, false, 3},
        {"the basket takes the waiting gems at once", {5, 6, 7, 8}, 1, {0, 3, 0, 0, 0}, 1, true, 4},
        {"a basket first takes each gem as it comes", {0, 1, 2}, 2, {2, 0, 0, 0, 0}, 0, false, 3},
        {"a fourth gem lands, the column counts once", {0, 1, 2, 3, 4}, 2, {4, 0, 0, 0, 0}, 1, false, 5},
        {"two full baskets reach 2", {0, 1, 2, 3, 5, 6, 7, 8, 20}, 2, {3, 3, 0, 0, 0}, 2, true, 8},
        {"a short basket never fills", {10, 14}, 1, {0, 0, 1, 0, 0}, 0, false, 2},
        {"a target of 0 calls at the first landing", {10, 20, 14, 0}, 0, {0, 0, 1, 0, 0}, 0, true, 3},
        {"marks off the card are skipped", {-1, 25, 0}, 1, {0, 0, 0, 0, 0}, 0, false, 1},
    };
    for (const auto& c : cases) {
        const auto play = R::play(values(), c.marks, c.target);
        EXPECT_EQ(play.arrived, c.arrived) << c.what;
        EXPECT_EQ(play.full, c.full) << c.what;
        EXPECT_EQ(play.reached, c.reached) << c.what;
        EXPECT_EQ(play.marksPlayed, c.played) << c.what;
    }
}

TEST(BasketRoomRules, TheTargetComesFromTheRoomsExtra) {
    const std::vector<std::pair<const char*, int>> targets = {
        {R"({"req_basket":2})", 2}, {R"({})", 0}, {R"({"req_basket":"2"})", 0}, {R"({"req_basket":1.5})", 0}};
    for (const auto& [extra, target] : targets)
        EXPECT_EQ(R::target(*platform::Json::parse(extra)), target) << extra;
}

}  // namespace
}  // namespace bingo::basketroomrulestest
