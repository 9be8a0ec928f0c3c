#include <gtest/gtest.h>

#include "platform/value/Json.h"
#include "rules/special/PlaneRoomRules.h"

namespace bingo::planeroomrulestest {
namespace {

using R = PlaneRoomRules;

// A roll from a place: the plane bounces between the start and the last city, and every stop
// it reaches is told in order.
TEST(PlaneRoomRules, ARollBouncesBetweenTheEnds) {
    struct Case {
        R::Place from;
        int die;
        R::Place to;
        std::vector<int> reached;
    };
    const Case cases[] = {
        {{0, 0}, 3, {3, 1}, {1, 2, 3}},
        {{6, 1}, 3, {5, -1}, {7, 6, 5}},
        {{7, 1}, 2, {5, -1}, {6, 5}},
        {{2, -1}, 4, {2, 1}, {1, 0, 1, 2}},
        {{1, -1}, 1, {0, -1}, {0}},
        {{0, -1}, 6, {6, 1}, {1, 2, 3, 4, 5, 6}},
        // A die of 0 or below makes no steps.
        {{4, 1}, 0, {4, 1}, {}},
        {{4, 1}, -2, {4, 1}, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> reached;
        EXPECT_EQ(R::roll(c.from, c.die, &reached), c.to) << "from " << c.from.stop << " by " << c.die;
        EXPECT_EQ(reached, c.reached) << "from " << c.from.stop << " by " << c.die;
    }
}

// Only the stop where a roll ends is visited, each city once, and the start never counts.
TEST(PlaneRoomRules, CitiesAreVisitedWhereARollEnds) {
    std::vector<int> dice(R::CELLS, 1);
    dice[0] = 3;
    dice[1] = 6;
    dice[2] = 2;
    dice[3] = 5;
    struct Case {
        std::vector<int> marks;
        std::vector<int> cities;
    };
    const Case cases[] = {
        {{}, {}},
        {{0}, {3}},
        {{0, 4}, {3, 4}},
        // 3, then 6 more: 4 5 6 7 6 5 ends on 5.
        {{0, 1}, {3, 5}},
        // 3, 2 more to 5, then 5 more: 6 7 6 5 4.
        {{0, 2, 3}, {3, 5, 4}},
        // Positions off the card are skipped.
        {{-1, 0, 99}, {3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::visitedCities(c.marks, dice), c.cities);
    // 6, 7, back down to 1, then home: the start adds nothing.
    std::vector<int> home(R::CELLS, 1);
    home[0] = 6;
    home[2] = 6;
    EXPECT_EQ(R::visitedCities({0, 1, 2, 3}, home), (std::vector<int>{6, 7, 1}));
}

// The target comes from the room's "extra"; a missing or broken one is -1, which never wins by
// cities; a full card always wins.
TEST(PlaneRoomRules, TheTargetOrAFullCardWins) {
    EXPECT_EQ(R::target(*platform::Json::parse(R"({"req_city": 4})")), 4);
    EXPECT_EQ(R::target(*platform::Json::parse(R"({})")), -1);
    EXPECT_EQ(R::target(*platform::Json::parse(R"({"req_city": "4"})")), -1);
    EXPECT_EQ(R::target(*platform::Json::parse(R"({"req_city": 2.5})")), -1);
    struct Case {
        int cities, target, marked;
        bool won;
    };
    const Case cases[] = {{3, 3, 5, true},    {2, 3, 5, false},  {7, 3, 5, true}, {0, 0, 1, false},
                          {5, -1, 15, false}, {0, -1, 16, true}, {0, 5, 16, true}};
    for (const auto& c : cases)
        EXPECT_EQ(R::won(c.cities, c.target, c.marked, R::CELLS), c.won)
            << c.cities << " cities of " << c.target << ", " << c.marked << " marked";
}

// The souvenirs of each collection level, their frames in the win and the continent of the
// card's cities.
TEST(PlaneRoomRules, SouvenirsFollowTheCollectionLevel) {
    struct Case {
        int level, item, frame;
        const char* continent;
    };
    const Case cases[] = {{1, 3, 3, "North"},       {1, 7, 7, "North"},       {2, 1, 8, "Asia"},
                          {2, 10, 17, "Africa"},    {3, 7, 28, "Europe"},     {3, 8, 29, "South"},
                          {3, 15, 36, "Australia"}, {3, 21, 42, "Australia"}, {2, 0, 0, "Asia"}};
    for (const auto& c : cases) {
        EXPECT_EQ(R::souvenirFrame(c.item, c.level), c.frame) << "item " << c.item << " at level " << c.level;
        EXPECT_EQ(R::continent(c.level, c.item), c.continent) << "item " << c.item << " at level " << c.level;
    }
    EXPECT_EQ(R::souvenirsAt(1), 7);
    EXPECT_EQ(R::souvenirsAt(2), 14);
    EXPECT_EQ(R::souvenirsAt(3), 21);
}

}  // namespace
}  // namespace bingo::planeroomrulestest
