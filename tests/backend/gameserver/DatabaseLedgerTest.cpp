#include "backend/gameserver/DatabaseLedger.h"
#include "backend/PlayerStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseLedger, ChargesOnlyPlayersWhoCanPayAndCreditsRewards) {
    testsupport::TempFolder folder;
    backend::Database db((folder.path() / "players.sqlite").string());
    backend::PlayerStore players(db);
    ASSERT_TRUE(players.createTables());
    const auto player = players.login("device-1", "", "2026-12-26 10:00:00");
    ASSERT_TRUE(player);
    const std::string id = std::to_string(player->id);
    backend::DatabaseLedger ledger(db);

    EXPECT_TRUE(ledger.cardsBought(id, "1", 2, 100));
    EXPECT_EQ(players.find(player->id)->chips, backend::PlayerStore::kStartChips - 100);
    EXPECT_FALSE(ledger.cardsBought(id, "1", 4, 1000000));
    EXPECT_EQ(players.find(player->id)->chips, backend::PlayerStore::kStartChips - 100);
    for (const char* stranger : {"", "abc", "999", "-1", "1 OR 1=1"})
        EXPECT_FALSE(ledger.cardsBought(stranger, "1", 1, 0)) << stranger;

    auto rewards = platform::Value::object();
    rewards.set("xp", platform::Value(30));
    rewards.set("chips", platform::Value(250));
    rewards.set("coins", platform::Value(2));
    ledger.roundRewards(id, "1", rewards);
    const auto after = players.find(player->id);
    EXPECT_EQ(after->chips, backend::PlayerStore::kStartChips + 150);
    EXPECT_EQ(after->xp, player->xp + 30);
    EXPECT_EQ(after->coins, player->coins + 2);
}

}  // namespace
