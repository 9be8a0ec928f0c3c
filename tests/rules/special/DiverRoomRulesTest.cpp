#include <gtest/gtest.h>

#include "platform/value/Json.h"
#include "rules/special/DiverRoomRules.h"

namespace bingo::diverroomrulestest {
namespace {

using R = DiverRoomRules;

struct MoveCase {
    int row, dir, value;
    int row2, dir2;
    std::vector<int> path;
};

TEST(DiverRoomRules, TheDiverSwimsARowPerCoinAndTurnsAtTheEdges) {
    const std::vector<MoveCase> cases = {
        {3, R::DIR_DOWN, 3, 2, R::DIR_UP, {4, 3, 2}},     // turns at the bottom
        {4, R::DIR_UP, 1, 3, R::DIR_UP, {3}},             // from the bottom always up
        {0, R::DIR_UP, 2, 2, R::DIR_DOWN, {1, 2}},        // from the top always down
        {2, R::DIR_UP, 4, 2, R::DIR_DOWN, {1, 0, 1, 2}},  // over the top and back
        {1, R::DIR_DOWN, R::PEARL, 1, R::DIR_DOWN, {}},   // a pearl does not move him
        {1, R::DIR_DOWN, 0, 1, R::DIR_DOWN, {}},          // nor does a value below 1
        {2, R::DIR_DOWN, -3, 2, R::DIR_DOWN, {}},
        {7, R::DIR_DOWN, 2, 7, R::DIR_DOWN, {}},  // a row off the card stays put
    };
    for (const auto& c : cases) {
        const auto moved = R::move(c.row, c.dir, c.value);
        EXPECT_EQ(moved.row, c.row2) << c.row << " by " << c.value;
        EXPECT_EQ(moved.dir, c.dir2) << c.row << " by " << c.value;
        EXPECT_EQ(moved.path, c.path) << c.row << " by " << c.value;
    }
    EXPECT_EQ(R::startDirection(4), R::DIR_UP);
    for (int row : {0, 1, 2, 3})
        EXPECT_EQ(R::startDirection(row), R::DIR_DOWN);
}

TEST(DiverRoomRules, TheShotHitsTheNearestRevealedItemInTheRow) {
    std::vector<bool> flagged(R::CELLS, false);
    EXPECT_EQ(R::shotColumn(flagged, 2), R::NO_TARGET);
    flagged[1 * R::ROWS + 2] = true;  // column 1, row 2
    flagged[3 * R::ROWS + 2] = true;  // column 3, row 2
    flagged[2 * R::ROWS + 1] = true;  // another row
    EXPECT_EQ(R::shotColumn(flagged, 2), 3) << "the one nearest to the diver";
    flagged[3 * R::ROWS + 2] = false;
    EXPECT_EQ(R::shotColumn(flagged, 2), 1);
    EXPECT_EQ(R::shotColumn(flagged, 1), 2);
    EXPECT_EQ(R::shotColumn(flagged, 0), R::NO_TARGET);
    EXPECT_EQ(R::shotColumn(flagged, 5), R::NO_TARGET) << "rows are checked";
    EXPECT_EQ(R::shotColumn(flagged, -1), R::NO_TARGET);
}

TEST(DiverRoomRules, TheTargetIsAWholeNumberFromOne) {
    const std::vector<std::pair<std::string, int>> cases = {
        {R"({"req_coins": 20})", 20},
        {R"({"req_coins": 1})", 1},
        {R"({"req_coins": 0})", -1},
        {R"({"req_coins": -4})", -1},
        {R"({"req_coins": 2.5})", -1},
        {R"({"req_coins": "20"})", -1},
        {R"({})", -1},
    };
    for (const auto& [json, target] : cases)
        EXPECT_EQ(R::target(*platform::Json::parse(json)), target) << json;
}

// Cell ids: column x 5 + row. Row 0 of the four columns holds ids 0, 5, 10 and 15.
std::vector<int> values(std::initializer_list<std::pair<int, int>> cells, int rest = 1) {
    std::vector<int> out(R::CELLS, rest);
    for (const auto& [cell, value] : cells)
        out[static_cast<std::size_t>(cell)] = value;
    return out;
}

TEST(DiverRoomRules, PlayingTheMarksFillsTheChestUntilTheTarget) {
    struct Case {
        const char* what;
        std::vector<int> values;
        int start;
        std::vector<int> marks;
        int target;
        int row, coins, pearls;
        bool reached;
        std::size_t played;
        std::vector<int> flagged;
    };
    const std::vector<Case> cases = {
        // From row 0 a bundle of 2 takes him to row 2, where nothing waits: the bundle stays.
        {"a bundle out of reach", values({{0, 2}}), 0, {0}, 20, 2, 0, 0, false, 1, {0}},
        // A bundle of 2 revealed in row 2 from row 0: he arrives and shoots it.
        {"a bundle in reach", values({{2, 2}}), 0, {2}, 20, 2, 2, 0, false, 1, {}},
        // A pearl leaves him in row 1 and he shoots the pearl there.
        {"a pearl", values({{16, R::PEARL}}), 1, {16}, 20, 1, 0, 1, false, 1, {}},
        // Two pearls wait in row 1 while he is in row 3; a bundle there takes him up to them and
        // he shoots the nearer (column 3), the other waits.
        {"nearest first",
         values({{6, R::PEARL}, {16, R::PEARL}, {13, 2}, {8, 2}}),
         3,
         {6, 16, 13, 8},
         20,
         1,
         2,
         1,
         false,
         4,
         {6, 8}},
        // A value below 1 reveals nothing and moves nobody.
        {"nothing hidden", values({{2, 0}, {7, -2}}), 2, {2, 7}, 20, 2, 0, 0, false, 2, {}},
        // The second of four coins reaches 5 from 3: the rest of the bundle and later marks count
        // for nothing.
        {"the target mid-bundle", values({{3, 3}, {6, 4}, {19, 4}}), 0, {3, 6, 19}, 5, 1, 5, 0, true, 2, {}},
        // No target: nothing is ever reached.
        {"no target", values({{2, 3}}), 3, {2}, -1, 2, 3, 0, false, 1, {}},
        // A start row off the card plays nothing.
        {"start row off the card", values({{2, 2}}), 6, {2}, 20, 6, 0, 0, false, 0, {}},
    };
    for (const auto& c : cases) {
        const auto played = R::play(c.values, c.start, c.marks, c.target);
        EXPECT_EQ(played.row, c.row) << c.what;
        EXPECT_EQ(played.coins, c.coins) << c.what;
        EXPECT_EQ(played.pearls, c.pearls) << c.what;
        EXPECT_EQ(played.reached, c.reached) << c.what;
        EXPECT_EQ(played.marksPlayed, c.played) << c.what;
        std::vector<int> flagged;
        for (int id = 0; id < R::CELLS; ++id)
            if (played.flagged[static_cast<std::size_t>(id)]) flagged.push_back(id);
        EXPECT_EQ(flagged, c.flagged) << c.what;
    }
}

}  // namespace
}  // namespace bingo::diverroomrulestest
