/*
 * Checks what a finished round pays out, both in the summary sent to the client and in the report
 * sent to the server. start buys cards and runs the host until they are dealt, win turns chosen
 * cards into winners without playing them, and calculate settles the round. start has to come
 * first because it creates the host and sets the game pointer that the other helpers use.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSRewardCalculator.h"

#include <gtest/gtest.h>

#include <memory>

#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "support/OfflineModes.h"
#include "support/OfflineTestHost.h"

namespace bingo {
namespace {

using test::OfflineTestHost;

class OfflineRewards : public ::testing::Test {
protected:
    void start(const std::string& room, int cards) {
        host = std::make_unique<OfflineTestHost>(disk, 8);
        host->room = room;
        host->patterns = test::classicPatterns();
        host->roomData.set("chips", 2);
        host->playerInfo = {"u1", "Ann", "fb1", 300, 3, 5};
        host->manager.setModesDocument(test::offlineModes());
        platform::Value p = platform::Value::object();
        p.set("cards", cards);
        host->clientSends(core::SFSProConstants::AEVT_BUY_CARDS, p);
        // Time passes only through advance, so the clock is stepped by 40 until the join message
        // is out; the game is fetched after that.
        while (host->toClient(core::SFSProConstants::AENT_JOIN_GAME).empty())
            host->advance(40);
        game = host->manager.game();
    }
    // cid indexes the game's cards from 0. Rank 0 is a real winning rank, so a win shows in the
    // bingo count and not in a nonzero rank.
    void win(int cid, int rank, int chips) {
        auto& card = game->cards()[static_cast<std::size_t>(cid)];
        card.setRank(rank);
        card.setBingoCount(1);
        card.addChips(chips);
    }
    // Settling leaves the manager without a game, so game must not be used after this call; tests
    // prepare their cards first.
    void calculate() { OfflineSFSRewardCalculator(*host, host->manager).calculate(game->gameId()); }
    platform::Value summary() const { return host->toClient(core::SFSProConstants::AEVT_GAME_RWDS).at(0).data; }
    platform::Value report() const { return host->toServer(core::SFSProConstants::AEVT_DUMMY_UPDTE).at(0).data; }

    // Declared before host, so it is destroyed after the host that was built on it.
    test::OfflineDisk disk;
    std::unique_ptr<OfflineTestHost> host;
    OfflineSFSBingoGame* game = nullptr;
};

TEST_F(OfflineRewards, NothingWonReportsZeroes) {
    start("1", 2);
    calculate();
    EXPECT_EQ(summary().get("ranks").toString(), "");
    EXPECT_TRUE(summary().get("coll_itms").keys().empty());
    // The key list is compared exactly, order included, so a report without items must carry no
    // itm_ key at all.
    EXPECT_EQ(report().keys(), (std::vector<std::string>{"room_id", "rwd_chips", "rwd_xp", "rwd_coins", "rwd_chest",
                                                         "deduct_bst", "coll_data"}));
    EXPECT_EQ(report().get("coll_data").toInt(), 0);
    EXPECT_EQ(report().get("rwd_chips").toInt(), 0);
    EXPECT_EQ(host->manager.game(), nullptr);
}

TEST_F(OfflineRewards, RanksInCardOrderAndPatternItems) {
    start("1", 3);
    win(0, 3, 2);
    win(2, 0, 10);
    game->cards()[2].pushBingoPattern(host->patterns[4]);
    game->cards()[0].addCoins(30);
    calculate();
    // Card 1 has no bingo and leaves no gap in the list. The chips add up over the winners, 2 + 10
    // = 12, and the pattern at index 4 is counted as item 5.
    EXPECT_EQ(summary().get("ranks").toString(), "3,0");
    EXPECT_EQ(summary().get("chips").toInt(), 12);
    EXPECT_EQ(summary().get("coins").toInt(), 30);
    EXPECT_EQ(summary().get("coll_itms").get("5").toInt(), 1);
    EXPECT_EQ(report().get("coll_data").toInt(), 1);
    EXPECT_EQ(report().get("itm_5").toInt(), 1);
    EXPECT_EQ(report().get("room_id").toInt(), 1);
}

TEST_F(OfflineRewards, SpecialRoomItemsGoToWinningCards) {
    start("16", 3);
    win(0, 1, 4);
    win(1, 2, 4);
    game->cards()[0].setItemId(2);
    game->cards()[1].setItemId(2);
    // Card 2 holds an item but has no bingo, so item 3 must not be reported, while the two
    // winners' equal items add up to 2.
    game->cards()[2].setItemId(3);
    calculate();
    EXPECT_EQ(platform::Json::stringify(summary().get("coll_itms")), R"({"2":2})");
    EXPECT_EQ(report().get("itm_2").toInt(), 2);
    EXPECT_FALSE(report().has("itm_3"));
}

// No card is given an item here: the room alone decides on item 4, and one winner out of two cards
// makes the count 1.
TEST_F(OfflineRewards, ValentineRoomWinnersGetItemFour) {
    start("11", 2);
    win(1, 0, 10);
    calculate();
    EXPECT_EQ(platform::Json::stringify(summary().get("coll_itms")), R"({"4":1})");
    EXPECT_EQ(report().get("itm_4").toInt(), 1);
}

}  // namespace
}  // namespace bingo
