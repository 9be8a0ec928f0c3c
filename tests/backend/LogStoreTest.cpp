/*
 * Fills a log store on an in-memory database past one player's byte budget, then reads it back to
 * see which entries were kept.
 */
#include <gtest/gtest.h>

#include "backend/Database.h"
#include "backend/LogStore.h"

namespace {

// A player's full logs keep to its byte budget: the newest stay, and other players' are untouched.
TEST(LogStoreTest, APlayersFullLogsKeepTheNewestWithinItsBudget) {
    backend::Database db(":memory:");
    backend::LogLimits limits;
    limits.maxFullLogBytesPerPlayer = 1000;
    // Set well above the five entries written, so the byte budget alone decides what is dropped.
    limits.fullLogsPerWindow = 100;
    backend::LogStore logs(db, limits);
    ASSERT_TRUE(logs.createTables());
    ASSERT_EQ(logs.appendFull(2, {{"data", "other"}}, 10), backend::LogStore::Stored::Ok);
    // Each text is 401 bytes: two make 802 and fit in 1000, three make 1203 and do not.
    for (int i = 1; i <= 4; ++i)
        ASSERT_EQ(logs.appendFull(1, {{"data", std::to_string(i) + std::string(400, 'x')}}, 10 + i),
                  backend::LogStore::Stored::Ok);
    const auto kept = logs.records("full");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].get("data").toString(), "other");
    EXPECT_EQ(kept[1].get("data").toString().front(), '3');
    EXPECT_EQ(kept[2].get("data").toString().front(), '4');
}

}  // namespace
