// The database under faults: a damaged or empty file is refused at start, a failed commit grants
// nothing and is answered as an error, and balance changes made at once by every service add up.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "backend/BonusService.h"
#include "backend/Database.h"
#include "backend/LogStore.h"
#include "backend/PlayerStore.h"
#include "backend/ads/AdRewards.h"
#include "backend/gameserver/DatabaseLedger.h"
#include "backend/gameserver/LedgerQueue.h"
#include "platform/value/Json.h"
#include "support/TempFolder.h"

namespace {

using backend::Database;
using platform::Value;

void writeFile(const std::filesystem::path& file, const std::string& bytes, std::size_t at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A database of a few pages: players and many log lines.
void fillDatabase(const std::filesystem::path& file) {
    backend::Database db(file.string());
    backend::PlayerStore players(db);
    backend::LogStore logs(db);
    ASSERT_TRUE(players.createTables() && logs.createTables());
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(players.login("device-" + std::to_string(i), "", "2026-12-29 10:00:00"));
        ASSERT_TRUE(logs.append("register", {{"data", std::string(300, 'x')}}));
    }
    ASSERT_TRUE(db.execute("PRAGMA wal_checkpoint(TRUNCATE)"));
}

TEST(DatabaseTest, AnEmptyOrDamagedFileIsRefusedWithItsNameAndAHealthyOneOpens) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;  // empty: the file opens
    };
    const std::vector<Case> cases{
        {"a new file", [](const auto&) {}, ""},
        {"a healthy file", fillDatabase, ""},
        {"an empty file", [](const auto& f) { writeFile(f, ""); }, "is empty"},
        {"not a database", [](const auto& f) { writeFile(f, std::string(8192, 'z')); }, "is damaged"},
        {"a zeroed page 2",
         [](const auto& f) {
             fillDatabase(f);
             writeFile(f, std::string(4096, '\0'), 4096);
         },
         "is damaged"},
        {"a damaged page in the middle",
         [](const auto& f) {
             fillDatabase(f);
             const auto size = std::filesystem::file_size(f);
             writeFile(f, std::string(4096, '\x7f'), (size / 4096 / 2) * 4096);
         },
         "is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        const auto file = folder.path() / "players.sqlite";
        c.make(file);
        backend::Database db(file.string());
        std::string error;
        const bool opens = db.check(&error);
        EXPECT_EQ(opens, std::string(c.says).empty()) << error;
        if (!opens) {
            EXPECT_NE(error.find(file.string()), std::string::npos) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
}

// A deferred constraint broken by every change of the watched tables makes each commit fail, as a
// full disk does, while every statement before it succeeds.
void failCommitsOn(backend::Database& db, const std::vector<std::string>& tables) {
    ASSERT_TRUE(db.execute("PRAGMA foreign_keys = ON;"
                           " CREATE TEMP TABLE commit_parent (id INTEGER PRIMARY KEY);"
                           " CREATE TEMP TABLE commit_blocker (ref INTEGER REFERENCES commit_parent (id)"
                           " DEFERRABLE INITIALLY DEFERRED)"));
    for (const auto& table : tables) {
        for (const char* change : {"INSERT", "UPDATE"}) {
            const std::string trigger = "CREATE TEMP TRIGGER fail_" + table + "_" + change + " AFTER " + change +
                                        " ON main." + table + " BEGIN INSERT INTO commit_blocker VALUES (1); END";
            ASSERT_TRUE(db.execute(trigger.c_str())) << db.error();
        }
    }
}

TEST(DatabaseTest, AFailedCommitGrantsNothingAndIsAnsweredAsAFailure) {
    backend::Database db(":memory:");
    backend::PlayerStore players(db);
    backend::BonusService bonuses(db, players);
    backend::LogStore logs(db);
    auto ledger = std::make_shared<backend::DatabaseLedger>(db);
    Value adsConfig = *platform::Json::parse(
        R"({"events": {"coins": {"type": "direct", "data": {"location": "coins", "reward": "{\"1\": 40}"}}}})");
    backend::AdRewards ads(players, [&] { return adsConfig; });
    ASSERT_TRUE(players.createTables() && bonuses.createTables() && logs.createTables() && ledger->createTables());
    const auto id = players.login("device-1", "", "2026-12-29 10:00:00")->id;
    const auto before = *players.find(id);
    failCommitsOn(db, {"players", "logs", "bonuses", "open_rounds"});

    asio::io_context io;
    auto work = asio::make_work_guard(io);
    backend::LedgerQueue queue(ledger, io);
    std::optional<bool> paid;
    queue.cardsBought(std::to_string(id), "1", 1, 2, 20, [&](bool ok) { paid = ok; });
    while (!paid)
        ASSERT_EQ(io.run_one_for(std::chrono::seconds(10)), 1u) << "the ledger does not answer";
    EXPECT_FALSE(*paid) << "cards bought without a debit";

    const std::int64_t now = 1'800'000'000;
    EXPECT_TRUE(bonuses.answer("Progress.rwdBonus", Value::object(), id, now).has("error"));
    EXPECT_TRUE(bonuses.answer("Progress.fDayRwdBonus", Value::object(), id, now).has("error"));
    const std::string customId = ads.answer("Ads.rwdVideoId", *platform::Json::parse(R"({"location": "coins"})"), id)
                                     .get("custom_id")
                                     .toString();
    EXPECT_EQ(ads.viewCompleted(customId, "coins"), 0);
    EXPECT_FALSE(logs.append("register", {{"data", "a line"}}));
    EXPECT_EQ(logs.appendFull(id, {{"data", "<pre>log</pre>"}}, now), backend::LogStore::Stored::Failed);

    const auto after = *players.find(id);
    EXPECT_EQ(after.chips, before.chips);
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.boosters, before.boosters);
    EXPECT_TRUE(logs.records("register").empty());
    EXPECT_TRUE(logs.records("full").empty());
    EXPECT_EQ(bonuses.loginBonusTimeLeft(id, now), 0) << "the bonus counts as paid";
    EXPECT_NE(db.error().find("commit failed"), std::string::npos);
}

// Card purchases and their rewards on the game server's ledger, login bonuses, advert rewards and
// chest keys, all at once on one player of a database file: every change is kept.
TEST(DatabaseTest, BalanceChangesMadeAtOnceByEveryServiceAddUp) {
    testsupport::TempFolder folder;
    backend::Database db((folder.path() / "players.sqlite").string());
    backend::PlayerStore players(db);
    backend::BonusService bonuses(db, players);
    backend::DatabaseLedger ledger(db);
    Value adsConfig = *platform::Json::parse(
        R"({"events": {"coins": {"type": "direct", "data": {"location": "coins", "reward": "{\"1\": 3}"}}}})");
    backend::AdRewards ads(players, [&] { return adsConfig; });
    ASSERT_TRUE(players.createTables() && bonuses.createTables() && ledger.createTables());
    const auto id = players.login("device-1", "", "2026-12-29 10:00:00")->id;
    const std::string user = std::to_string(id);
    // Past the first round: a brand-new player gets no bonus.
    backend::PlayerStore::Delta played;
    played.xp = 10;
    ASSERT_TRUE(players.addProgress(id, played));
    const auto before = *players.find(id);

    constexpr int kRounds = 150;
    std::atomic<std::int64_t> chips{0}, keys{0};
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int round = 1; round <= kRounds; ++round) {
            if (ledger.cardsBought(user, "1", round, 1, 7)) {
                chips -= 7;
                auto rewards = Value::object();
                rewards.set("xp", 0);
                rewards.set("chips", 2);
                rewards.set("coins", 0);
                ledger.roundRewards(user, "1", round, rewards);
                chips += 2;
            }
        }
    });
    threads.emplace_back([&] {
        std::int64_t now = 1'800'000'000;
        for (int i = 0; i < kRounds; ++i, now += backend::BonusService::LOGIN_BONUS_SECONDS) {
            const Value paid = bonuses.answer("Progress.rwdBonus", Value::object(), id, now);
            if (!paid.has("error")) chips += paid.get("chips_paid").toInt64();
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i) {
            const std::string customId =
                ads.answer("Ads.rwdVideoId", *platform::Json::parse(R"({"location": "coins"})"), id)
                    .get("custom_id")
                    .toString();
            chips += ads.viewCompleted(customId, "coins");
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < kRounds; ++i) {
            backend::PlayerStore::Delta key;
            key.keys = 1;
            if (players.addProgress(id, key)) ++keys;
        }
    });
    for (auto& thread : threads)
        thread.join();

    const auto after = *players.find(id);
    EXPECT_GT(chips.load(), 0);
    EXPECT_EQ(after.chips - before.chips, chips.load());
    EXPECT_EQ(after.keys - before.keys, keys.load());
    EXPECT_EQ(keys.load(), kRounds);
}

// Statements are kept prepared for their next use: a kept one must neither hold on to the
// snapshot it read nor to the values bound for its last use.
TEST(DatabaseTest, AStatementUsedAgainReadsTheLatestCommitWithFreshValues) {
    testsupport::TempFolder temp;
    Database db((temp.path() / "kept.sqlite").string());
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.execute("CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT)"));
    ASSERT_TRUE(db.execute("INSERT INTO t VALUES (1, 'first'), (2, 'second')"));
    const auto read = [&db](std::int64_t key) {
        Database::Statement query(db, "SELECT v FROM t WHERE k >= ?1 ORDER BY k");
        query.bind(1, key);
        // Left after its first row, mid-way through its result.
        return query.step() ? query.text(0) : std::string("none");
    };
    EXPECT_EQ(read(1), "first");
    // Another thread, another connection, commits meanwhile.
    std::thread writer([&db] {
        Database::Statement update(db, "UPDATE t SET v = 'changed' WHERE k = 1");
        EXPECT_TRUE(update.run());
    });
    writer.join();
    EXPECT_EQ(read(1), "changed");
    EXPECT_EQ(read(2), "second");
    {
        // Unbound this time: the value of the last use is gone, so nothing matches.
        Database::Statement query(db, "SELECT v FROM t WHERE k >= ?1 ORDER BY k");
        EXPECT_FALSE(query.step());
    }
}

// A thread finds its connection again without asking the other threads: with databases used in
// turn, and one made after another has ended (where its memory was), each reads its own file.
TEST(DatabaseTest, DatabasesUsedInTurnByOneThreadEachReadTheirOwnFile) {
    testsupport::TempFolder temp;
    const auto valueIn = [](Database& db) {
        Database::Statement query(db, "SELECT v FROM t");
        return query.step() ? query.text(0) : std::string("none");
    };
    const auto make = [&temp](const std::string& name) {
        auto db = std::make_unique<Database>((temp.path() / (name + ".sqlite")).string());
        EXPECT_TRUE(db->execute("CREATE TABLE IF NOT EXISTS t (v TEXT)"));
        Database::Statement insert(*db, "INSERT INTO t VALUES (?1)");
        EXPECT_TRUE(insert.bind(1, name).run());
        return db;
    };
    auto first = make("first");
    auto second = make("second");
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(valueIn(*first), "first");
        EXPECT_EQ(valueIn(*second), "second");
    }
    // From another thread too, which opens connections of its own.
    std::thread([&] {
        EXPECT_EQ(valueIn(*second), "second");
        EXPECT_EQ(valueIn(*first), "first");
    }).join();
    first.reset();
    auto third = make("third");
    EXPECT_EQ(valueIn(*third), "third");
    EXPECT_EQ(valueIn(*second), "second");
    EXPECT_EQ(valueIn(*third), "third");
}

}  // namespace
