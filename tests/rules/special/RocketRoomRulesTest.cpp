#include <gtest/gtest.h>

#include "rules/special/RocketRoomRules.h"

namespace bingo::rocketroomrulestest {
namespace {

using R = RocketRoomRules;

// Every direction of flight from a rocket to a cell in its column, row or diagonal: the step,
// the path type, the rocket's turn and the walk; cells out of line (or the rocket's own, or off
// the card) have no flight.
TEST(RocketRoomRules, AFlightFollowsTheLineFromTheRocketToItsTarget) {
    struct Case {
        int rocket, target;
        std::optional<R::Flight> flight;
    };
    const Case cases[] = {
        {5, 4, R::Flight{-1, R::TYPE_VERTICAL, R::ROCKET_DIR_UP, {5, 4}}},
        {5, 6, R::Flight{1, R::TYPE_VERTICAL, R::ROCKET_DIR_DOWN, {5, 6}}},
        {0, 3, R::Flight{1, R::TYPE_VERTICAL, R::ROCKET_DIR_DOWN, {0, 1, 2, 3}}},
        {0, 12, R::Flight{4, R::TYPE_HORIZONTAL, R::ROCKET_DIR_RIGHT, {0, 4, 8, 12}}},
        {13, 1, R::Flight{-4, R::TYPE_HORIZONTAL, R::ROCKET_DIR_LEFT, {13, 9, 5, 1}}},
        {0, 15, R::Flight{5, R::TYPE_DIAGONAL_DOWN, R::ROCKET_DIR_DOWN_RIGHT, {0, 5, 10, 15}}},
        {12, 3, R::Flight{-3, R::TYPE_DIAGONAL_DOWN, R::ROCKET_DIR_DOWN_LEFT, {12, 9, 6, 3}}},
        {3, 12, R::Flight{3, R::TYPE_DIAGONAL_UP, R::ROCKET_DIR_UP_RIGHT, {3, 6, 9, 12}}},
        {15, 0, R::Flight{-5, R::TYPE_DIAGONAL_UP, R::ROCKET_DIR_UP_LEFT, {15, 10, 5, 0}}},
        {9, 4, R::Flight{-5, R::TYPE_DIAGONAL_UP, R::ROCKET_DIR_UP_LEFT, {9, 4}}},
        // A column's last row is not next to the following column's first.
        {3, 4, std::nullopt},
        {0, 6, std::nullopt},
        {0, 9, std::nullopt},
        {7, 7, std::nullopt},
        {-1, 3, std::nullopt},
        {3, 16, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rocket << " -> " << c.target);
        EXPECT_EQ(R::flight(c.rocket, c.target), c.flight);
    }
}

TEST(RocketRoomRules, OnlyTheUnmarkedCellsOfAFlightAreNewlyMarked) {
    const auto flight = *R::flight(0, 15);
    EXPECT_EQ(R::newlyMarked(flight, [](int pos) { return pos == 0 || pos == 10 || pos == 15; }), std::vector<int>{5});
    EXPECT_TRUE(R::newlyMarked(*R::flight(5, 6), [](int) { return true; }).empty());
}

// What the game server accepts of a reported flight: cells on the walk from the rocket to a
// marked target in line, each not marked before, with the path type of that line.
TEST(RocketRoomRules, AReportedFlightMustLieOnTheLineToAMarkedTarget) {
    std::vector<bool> marked(16, false);
    for (int pos : {0, 15, 12, 3})
        marked[static_cast<std::size_t>(pos)] = true;
    struct Case {
        int rocket;
        std::vector<int> positions;
        int pathType;
        bool accepted;
    };
    const Case cases[] = {
        {0, {5, 10}, R::TYPE_DIAGONAL_DOWN, true}, {0, {10, 5}, R::TYPE_DIAGONAL_DOWN, true},
        {0, {4, 8}, R::TYPE_HORIZONTAL, true},     {0, {1, 2}, R::TYPE_VERTICAL, true},
        {15, {10, 5}, R::TYPE_DIAGONAL_UP, true},  {3, {6, 9}, R::TYPE_DIAGONAL_UP, true},
        {0, {5, 10}, R::TYPE_DIAGONAL_UP, false},   // the wrong path type
        {0, {5, 6}, R::TYPE_DIAGONAL_DOWN, false},  // off the line
        {0, {15}, R::TYPE_DIAGONAL_DOWN, false},    // the target was marked already
        {0, {}, R::TYPE_DIAGONAL_DOWN, false},     {0, {16}, R::TYPE_DIAGONAL_DOWN, false},
        {5, {10}, R::TYPE_DIAGONAL_DOWN, false},  // no rocket can stand on an unmarked cell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rocket << " " << ::testing::PrintToString(c.positions));
        EXPECT_EQ(R::judgeFlight(c.rocket, c.positions, c.pathType, marked).empty(), c.accepted);
    }
    // No marked cell ends the line past the reported ones: the rocket cannot have flown there.
    std::vector<bool> two(16, false);
    two[0] = two[5] = true;
    EXPECT_FALSE(R::judgeFlight(0, {10}, R::TYPE_DIAGONAL_DOWN, two).empty());
    EXPECT_FALSE(R::judgeFlight(0, {10, 15}, R::TYPE_DIAGONAL_DOWN, two).empty());
}

}  // namespace
}  // namespace bingo::rocketroomrulestest
