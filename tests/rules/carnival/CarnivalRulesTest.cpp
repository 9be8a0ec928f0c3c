#include <gtest/gtest.h>

#include "platform/value/Json.h"
#include "rules/carnival/CarnivalRules.h"

namespace {

using bingo::CarnivalRules;

std::optional<CarnivalRules::Progress> progress(const char* json) {
    return CarnivalRules::parseProgress(platform::Value(std::string(json)));
}

TEST(CarnivalRulesTest, ProgressIsReadOnlyWhenItsMarksAreACardsOwn) {
    struct Case {
        const char* json;
        bool ok;
    } cases[] = {
        {R"({"daub_seq":[3,7,12,8],"booster":[12]})", true},
        {R"({"daub_seq":[],"booster":[]})", true},
        {R"({})", true},
        {R"({"daub_seq":[3,3]})", false},   // a cell marked twice
        {R"({"daub_seq":[0,25]})", false},  // off the card
        {R"({"daub_seq":[0,-1]})", false},
        {R"({"daub_seq":[0,1.5]})", false},
        {R"({"daub_seq":[0,1],"booster":[5]})", false},      // a booster cell that is no mark
        {R"({"daub_seq":[0,1,2],"booster":[2,0]})", false},  // boosters out of marking order
        {R"({"daub_seq":"0,1"})", false},
        {R"(0)", false},
        {R"(not json)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(progress(c.json).has_value(), c.ok) << c.json;
}

// The meter counts the plain daubs since the last booster cell, so a resumed game shows what the
// played one showed: [3, 7, 12, 8] with booster 12 stands at 1 of 3, without it the booster is
// ready; a booster cell needs three plain daubs before it.
TEST(CarnivalRulesTest, TheMeterAndTheBoostersFollowThePlainDaubs) {
    struct Case {
        const char* json;
        int meter;
        bool earned;
        int plain;
    } cases[] = {
        {R"({"daub_seq":[3,7,12,8],"booster":[12]})", 1, false, 3},  // 12 came after two daubs
        {R"({"daub_seq":[3,7,12,8],"booster":[]})", 3, true, 4},
        {R"({"daub_seq":[3,7,12],"booster":[12]})", 0, false, 2},
        {R"({"daub_seq":[1,2,3,4,5,6,7,8],"booster":[4,8]})", 0, true, 6},
        {R"({"daub_seq":[1,2,3,4,5,6,8],"booster":[4,8]})", 0, false, 5},
    };
    for (const auto& c : cases) {
        const auto p = progress(c.json);
        ASSERT_TRUE(p) << c.json;
        EXPECT_EQ(CarnivalRules::meterDaubs(*p), c.meter) << c.json;
        EXPECT_EQ(CarnivalRules::boostersEarned(*p), c.earned) << c.json;
        EXPECT_EQ(p->plainDaubs(), c.plain) << c.json;
    }
    const auto before = progress(R"({"daub_seq":[1,2],"booster":[]})");
    EXPECT_TRUE(CarnivalRules::extends(*before, *progress(R"({"daub_seq":[1,2,3],"booster":[]})")));
    EXPECT_TRUE(CarnivalRules::extends(*before, *before));
    EXPECT_FALSE(CarnivalRules::extends(*before, *progress(R"({"daub_seq":[2,1,3],"booster":[]})")));
    EXPECT_FALSE(CarnivalRules::extends(*before, *progress(R"({"daub_seq":[1],"booster":[]})")));
}

TEST(CarnivalRulesTest, TheMerryGoRoundTurnsARedHorseIntoTheBoxOnlyOnAWin) {
    struct Case {
        int box, red;
        bool win;
        int draw;
        int steps, seconds;
    } cases[] = {
        {2, 4, true, 0, 8, 4},    // exact 3
        {3, 1, true, 0, 7, 3},    // exact 2
        {2, 2, true, 0, 5, 2},    // a red horse already in the box: the other one comes
        {0, 1, false, 4, 10, 5},  // exact 4 drawn: one more, back where they were
        {0, 1, false, 2, 7, 3},
    };
    for (const auto& c : cases) {
        const int exact = CarnivalRules::exactSteps(c.box, c.red);
        const int steps = CarnivalRules::turnSteps(c.win, exact, c.draw);
        EXPECT_EQ(steps, c.steps) << c.box << " " << c.red;
        EXPECT_EQ(CarnivalRules::turnSeconds(steps), c.seconds);
        // The red horses stand 5 apart in the ring of 10; one stops in the box exactly on a win.
        const int first = (c.red + steps) % 10;
        const int second = (c.red + 5 + steps) % 10;
        EXPECT_EQ(first == c.box || second == c.box, c.win) << c.box << " " << c.red;
    }
    // Every miss of every start misses the box.
    for (int box = 0; box < 5; ++box)
        for (int red = 0; red < 5; ++red)
            for (int draw = 1; draw <= 4; ++draw) {
                const int steps = CarnivalRules::turnSteps(false, CarnivalRules::exactSteps(box, red), draw);
                EXPECT_NE((red + steps) % 10, box);
                EXPECT_NE((red + 5 + steps) % 10, box);
            }
}

TEST(CarnivalRulesTest, DucksCountTheColumnsWithAMarkedTarget) {
    std::vector<int> targets(25, 0);
    for (int cell : {0, 1, 7, 12, 13, 24})
        targets[static_cast<std::size_t>(cell)] = 1;
    struct Case {
        const char* json;
        int ducks;
    } cases[] = {
        {R"({"daub_seq":[0,1]})", 1},  // two targets in one column: one duck
        {R"({"daub_seq":[0,7,12]})", 3},
        {R"({"daub_seq":[2,3,4,5,6]})", 0},
        {R"({"daub_seq":[1,7,13,24]})", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CarnivalRules::ducksShot(targets, *progress(c.json)), c.ducks) << c.json;
}

}  // namespace
