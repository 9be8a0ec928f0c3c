/*
 * Checks the split of the card into two halves, the reading of the daub target, and the win that
 * needs both figures to arrive. The cell lists and charIndex must agree on the owner of each cell,
 * because bothArrived counts each half separately against the target. The target comes from the
 * room's config, and -1 stands for a missing or unusable one.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/value/Json.h"
#include "rules/special/RomanceRoomRules.h"

namespace bingo {
namespace {

using platform::Value;

// The halves are a checkerboard of the 5 x 4 card: the boy owns column + row even, two cells in
// every column; any other id is the girl's.
TEST(RomanceRoomRules, TheHalvesAreACheckerboardOfTheCard) {
    // Ten cells in each half and twenty distinct ids together prove that no cell belongs to both
    // halves.
    std::set<int> seen;
    for (int half : {RomanceRoomRules::BOY, RomanceRoomRules::GIRL}) {
        const auto& cells = RomanceRoomRules::cellPositions()[static_cast<std::size_t>(half)];
        EXPECT_EQ(cells.size(), 10u);
        for (int id : cells) {
            const int column = id / RomanceRoomRules::ROWS, row = id % RomanceRoomRules::ROWS;
            // The half doubles as the parity: id 5 is column 1, row 1, sum 2, the boy's; id 4 is
            // column 1, row 0, sum 1, the girl's.
            EXPECT_EQ((column + row) % 2, half) << id;
            EXPECT_EQ(RomanceRoomRules::charIndex(id), half) << id;
            seen.insert(id);
        }
    }
    EXPECT_EQ(seen.size(), 20u);
    for (int outside : {-1, 20, 1000})
        EXPECT_EQ(RomanceRoomRules::charIndex(outside), RomanceRoomRules::GIRL) << outside;
}

TEST(RomanceRoomRules, TheTargetIsAWholeNumberOfStepsTheHalvesCanHold) {
    // Each half has ten cells, so 10 is the highest target that can be met and 11 reads as -1.
    const struct {
        const char* config;
        int target;
    } cases[] = {
        {R"({"daubsPerCharacter": 4})", 4},    {R"({"daubsPerCharacter": 10})", 10},
        {R"({"daubsPerCharacter": 1})", 1},    {R"({})", -1},
        {R"({"daubsPerCharacter": 0})", -1},   {R"({"daubsPerCharacter": 11})", -1},
        {R"({"daubsPerCharacter": 2.5})", -1}, {R"({"daubsPerCharacter": "4"})", -1},
        {R"({"daubsPerCharacter": -3})", -1},  {R"([4])", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RomanceRoomRules::target(platform::Json::parseOr(c.config, Value(nullptr))), c.target) << c.config;
}

TEST(RomanceRoomRules, BothFiguresMustArrive) {
    // Lists follow the checkerboard: 0, 2, 5 and 7 have an even column + row, while 1, 3, 4 and 6
    // have an odd one.
    const std::vector<int> boy4 = {0, 2, 5, 7}, girl4 = {1, 3, 4, 6}, girl3 = {1, 3, 4};
    auto marks = [](std::initializer_list<std::vector<int>> lists) {
        std::set<int> all;
        for (const auto& l : lists)
            all.insert(l.begin(), l.end());
        return all;
    };
    // Eight boy's marks and three girl's fail a target of 4, since each half must reach it by
    // itself. Targets of 0 and -1 are refused although any count would satisfy them.
    const struct {
        std::set<int> marked;
        int target;
        bool arrived;
    } cases[] = {
        {marks({boy4, girl4}), 4, true},
        {marks({boy4, girl3}), 4, false},
        {marks({boy4, girl3, {8, 10, 13, 15}}), 4, false},  // extra boy's marks never stand for the girl's
        {marks({boy4, girl3}), 3, true},
        {marks({}), 1, false},
        {marks({boy4, girl4}), -1, false},  // no target: no bingo
        {marks({boy4, girl4}), 0, false},
    };
    for (const auto& c : cases) {
        const bool arrived = RomanceRoomRules::bothArrived([&c](int id) { return c.marked.count(id) > 0; }, c.target);
        EXPECT_EQ(arrived, c.arrived) << "target " << c.target << ", " << c.marked.size() << " marks";
    }
}

}  // namespace
}  // namespace bingo
