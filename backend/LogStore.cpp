/*
 * Keeps posted logs as JSON rows in an SQLite table and reads them back by kind. append() stores a
 * row under player 0 without limits, while appendFull() checks size and upload rate, then inserts
 * the row and trims the player's older ones in one write. insert() takes no lock of its own, so
 * its callers hold the db_.writing() guard first. Upload times live in memory under mutex_ and
 * start empty with each LogStore.
 */
#include "backend/LogStore.h"

#include "platform/value/Json.h"

#include <iostream>

namespace backend {

bool LogStore::createTables() {
    auto guard = db_.writing();
    if (!db_.execute("CREATE TABLE IF NOT EXISTS logs ("
                     " id INTEGER PRIMARY KEY AUTOINCREMENT, kind TEXT NOT NULL, fields TEXT NOT NULL)"))
        return false;
    // Files made before logs had owners get the columns.
    Database::Statement columns(db_, "SELECT COUNT(*) FROM pragma_table_info('logs') WHERE name = 'player_id'");
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is. Both columns are added
    // together, so looking for player_id answers for bytes too; old rows get 0 in each.
    if (columns.step() && columns.integer(0) == 0 &&
        !db_.execute("ALTER TABLE logs ADD COLUMN player_id INTEGER NOT NULL DEFAULT 0;"
                     " ALTER TABLE logs ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0"))
        return false;
    return guard.commit();
}

bool LogStore::insert(const std::string& kind, const Fields& fields, std::int64_t playerId, std::size_t* bytes) {
    platform::Value record = platform::Value::object();
    for (const auto& [key, value] : fields) {
        // The signature does not reach the table, so records() cannot give it back.
        if (key != "user_sig") record.set(key, value);
    }
    const std::string text = platform::Json::stringify(record);
    if (bytes) *bytes = text.size();
    Database::Statement stmt(db_, "INSERT INTO logs (kind, fields, player_id, bytes) VALUES (?1, ?2, ?3, ?4)");
    return stmt.bind(1, kind).bind(2, text).bind(3, playerId).bind(4, static_cast<std::int64_t>(text.size())).run();
}

bool LogStore::append(const std::string& kind, const Fields& fields) {
    auto guard = db_.writing();
    if (!insert(kind, fields, 0, nullptr)) guard.rollback();
    return guard.commit();
}

LogStore::Stored LogStore::appendFull(std::int64_t playerId, const Fields& fields, std::int64_t now) {
    std::size_t size = 0;
    for (const auto& [key, value] : fields)
        size += key.size() + value.size();
    // Measures the raw fields, signature included, before any lock is taken; the stored JSON may
    // come out longer.
    if (size > limits_.maxFullLogBytesPerPlayer) return Stored::TooLarge;
    // Held to the end, so two uploads of one player cannot both pass the count before either is
    // recorded.
    std::lock_guard lock(mutex_);
    auto& times = uploads_[playerId];
    // With a 3600 s window, an upload at 1000 still counts at 4599 and is dropped at 4600.
    while (!times.empty() && times.front() <= now - limits_.windowSeconds)
        times.pop_front();
    if (static_cast<int>(times.size()) >= limits_.fullLogsPerWindow) {
        std::clog << "[LogStore] full log of player " << playerId << " refused: " << limits_.fullLogsPerWindow << " in "
                  << limits_.windowSeconds << " s already\n";
        return Stored::TooOften;
    }
    auto guard = db_.writing();
    // The player's older logs make room for the new one.
    Database::Statement trim(
        db_, "DELETE FROM logs WHERE kind = 'full' AND player_id = ?1 AND id NOT IN"
             " (SELECT id FROM (SELECT id, SUM(bytes) OVER (ORDER BY id DESC) AS kept"
             " FROM logs WHERE kind = 'full' AND player_id = ?1) WHERE kept <= ?2 OR id = last_insert_rowid())");
    // The trim sums bytes from the newest row back: with a budget of 8 and three rows of 3, the
    // sums are 3, 6 and 9, so the oldest goes. It must run after the insert, whose row
    // last_insert_rowid() then names and keeps even when its JSON alone exceeds the budget.
    std::size_t bytes = 0;
    if (!insert("full", fields, playerId, &bytes) ||
        !trim.bind(1, playerId).bind(2, static_cast<std::int64_t>(limits_.maxFullLogBytesPerPlayer)).run())
        guard.rollback();
    if (!guard.commit()) return Stored::Failed;
    // Counted after the commit, so refused or failed uploads use up nothing.
    times.push_back(now);
    return Stored::Ok;
}

std::vector<platform::Value> LogStore::records(const std::string& kind) {
    auto guard = db_.lock();
    Database::Statement stmt(db_, "SELECT fields FROM logs WHERE kind = ?1 ORDER BY id");
    stmt.bind(1, kind);
    std::vector<platform::Value> out;
    while (stmt.step())
        out.push_back(platform::Json::parseOr(stmt.text(0), platform::Value::object()));
    return out;
}

}  // namespace backend
