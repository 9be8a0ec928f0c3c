#include "backend/PlayerStore.h"

#include <gtest/gtest.h>

#include "backend/Database.h"
#include "backend/PlayerRecord.h"

namespace {

// The back end's --start-level: a new player starts at that level with its experience, past the
// first game; players made before keep theirs.
TEST(PlayerStoreTest, ANewPlayerStartsAtTheStartLevelWithItsExperience) {
    backend::Database db(":memory:");
    backend::PlayerStore players(db);
    ASSERT_TRUE(players.createTables());
    const auto first = players.login("device-1", "", "2026-12-30 10:00:00");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->xp, backend::PlayerStore::kStartXp) << "the first game's mark";

    players.setStartLevel(12);
    const auto later = players.login("device-2", "", "2026-12-30 10:01:00");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->level, 12);
    EXPECT_EQ(later->xp, backend::PlayerRecord::levelStart(12));
    EXPECT_NE(later->xp, backend::PlayerStore::kStartXp);
    EXPECT_EQ(later->chips, backend::PlayerStore::kStartChips);

    const auto again = players.login("device-1", "", "2026-12-30 10:02:00");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->level, 1);
    EXPECT_EQ(again->xp, backend::PlayerStore::kStartXp);
}

}  // namespace
