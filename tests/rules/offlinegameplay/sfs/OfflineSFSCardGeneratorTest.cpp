/*
 * Checks how offline cards are dealt and what state a card carries: numbers, boosters, marks and
 * the wire object it is saved to and restored from. The mode's OfflineGameMetaVO gives the grid,
 * and getCards combines it with the room, the new player flag and a random source. Positions run
 * down the columns: position = column * rows + row. Random choices are checked over many rounds
 * from a fixed seed, within a margin.
 */
#include "rules/offlinegameplay/sfs/OfflineSFSCardGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/offlinegameplay/sfs/OfflineGameMetaVO.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"
#include "support/OfflineModes.h"

namespace bingo {
namespace {

// The source is taken by reference, so whatever init draws advances the same sequence that the
// cards are dealt from afterwards.
OfflineGameMetaVO metaOf(const char* mode, OfflineSFSRandom& random) {
    OfflineGameMetaVO meta;
    meta.init(test::offlineMode(mode), random);
    return meta;
}

std::vector<int> ints(const platform::Value& list) {
    std::vector<int> out;
    for (const auto& v : list.elements()) {
        out.push_back(v.toInt());
    }
    return out;
}

TEST(OfflineSFSCardGenerator, NewPlayerGetsTheFixedCard) {
    OfflineSFSRandom random(1);
    const OfflineGameMetaVO meta = metaOf("0", random);
    OfflineSFSCardGenerator generator;
    // The second field marks a new player. Both cards must then be identical, whatever the random
    // source holds.
    const auto cards = generator.getCards(2, meta, {"1", true, nullptr}, random);
    ASSERT_EQ(cards.size(), 2u);
    for (const auto& card : cards) {
        const platform::Value wire = card.getObject();
        EXPECT_EQ(ints(wire.get("card_nums")), OfflineSFSCardGenerator::newPlayerNumbers());
        const auto& b = card.boosters();
        ASSERT_EQ(b.size(), 3u);
        // The last field is the cell: the chest lies on 4, the coins on 2 and the free cell on 12,
        // the centre of a 5 by 5 card.
        EXPECT_EQ(b[0], (OfflineSFSBoosterPlacement{0, 6, 4}));
        EXPECT_EQ(b[1], (OfflineSFSBoosterPlacement{0, 5, 2}));
        EXPECT_EQ(b[2], (OfflineSFSBoosterPlacement{1, 3, 12}));
    }
}

TEST(OfflineSFSCardGenerator, DealtCardsKeepColumnsRangesAndBoosterCells) {
    struct Case {
        const char* mode;
        const char* room;
        int cells, chestMax, coinsMin, coinsMax;
    };
    // Room "11" on five rows: its four-row rendezvous card does not apply.
    const Case cases[] = {{"1", "1", 25, 10, 12, 22},
                          {"3", "11", 20, 8, 10, 18},
                          {"5", "16", 20, 8, 10, 18},
                          {"1", "11", 25, 10, 12, 22}};
    // The source lives across the 200 rounds, so each round deals different cards, while the
    // generator is new each time and carries nothing over.
    for (const Case& c : cases) {
        OfflineSFSRandom random(21);
        const OfflineGameMetaVO meta = metaOf(c.mode, random);
        for (int round = 0; round < 200; ++round) {
            OfflineSFSCardGenerator generator;
            const auto cards = generator.getCards(4, meta, {c.room, false, nullptr}, random);
            for (const auto& card : cards) {
                const platform::Value wire = card.getObject();
                const auto nums = ints(wire.get("card_nums"));
                ASSERT_EQ(static_cast<int>(nums.size()), c.cells);
                for (int col = 0; col < meta.numCols(); ++col) {
                    std::set<int> column;
                    for (int row = 0; row < meta.numRows(); ++row) {
                        const int n = nums[static_cast<std::size_t>(col * meta.numRows() + row)];
                        column.insert(n);
                        // The generator numbers its rendezvous card from 1 and card ids start at
                        // 0, hence the minus 1. That card is exempt because its numbers come from
                        // fixed groups, not from the column's range. On other cards column 2, for
                        // example, holds 31 to 45.
                        if (c.room != std::string("11") || meta.numRows() != 4 ||
                            generator.dummyRendezovousCard() - 1 != card.id()) {
                            EXPECT_GE(n, col * 15 + 1);
                            EXPECT_LE(n, col * 15 + 15);
                        }
                    }
                    // The set drops repeats, so a full count proves that no number occurs twice in
                    // the column.
                    EXPECT_EQ(static_cast<int>(column.size()), meta.numRows());
                }
                // The chest comes first in the list and the coins second. Their ranges do not meet
                // (0 to 10 and 12 to 22 on 25 cells), so the two never share a cell.
                const int chest = card.boosters()[0].pos;
                const int coins = card.boosters()[1].pos;
                EXPECT_GE(chest, 0);
                EXPECT_LE(chest, c.chestMax);
                EXPECT_GE(coins, c.coinsMin);
                EXPECT_LE(coins, c.coinsMax);
                const int item = wire.get("item_id").toInt();
                // Only cards of room 16 carry an item, numbered 1 to 5; elsewhere the id is 0.
                if (c.room == std::string("16")) {
                    EXPECT_GE(item, 1);
                    EXPECT_LE(item, 5);
                } else {
                    EXPECT_EQ(item, 0);
                }
            }
        }
    }
}

TEST(OfflineSFSCardGenerator, FreshWireObjectHasItsStartValues) {
    OfflineSFSRandom random(2);
    const OfflineGameMetaVO meta = metaOf("1", random);
    OfflineSFSCardGenerator generator;
    const platform::Value wire = generator.getCards(1, meta, {"1", false, nullptr}, random)[0].getObject();
    // Comparing vectors fixes the order of the keys as well as their names.
    EXPECT_EQ(wire.keys(),
              (std::vector<std::string>{"id", "all_booster", "card_nums", "bhid_set1", "bhid_set2", "bingo_cnt",
                                        "badbingo_cnt", "lst_col_itm", "mark_wild", "mark_patrns", "item_id", "rank",
                                        "active_crd_bst", "mark_values", "mark_seques", "active"}));
    EXPECT_EQ(wire.get("bingo_cnt").toInt(), 0);
    EXPECT_EQ(wire.get("lst_col_itm").toString(), "-1");
    EXPECT_EQ(wire.get("rank").toInt(), -1);
    EXPECT_EQ(wire.get("active_crd_bst").toInt(), -1);
    EXPECT_EQ(wire.get("active").toInt(), 1);
    EXPECT_EQ(ints(wire.get("bhid_set1")), std::vector<int>(25, 0));
    EXPECT_EQ(wire.get("mark_seques").length(), 0u);
    // The third booster is the free cell in the centre: column 2 * 5 rows + row 2 = 12.
    EXPECT_EQ(wire.get("all_booster").at(2).get("pos").toInt(), 12);
}

TEST(OfflineSFSCardGenerator, RendezvousCardHoldsTheFiveGroupsAndIsEvenlyChosen) {
    OfflineSFSRandom random(4);
    const OfflineGameMetaVO meta = metaOf("3", random);
    {
        OfflineSFSCardGenerator one;
        one.getCards(1, meta, {"11", false, nullptr}, random);
        // With a single card there is nothing to choose from, and counting from 1 makes it card 1.
        EXPECT_EQ(one.dummyRendezovousCard(), 1);
    }
    int chosen[4] = {0, 0, 0, 0};
    for (int round = 0; round < 2000; ++round) {
        OfflineSFSCardGenerator generator;
        const auto cards = generator.getCards(4, meta, {"11", false, nullptr}, random);
        const int k = generator.dummyRendezovousCard() - 1;
        // Stops the test before a negative k could be used as an index.
        ASSERT_GE(k, 0);
        ++chosen[k];
        const auto& data = generator.dummyrendezvousCardData();
        ASSERT_EQ(data.size(), 20u);
        for (int col = 0; col < 5; ++col) {
            std::vector<int> column(data.begin() + col * 4, data.begin() + col * 4 + 4);
            // This is a copy, so sorting it leaves the generator's table alone. Both sides are
            // sorted because a group belongs to a fixed column, but its order within the column is
            // free.
            std::vector<int> group = OfflineSFSCardGenerator::rendezvousGroups()[static_cast<std::size_t>(col)];
            std::sort(column.begin(), column.end());
            std::sort(group.begin(), group.end());
            EXPECT_EQ(column, group);
            for (int row = 0; row < 4; ++row) {
                // The data must also be what the chosen card really holds, cell by cell and in the
                // same order.
                EXPECT_EQ(cards[static_cast<std::size_t>(k)].getValueAt(col * 4 + row),
                          data[static_cast<std::size_t>(col * 4 + row)]);
            }
        }
    }
    for (int n : chosen) {
        // Each of the four cards should be chosen about 500 times in 2000 rounds; 420 to 580
        // passes.
        EXPECT_NEAR(n / 2000.0, 0.25, 0.04);
    }
}

TEST(OfflineSFSCardGenerator, AmateurPoolsNarrowHalfTheRounds) {
    OfflineSFSRandom random(8);
    OfflineGameMetaVO meta;
    platform::Value mode = test::offlineMode("1");
    // Must be set before init, which reads the difficulty; it replaces the mode's own list, from
    // which init would pick 1 or 2.
    mode.set("difficulty", 0);
    meta.init(mode, random);
    int narrowed = 0;
    for (int round = 0; round < 1000; ++round) {
        OfflineSFSCardGenerator generator;
        // Enough cards that a full pool shows all its 15 numbers.
        const auto cards = generator.getCards(30, meta, {"1", false, nullptr}, random);
        std::set<int> used;
        for (const auto& card : cards) {
            for (int v : card.cells()[0]) {
                used.insert(v);
            }
        }
        // A narrowed pool shows 11 numbers in the first column and a full one 15. A card takes 5
        // of them, so with even dealing a given number is missing from all 30 cards with a chance
        // of (2/3)^30, about 1 in 190000.
        ASSERT_TRUE(used.size() == 11u || used.size() == 15u) << used.size();
        narrowed += used.size() == 11u;
    }
    EXPECT_NEAR(narrowed / 1000.0, 0.5, 0.06);
}

TEST(OfflineSFSCardData, MarkedTestAndFreePositionsLookAtEveryBooster) {
    OfflineSFSCardData card;
    card.init(0, 5, 5);
    for (int pos = 0; pos < 25; ++pos) {
        // Each cell holds its position plus 1, so numbers and positions cannot be confused in the
        // checks below.
        card.cells()[static_cast<std::size_t>(pos / 5)][static_cast<std::size_t>(pos % 5)] = pos + 1;
    }
    card.pushBooster(0, 6, 3);
    card.pushBooster(0, 5, 12);
    card.pushBooster(1, 3, 12);
    // The centre carries the coins first and the free cell second: the client shows it free.
    EXPECT_TRUE(card.hasMarked(12));
    // A booster alone does not mark its cell: the chest on 3 leaves it unmarked.
    EXPECT_FALSE(card.hasMarked(3));
    card.pushMarkedPos(7, nullptr);
    EXPECT_TRUE(card.hasMarked(7));
    EXPECT_EQ(card.markedValues(), std::vector<int>{8});

    // The list names numbers, not positions: 1, 2 and 20 sit on cells 0, 1 and 19. Cells 3 and 12
    // hold boosters and 7 is marked, so 25 - 6 = 19 cells stay free.
    const auto free = card.getFreePositionsForBooster(4, {1, 2, 20});
    for (int taken : {0, 1, 19, 3, 12, 7}) {
        EXPECT_EQ(std::count(free.begin(), free.end(), taken), 0) << taken;
    }
    EXPECT_EQ(free.size(), 19u);
    EXPECT_TRUE(std::is_sorted(free.begin(), free.end()));
}

TEST(OfflineSFSCardData, RestoredCardKeepsNumbersBoostersMarksAndFlag) {
    OfflineSFSRandom random(6);
    const OfflineGameMetaVO meta = metaOf("1", random);
    OfflineSFSCardGenerator generator;
    OfflineSFSCardData dealt = generator.getCards(1, meta, {"1", false, nullptr}, random)[0];
    // Marked in falling order, so a restore that sorted the marks would be noticed.
    dealt.pushMarkedPos(5, nullptr);
    dealt.pushMarkedPos(0, nullptr);
    dealt.setIsActive(false);
    dealt.setRank(2);
    // Goes through JSON text, so the restore sees only what survives being written out and parsed.
    const platform::Value record = platform::Json::parse(platform::Json::stringify(dealt.getObject())).value();

    OfflineSFSCardData restored;
    // init sets the grid size first; initFromCache then fills the card from the record.
    restored.init(0, 5, 5);
    restored.initFromCache(record);
    EXPECT_EQ(restored.cells(), dealt.cells());
    EXPECT_EQ(restored.boosters(), dealt.boosters());
    EXPECT_EQ(restored.markedSeq(), dealt.markedSeq());
    EXPECT_EQ(restored.markedValues(), dealt.markedValues());
    EXPECT_FALSE(restored.isActive());
    // The rank of 2 set above does not come back: a restored card has the start value -1 again.
    EXPECT_EQ(restored.rank(), -1);
    EXPECT_EQ(restored.collectedXP(), 0);
}

}  // namespace
}  // namespace bingo
