#include "platform/render/HelperLimit.h"

#include <gtest/gtest.h>

#include <algorithm>

using platform::render::HelperLimit;

namespace {

// Runs held back until a helper is given back; how many that took.
int heldBackUntilOneComes(HelperLimit& limit) {
    int runs = 0;
    while (limit.limit() == 0 && runs < 10 * HelperLimit::MAX_PATIENCE) {
        limit.heldBack();
        ++runs;
    }
    return runs;
}

}  // namespace

// Late runs halve the helpers down to none; good runs give them back one at a time.
TEST(HelperLimit, LateRunsHalveTheHelpersAndGoodRunsGiveThemBack) {
    HelperLimit limit(8);
    EXPECT_EQ(limit.limit(), 8);
    for (int expected : {4, 2, 1, 0}) {
        limit.judged(true);
        EXPECT_EQ(limit.limit(), expected);
    }
    EXPECT_EQ(heldBackUntilOneComes(limit), HelperLimit::GOOD_RUNS) << "the first try comes soon";
    for (int i = 0; i < HelperLimit::GOOD_RUNS; ++i)
        limit.judged(false);
    EXPECT_EQ(limit.limit(), 2);

    HelperLimit none(0);
    none.heldBack();
    none.judged(false);
    EXPECT_EQ(none.limit(), 0) << "a pool without helpers gives none";
}

// On a machine that stays busy, each helper tried and found late again, at once or after a few
// runs on time, waits twice as long for the next try, up to a bound; one on time until it earns a
// second helper makes the next wait short again.
TEST(HelperLimit, AHelperLateAgainIsTriedHalfAsOften) {
    HelperLimit limit(4);
    while (limit.limit() > 0)
        limit.judged(true);
    int expected = HelperLimit::GOOD_RUNS;
    for (int attempt = 0; attempt < 10; ++attempt) {
        EXPECT_EQ(heldBackUntilOneComes(limit), expected) << "attempt " << attempt;
        limit.judged(true);
        expected = std::min(2 * expected, HelperLimit::MAX_PATIENCE);
    }
    EXPECT_EQ(expected, HelperLimit::MAX_PATIENCE);

    EXPECT_EQ(heldBackUntilOneComes(limit), HelperLimit::MAX_PATIENCE);
    for (int i = 0; i + 1 < HelperLimit::GOOD_RUNS; ++i)
        limit.judged(false);
    limit.judged(true);
    EXPECT_EQ(limit.limit(), 0);
    EXPECT_EQ(heldBackUntilOneComes(limit), HelperLimit::MAX_PATIENCE) << "late before it earned a second";

    for (int i = 0; i < HelperLimit::GOOD_RUNS; ++i)
        limit.judged(false);
    EXPECT_EQ(limit.limit(), 2);
    limit.judged(true);
    limit.judged(true);
    EXPECT_EQ(heldBackUntilOneComes(limit), HelperLimit::GOOD_RUNS) << "after it earned a second";
}
