/*
 * Checks when a daubed cell takes a photo, which picture it gets, and how the order of the thirty
 * pictures is drawn and validated. The threshold is read from JSON and then compared with a cell's
 * place in the daub order. R::newOrder takes its random numbers from a function passed in, so the
 * tests can steer the shuffle and predict its result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/value/Json.h"
#include "rules/special/PhotoRoomRules.h"

namespace bingo::photoroomrulestest {
namespace {

using R = PhotoRoomRules;

TEST(PhotoRoomRules, TheThresholdAndThePicturesPlace) {
    // The first element alone decides and must be a whole number above 0: "[0, 3]" gives -1
    // although a 3 follows.
    const std::vector<std::pair<std::string, int>> thresholds = {
        {"[7, 0, 0]", 7}, {"[1]", 1},      {"[0, 3]", -1}, {"[-2]", -1},
        {"[2.5]", -1},    {"[\"7\"]", -1}, {"[]", -1},     {"{}", -1},
    };
    for (const auto& [json, threshold] : thresholds)
        EXPECT_EQ(R::threshold(*platform::Json::parse(json)), threshold) << json;
    // The threshold itself is included, and a threshold of -1 takes no photo however late the
    // daub.
    EXPECT_FALSE(R::takesPhoto(6, 7));
    EXPECT_TRUE(R::takesPhoto(7, 7));
    EXPECT_TRUE(R::takesPhoto(9, 7));
    EXPECT_FALSE(R::takesPhoto(0, 1)) << "a cell not yet in the daub order";
    EXPECT_FALSE(R::takesPhoto(20, -1));
    // The arguments are added and held at the last index: 4 + 1 = 5, while 29 + 3 = 32 becomes 29.
    EXPECT_EQ(R::pictureIndex(4, 1), 5);
    EXPECT_EQ(R::pictureIndex(29, 3), 29) << "never past the last";
    EXPECT_EQ(R::pictureIndex(0, 0), 0);
}

// Fisher-Yates on the given source: every draw answers one index, the result is an order of the
// thirty pictures, and the source alone decides it.
TEST(PhotoRoomRules, ANewOrderIsAShuffleOnTheGivenSource) {
    std::vector<int> asked;
    const auto firsts = R::newOrder([&](int n) {
        asked.push_back(n);
        return 0;
    });
    EXPECT_TRUE(R::validOrder(firsts));
    // Builds 30, 29, ... 2. The first position needs no draw, since nothing is left to swap it
    // with.
    std::vector<int> expectedAsks(29);
    std::iota(expectedAsks.begin(), expectedAsks.end(), 2);
    std::reverse(expectedAsks.begin(), expectedAsks.end());
    EXPECT_EQ(asked, expectedAsks) << "one draw per position, from the last down";
    // Always swapping with the first: 1 ends last, every other moves one up... and so on.
    EXPECT_EQ(firsts.front(), 2);
    EXPECT_EQ(firsts.back(), 1);
    const auto same = R::newOrder([](int n) { return n - 1; });
    std::vector<int> sorted(30);
    std::iota(sorted.begin(), sorted.end(), 1);
    EXPECT_EQ(same, sorted) << "drawing each position itself keeps the order";
    // Unsigned arithmetic wraps by definition, so this small generator gives the same draws on
    // each run and the comparison with the sorted order cannot vary.
    unsigned seed = 7;
    const auto random = R::newOrder([&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    });
    EXPECT_TRUE(R::validOrder(random));
    EXPECT_NE(random, sorted);
}

TEST(PhotoRoomRules, AnOrderHoldsEachPictureOnce) {
    std::vector<int> order(30);
    std::iota(order.begin(), order.end(), 1);
    EXPECT_TRUE(R::validOrder(order));
    auto twice = order;
    // Now 5 stands twice and 4 is missing while the length is still 30, so a length check alone
    // would not notice.
    twice[3] = 5;
    EXPECT_FALSE(R::validOrder(twice));
    auto shorter = order;
    shorter.pop_back();
    EXPECT_FALSE(R::validOrder(shorter));
    auto outside = order;
    // Here all thirty entries still differ, so the range check has to refuse 31.
    outside[0] = 31;
    EXPECT_FALSE(R::validOrder(outside));
    EXPECT_FALSE(R::validOrder(*platform::Json::parse("[1, 2, \"3\"]")));
    EXPECT_FALSE(R::validOrder(*platform::Json::parse("{}")));
}

}  // namespace
}  // namespace bingo::photoroomrulestest
