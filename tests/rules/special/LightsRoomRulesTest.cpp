/*
 * Checks how daubed cells light the four colours of a card and how a room's target and colour
 * names are read. Each table row sends its marks through R::play over one shared colour layout,
 * and the lit count, the reached flag, the number of marks played and the gift flag are compared
 * with the row. The second test covers "req_light" and the names of colour values.
 */
#include <gtest/gtest.h>

#include "platform/value/Json.h"
#include "rules/special/LightsRoomRules.h"

namespace bingo::lightsroomrulestest {
namespace {

using R = LightsRoomRules;

// Cells 0-3 blue, 4-7 green, 8-11 pink, 13-16 yellow; the rest (the centre among them) none.
std::vector<int> colors() {
    // Starting from NO_COLOR keeps the centre, cell 12, without a colour: the pink run ends at 8 +
    // 3 = 11 and the yellow one starts at 13.
    std::vector<int> out(R::CELLS, R::NO_COLOR);
    for (int k = 0; k < 4; ++k) {
        out[static_cast<std::size_t>(k)] = R::COLOR_BLUE;
        out[static_cast<std::size_t>(4 + k)] = R::COLOR_GREEN;
        out[static_cast<std::size_t>(8 + k)] = R::COLOR_PINK;
        out[static_cast<std::size_t>(13 + k)] = R::COLOR_YELLOW;
    }
    return out;
}

struct PlayCase {
    const char* what;
    std::vector<int> marks;
    int target;
    int lit;
    bool reached;
    // Counts marks on the card up to and including the one that reaches the target, so {-1, 25, 0}
    // with target 1 plays one mark.
    std::size_t played;
    bool gift;
};

TEST(LightsRoomRules, EachColourLightsOnceAndTheCardStopsAtTheTarget) {
    // The target is compared after a mark is played: {20, 0} with target 0 lights nothing, yet
    // plays one mark and counts as reached. The gift opens just when cell 12 is played, so {0, 4,
    // 8, 12, 13} with target 3 stops before it and leaves the gift shut.
    const std::vector<PlayCase> cases = {
        {"one string per colour, not per cell", {0, 1, 2, 3}, 3, 1, false, 4, false},
        {"no-colour cells light nothing", {18, 19, 20}, 1, 0, false, 3, false},
        {"three colours reach 3", {0, 4, 8}, 3, 3, true, 3, false},
        {"marks after the target are not played", {0, 4, 8, 12, 13}, 3, 3, true, 3, false},
        {"the centre on the way opens the gift", {12, 0, 4, 8}, 3, 3, true, 4, true},
        {"four colours at most: 5 is never reached", {0, 4, 8, 13, 12, 24}, 5, 4, false, 6, true},
        {"a target of 0 stops at the first mark", {20, 0}, 0, 0, true, 1, false},
        {"marks off the card are skipped", {-1, 25, 0}, 1, 1, true, 1, false},
    };
    for (const auto& c : cases) {
        const auto play = R::play(colors(), c.marks, c.target);
        EXPECT_EQ(play.lit, c.lit) << c.what;
        EXPECT_EQ(play.reached, c.reached) << c.what;
        EXPECT_EQ(play.marksPlayed, c.played) << c.what;
        EXPECT_EQ(play.giftOpened, c.gift) << c.what;
    }
}

TEST(LightsRoomRules, TheTargetAndTheColourNames) {
    // A string, a fraction, a negative number and a missing key all read as 0, as does a value
    // that is no object.
    const std::vector<std::pair<const char*, int>> targets = {
        {R"({"req_light":3})", 3},   {R"({"req_light":0})", 0},   {R"({})", 0},
        {R"({"req_light":"3"})", 0}, {R"({"req_light":2.5})", 0}, {R"({"req_light":-1})", 0}};
    for (const auto& [extra, target] : targets)
        EXPECT_EQ(R::target(*platform::Json::parse(extra)), target) << extra;
    EXPECT_EQ(R::target(platform::Value()), 0);
    const std::vector<std::pair<int, const char*>> names = {{1, "blue"},   {2, "green"},   {3, "pink"},
                                                            {4, "yellow"}, {5, "noColor"}, {0, "noColor"}};
    for (const auto& [value, name] : names)
        EXPECT_EQ(R::colorName(value), name) << value;
}

}  // namespace
}  // namespace bingo::lightsroomrulestest
