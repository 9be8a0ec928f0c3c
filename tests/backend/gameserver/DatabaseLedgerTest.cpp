/*
 * Runs the ledger against a real database file in a temporary folder, with one freshly logged-in
 * player per test. The player store and the ledger share that database, so each charge, reward or
 * refund made through the ledger is checked by reading the player's record back through the store.
 */
#include "backend/gameserver/DatabaseLedger.h"
#include "backend/PlayerStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class DatabaseLedgerTest : public ::testing::Test {
protected:
    // A failed ASSERT here ends the setup and GoogleTest skips the test body, so no test runs
    // without a player.
    void SetUp() override {
        ASSERT_TRUE(players.createTables());
        ASSERT_TRUE(ledger.createTables());
        const auto player = players.login("device-1", "", "2026-12-26 10:00:00");
        ASSERT_TRUE(player);
        playerId = player->id;
        id = std::to_string(playerId);
    }
    std::int64_t chips() { return players.find(playerId)->chips; }

    // Declaration order matters: the database needs the folder's path, and the store and ledger
    // need the database. Destruction runs in reverse, so the folder goes last.
    testsupport::TempFolder folder;
    backend::Database db{(folder.path() / "players.sqlite").string()};
    backend::PlayerStore players{db};
    backend::DatabaseLedger ledger{db};
    std::int64_t playerId = 0;
    std::string id;
};

TEST_F(DatabaseLedgerTest, ChargesOnlyPlayersWhoCanPayAndCreditsRewards) {
    EXPECT_TRUE(ledger.cardsBought(id, "1", 1, 2, 100));
    EXPECT_EQ(chips(), backend::PlayerStore::kStartChips - 100);
    EXPECT_FALSE(ledger.cardsBought(id, "1", 1, 4, 1000000));
    EXPECT_EQ(chips(), backend::PlayerStore::kStartChips - 100);
    // The price is 0, so a refusal can only come from the id, not from a lack of chips.
    for (const char* stranger : {"", "abc", "999", "-1", "1 OR 1=1"})
        EXPECT_FALSE(ledger.cardsBought(stranger, "1", 1, 1, 0)) << stranger;

    const auto before = players.find(playerId);
    auto rewards = platform::Value::object();
    rewards.set("xp", platform::Value(30));
    rewards.set("chips", platform::Value(250));
    rewards.set("coins", platform::Value(2));
    ledger.roundRewards(id, "1", 1, rewards);
    const auto after = players.find(playerId);
    // 100 paid and 250 won leave the balance 150 above the start.
    EXPECT_EQ(after->chips, backend::PlayerStore::kStartChips + 150);
    EXPECT_EQ(after->xp, before->xp + 30);
    EXPECT_EQ(after->coins, before->coins + 2);
    // The paid round is settled: nothing is refunded for it.
    EXPECT_EQ(ledger.refundUnfinishedRounds(), 0);
    EXPECT_EQ(chips(), backend::PlayerStore::kStartChips + 150);
}

TEST_F(DatabaseLedgerTest, NamesAPlayerAsItsRecordDoes) {
    EXPECT_EQ(ledger.name(id), "Guest " + id) << "a guest's name";
    for (const char* stranger : {"", "abc", "999", "-1", "1 OR 1=1"})
        EXPECT_EQ(ledger.name(stranger), std::nullopt) << stranger;
}

TEST_F(DatabaseLedgerTest, RoundsThatNeverPaidAreRefundedOnce) {
    ASSERT_TRUE(ledger.cardsBought(id, "1", 4, 2, 100));
    ASSERT_TRUE(ledger.cardsBought(id, "2", 4, 1, 30));
    ASSERT_TRUE(ledger.cardsBought(id, "1", 5, 1, 50));
    // Round 4 of room 1 paid; the other two never finished.
    ledger.roundRewards(id, "1", 4, platform::Value::object());
    // An empty reward settles the round without adding chips, so 100 + 30 + 50 = 180 are still
    // spent.
    EXPECT_EQ(chips(), backend::PlayerStore::kStartChips - 180);
    EXPECT_EQ(ledger.refundUnfinishedRounds(), 2);
    // The refund returns 30 + 50 = 80; only the settled round's 100 stays spent.
    EXPECT_EQ(chips(), backend::PlayerStore::kStartChips - 100);
    EXPECT_EQ(ledger.refundUnfinishedRounds(), 0);
    EXPECT_EQ(chips(), backend::PlayerStore::kStartChips - 100);
}

}  // namespace
