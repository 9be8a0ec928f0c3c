/*
 * Tests the judge of room rm_16 on bare ServerCards, with no server running: first what it deals,
 * then which claims it accepts. The judge is looked up by room name, which RoomJudges derives from
 * the config name. Cells run down the columns, so a cell is column * 5 + row, and a card's hidden
 * values and marks share that index. The last check reads a room's target from settings XML, the
 * number that claims are measured against.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "backend/gameserver/GameRoomSettings.h"
#include "backend/gameserver/RoomJudges.h"
#include "platform/value/Value.h"
#include "rules/special/BasketRoomRules.h"

namespace backend::basketroomjudgetest {
namespace {

using bingo::BasketRoomRules;

// Asked for when a test runs: the judges register themselves while the program starts.
std::string room() {
    return RoomJudges::roomOf("cfg_rm_16");
}

std::vector<int> numbers() {
    std::vector<int> out(BasketRoomRules::CELLS);
    std::iota(out.begin(), out.end(), 1);
    return out;
}

TEST(BasketRoomJudge, EveryColumnIsDealtOneBasketAndGems) {
    ASSERT_EQ(room(), "rm_16");
    // The fixed seed makes a run repeatable, while one generator carried through the loop gives
    // the twenty cards different deals.
    std::mt19937 random(16);
    for (int n = 0; n < 20; ++n) {
        ServerCard card(n, numbers());
        RoomJudges::of(room()).deal(card, random, 1);
        ASSERT_EQ(card.hidden1Set().size(), 25u);
        for (int column = 0; column < 5; ++column) {
            int baskets = 0, gems = 0;
            for (int row = 0; row < 5; ++row) {
                const int value = card.hidden1(column * 5 + row);
                baskets += value == BasketRoomRules::BASKET;
                gems += BasketRoomRules::isGem(value);
            }
            EXPECT_EQ(baskets, 1) << "column " << column;
            EXPECT_EQ(gems, 3) << "column " << column << ": enough to fill it";
        }
    }
    // A card of 20 cells does not fit the 5 by 5 layout, and the judge leaves it without hidden
    // sets.
    ServerCard other(0, std::vector<int>(20, 1));
    RoomJudges::of(room()).deal(other, random, 1);
    EXPECT_FALSE(other.hasHiddenSets());
}

// Judged on the marks the server accepted, whatever the claim says.
TEST(BasketRoomJudge, AClaimHoldsOnceTheAcceptedMarksFillTheTarget) {
    std::vector<int> values(BasketRoomRules::CELLS, BasketRoomRules::NONE);
    for (int column : {0, 1}) {
        // This puts baskets at 0 and 5, with their gems at 1, 2, 3 and 6, 7, 8.
        values[static_cast<std::size_t>(column * 5)] = BasketRoomRules::BASKET;
        for (int row = 1; row <= 3; ++row)
            values[static_cast<std::size_t>(column * 5 + row)] = row;
    }
    struct Case {
        const char* what;
        std::vector<int> marks;
        bool holds;
        // Cases that name no target ask for two baskets. With 0, even two full baskets must be
        // refused, though 2 is more than 0.
        int target = 2;
    };
    const std::vector<Case> cases = {
        {"nothing marked", {}, false},
        {"one full basket of two", {0, 1, 2, 3}, false},
        {"gems without their basket", {1, 2, 3, 6, 7, 8, 5}, false},
        {"two full baskets", {1, 2, 3, 0, 6, 5, 7, 8}, true},
        {"settings without a target", {1, 2, 3, 0, 6, 5, 7, 8}, false, 0},
        {"settings without a target, a gem in its basket", {1, 0}, false, 0},
    };
    // Each case sends this same claim of five baskets, so the refused ones show that the claim's
    // own number does not count.
    auto forged = platform::Value::object();
    forged.set("baskets", 5);
    ASSERT_TRUE(RoomJudges::of(room()).judgesClaims());
    for (const auto& c : cases) {
        ServerCard card(0, numbers());
        card.setHiddenSets(values, std::vector<int>(BasketRoomRules::CELLS, 0));
        for (int pos : c.marks)
            card.mark(pos);
        EXPECT_EQ(RoomJudges::of(room()).judgeClaim(card, forged, RoomJudge::Context{.roomTarget = c.target}).empty(),
                  c.holds)
            << c.what;
    }
    const auto rooms = GameRoomSettings::fromSettingsXml(R"(<settings><rooms>
        <room id="28" config="cfg_rm_16"><sfs_infs><sfs_inf sfs_id="room_28_special" extra='{"req_basket":2}'/>
          </sfs_infs></room></rooms></settings>)");
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].roomTarget, 2);
}

}  // namespace
}  // namespace backend::basketroomjudgetest
