/*
 * Checks how a mode's table is read into OfflineGameMetaVO and how boosters are then handed out:
 * queued ones first, then weighted random draws, with quotas that run out. Both init and
 * getNewBooster take the random source, so each test seeds its own and passes it to both.
 */
#include "rules/offlinegameplay/sfs/OfflineGameMetaVO.h"

#include <gtest/gtest.h>

#include <map>

#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"
#include "support/OfflineModes.h"

namespace bingo {
namespace {

TEST(OfflineGameMetaVO, ShippedModesReadAsTheirTable) {
    struct Case {
        const char* mode;
        int cols, rows, maxCalls, startWait;
    };
    // Columns come before rows, so modes 3 and 5 both have 20 cells but differ in shape: five
    // columns of four against four columns of five.
    const Case cases[] = {{"0", 5, 5, 50, 5},  {"1", 5, 5, 50, 15}, {"2", 5, 5, 40, 20}, {"3", 5, 4, 40, 20},
                          {"4", 5, 4, 40, 20}, {"5", 4, 5, 50, 25}, {"6", 5, 4, 40, 10}};
    for (const Case& c : cases) {
        OfflineSFSRandom random(1);
        OfflineGameMetaVO meta;
        meta.init(test::offlineMode(c.mode), random);
        EXPECT_EQ(meta.numCols(), c.cols) << c.mode;
        EXPECT_EQ(meta.numRows(), c.rows) << c.mode;
        EXPECT_EQ(meta.maxNumbersToBeCalled(), c.maxCalls) << c.mode;
        EXPECT_EQ(meta.gameStartWaitTime(), c.startWait) << c.mode;
        EXPECT_EQ(meta.cooldownTimerDelay(), 24000) << c.mode;
        EXPECT_EQ(meta.sourceNumbersPerCol(), 15) << c.mode;
    }
}

TEST(OfflineGameMetaVO, OverrideQueueComesFirstAndSpendsQuota) {
    OfflineSFSRandom random(7);
    OfflineGameMetaVO meta;
    meta.init(test::offlineMode("0"), random);
    EXPECT_EQ(meta.getNewBooster(random), 3);
    EXPECT_EQ(meta.getNewBooster(random), 1);
    EXPECT_EQ(meta.getNewBooster(random), 2);
    // Wild and instant bingo are used up (the instant bingo also zeroes the wild).
    EXPECT_EQ(meta.boostersQuota()[0], 0);
    EXPECT_EQ(meta.boostersQuota()[1], 0);
    // Quotas are indexed by booster id minus one, so this is what remains for booster 3 after its
    // one draw.
    EXPECT_EQ(meta.boostersQuota()[2], 4);

    OfflineGameMetaVO tutorial;
    tutorial.init(test::offlineMode("6"), random);
    EXPECT_EQ(tutorial.getNewBooster(random), 7);
}

TEST(OfflineGameMetaVO, WeightedDrawFollowsTheBagShares) {
    // Mode "3": ids 1, 3, 4, 5, 6, 7 with 16, 32, 3, 10, 6, 32 copies of 99. With the quotas
    // reset each time the first draw shows the bag's shares.
    std::map<int, int> counts;
    // One source serves all the rounds; seeding it inside the loop would repeat the same draw
    // 10000 times.
    OfflineSFSRandom random(11);
    const int draws = 10000;
    const platform::Value mode = test::offlineMode("3");
    for (int i = 0; i < draws; ++i) {
        OfflineGameMetaVO meta;
        meta.init(mode, random);
        ++counts[meta.getNewBooster(random)];
    }
    const std::map<int, int> copies{{1, 16}, {3, 32}, {4, 3}, {5, 10}, {6, 6}, {7, 32}};
    for (const auto& [id, n] : copies) {
        // The margin is absolute: booster 1 has a share of 16/99, about 0.162, so roughly 1416 to
        // 1816 of the 10000 draws pass.
        EXPECT_NEAR(counts[id] / double(draws), n / 99.0, 0.02) << id;
    }
    // Boosters 2 and 8 have no copies in this mode's bag, so they must not come up even once.
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(counts[8], 0);
}

TEST(OfflineGameMetaVO, NoBoosterBeyondItsQuotaAndNoneWhenAllAreSpent) {
    OfflineSFSRandom random(3);
    OfflineGameMetaVO meta;
    meta.init(test::offlineMode("3"), random);
    std::map<int, int> counts;
    int drawn = 0;
    // The loop runs past the quotas on purpose: 27 draws give a booster and the other 13 return 0,
    // which means that none is left.
    for (int i = 0; i < 40; ++i) {
        const int id = meta.getNewBooster(random);
        if (id != 0) {
            ++drawn;
        }
        ++counts[id];
    }
    EXPECT_EQ(drawn, 27);
    EXPECT_EQ(counts[0], 13);
    EXPECT_EQ(counts[2], 0);
    EXPECT_LE(counts[1], 1);
    EXPECT_EQ(counts[3], 10);
    EXPECT_TRUE(meta.allowedBoosters().empty());
}

TEST(OfflineGameMetaVO, ModifyTurnsEveryDrawIntoAFreeCell) {
    OfflineSFSRandom random(5);
    OfflineGameMetaVO meta;
    meta.init(test::offlineMode("6"), random);
    // Mode 6 gave 7 as its first booster in the queue test above; with the switch on, booster 3
    // comes instead, so the switch outranks the mode's own choice.
    meta.setEnableModify(true);
    EXPECT_EQ(meta.getNewBooster(random), 3);
    EXPECT_EQ(meta.getNewBooster(random), 3);
    EXPECT_EQ(meta.boostersQuota()[2], 8);
}

TEST(OfflineGameMetaVO, MissingModeKeepsTheDefaults) {
    OfflineSFSRandom random(5);
    OfflineGameMetaVO meta;
    // An empty Value stands for a mode that is not there. The wait of 10 and the delay of 5000
    // differ from those of the shipped modes, so they show that the defaults were kept.
    meta.init(platform::Value(), random);
    EXPECT_EQ(meta.numCols(), 5);
    EXPECT_EQ(meta.numRows(), 5);
    EXPECT_EQ(meta.maxNumbersToBeCalled(), 50);
    EXPECT_EQ(meta.gameStartWaitTime(), 10);
    EXPECT_EQ(meta.cooldownTimerDelay(), 5000);
    EXPECT_EQ(meta.allowedBoosters(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
}

TEST(OfflineGameMetaVO, DifficultyListPicksEachEntryEvenly) {
    OfflineSFSRandom random(9);
    int expert = 0;
    const platform::Value mode = test::offlineMode("1");
    for (int i = 0; i < 4000; ++i) {
        OfflineGameMetaVO meta;
        meta.init(mode, random);
        ASSERT_TRUE(meta.difficultyMode() == 1 || meta.difficultyMode() == 2);
        // The comparison adds 1 for difficulty 2 and 0 for difficulty 1; the check below accepts
        // about 1880 to 2120 of the 4000 rounds.
        expert += meta.difficultyMode() == 2;
    }
    EXPECT_NEAR(expert / 4000.0, 0.5, 0.03);
}

}  // namespace
}  // namespace bingo
