/*
 * Checks a room where each of the five columns fills a cup with its marks. Cup sizes come from the
 * card's hidden values and the target from the room's JSON extra, and both are validated first.
 * Marked cells become counts per column, which are compared with the sizes to find the full cups
 * and judge a claim.
 */
#include <gtest/gtest.h>

#include "platform/value/Json.h"
#include "rules/special/IceCreamRules.h"

namespace bingo::icecreamrulestest {
namespace {

using R = IceCreamRules;
using platform::Value;

Value json(const char* text) {
    // Text that does not parse becomes null, which the checks refuse like any other wrong type.
    return platform::Json::parseOr(text, Value(nullptr));
}

TEST(IceCreamRules, CupSizesAndTheTargetAreCheckedBeforeUse) {
    // Only the first five of the 25 values are cup sizes, each 3 or 4; the rest stay 0.
    std::vector<int> good(R::CELLS, 0);
    for (int i = 0; i < R::CUPS; ++i)
        good[static_cast<std::size_t>(i)] = i % 2 ? 4 : 3;
    EXPECT_EQ(R::cupSizes(good), (R::Sizes{3, 4, 3, 4, 3}));
    auto bad = good;
    bad[2] = 5;
    EXPECT_FALSE(R::cupSizes(bad)) << "a cup of 5";
    EXPECT_FALSE(R::cupSizes(std::vector<int>(good.begin(), good.end() - 1))) << "24 values";
    EXPECT_FALSE(R::cupSizes(json("[3, 3, 3, 3, 3.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]")));
    EXPECT_FALSE(R::cupSizes(json(R"("3,3,3,3,3")")));

    struct Case {
        const char* extra;
        // Empty unless the setting is a whole number from 1 to 5, the number of cups.
        std::optional<int> target;
    };
    for (const auto& c : std::vector<Case>{{R"({"req_cone": 3})", 3},
                                           {R"({"req_cone": 5})", 5},
                                           {R"({"req_cone": 1})", 1},
                                           {R"({"req_cone": 0})", std::nullopt},
                                           {R"({"req_cone": 6})", std::nullopt},
                                           {R"({"req_cone": 2.5})", std::nullopt},
                                           {R"({"req_cone": "3"})", std::nullopt},
                                           {R"({})", std::nullopt},
                                           {"null", std::nullopt}})
        EXPECT_EQ(R::target(json(c.extra)), c.target) << c.extra;
}

// A cup fills with its column's marks and is full at its size; a claim needs the target's cups.
TEST(IceCreamRules, FullCupsCountTowardTheTarget) {
    const R::Sizes sizes{3, 4, 3, 4, 3};
    struct Case {
        R::Counts counts;
        int full;
    };
    // Counts {3, 3, 2, 4, 0} against sizes {3, 4, 3, 4, 3} fill cups 0 and 3 only: cup 1 has 3 of
    // 4 and cup 2 has 2 of 3. Surplus marks do no harm.
    for (const auto& c :
         std::vector<Case>{{{0, 0, 0, 0, 0}, 0}, {{3, 3, 2, 4, 0}, 2}, {{5, 5, 5, 5, 5}, 5}, {{2, 4, 3, 3, 3}, 3}})
        EXPECT_EQ(R::fullCups(c.counts, sizes), c.full);
    EXPECT_EQ(R::scoopsShown(5, 3), 3) << "a full cup shows its size";
    EXPECT_EQ(R::scoopsShown(2, 4), 2);

    std::vector<int> hidden(R::CELLS, 0);
    for (int i = 0; i < R::CUPS; ++i)
        hidden[static_cast<std::size_t>(i)] = sizes[static_cast<std::size_t>(i)];
    std::vector<bool> marked(R::CELLS, false);
    for (int cell : {0, 1, 2, 5, 6, 7, 8, 10, 11})  // cups 0 and 1 full, cup 2 two of three
        marked[static_cast<std::size_t>(cell)] = true;
    EXPECT_EQ(R::countsOf(marked), (R::Counts{3, 4, 2, 0, 0}));
    // The text gives the reason for refusing; an empty one accepts the claim.
    EXPECT_EQ(R::judgeClaim(hidden, marked, 3), "2 of 3 cups are full");
    EXPECT_EQ(R::judgeClaim(hidden, marked, 2), "");
    EXPECT_EQ(R::judgeClaim(hidden, marked, std::nullopt), "the room's settings give no cone target");
    // Cell 12 is in column 2 (12 / 5), so it is the third mark that cup needs and makes three full
    // cups.
    marked[12] = true;
    EXPECT_EQ(R::judgeClaim(hidden, marked, 3), "");

    std::mt19937 random(4);
    for (int round = 0; round < 10; ++round)
        EXPECT_TRUE(R::cupSizes(R::deal(random))) << "a dealt card has five cups of 3 or 4";
}

}  // namespace
}  // namespace bingo::icecreamrulestest
