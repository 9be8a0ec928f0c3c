/*
 * Keeps players as rows of one SQLite table and turns them into Player values. Look-ups run under
 * the database's lock, and changes run in a writing unit. Logging in, consenting and changing
 * progress report success only after their unit commits. Both look-ups and the login read rows
 * through the same select and readPlayer, so a player has the same shape whichever way it was
 * found.
 */
#include "backend/PlayerStore.h"

#include "backend/PlayerRecord.h"

namespace backend {

namespace {

// Both with the columns readPlayer takes, in its order.
constexpr const char* kById = "SELECT id, login_key, net_usr_id, consented, name, xp, level, chips, coins, boosters, "
                              "keys, created_at, updated_at, last_loggedin_at FROM players WHERE id = ?1";
constexpr const char* kByLoginKey = "SELECT id, login_key, net_usr_id, consented, name, xp, level, chips, coins, "
                                    "boosters, keys, created_at, updated_at, last_loggedin_at FROM players"
                                    " WHERE login_key = ?1";

// Columns are read by position, so a column added to or moved in one query must change in the
// other query and here too.
Player readPlayer(const Database::Statement& row) {
    Player p;
    p.id = row.integer(0);
    p.loginKey = row.text(1);
    p.netUserId = row.text(2);
    p.consented = row.integer(3) != 0;
    p.name = row.text(4);
    p.xp = row.integer(5);
    p.level = row.integer(6);
    p.chips = row.integer(7);
    p.coins = row.integer(8);
    p.boosters = row.integer(9);
    p.keys = row.integer(10);
    p.createdAt = row.text(11);
    p.updatedAt = row.text(12);
    p.lastLoggedInAt = row.text(13);
    return p;
}

}  // namespace

bool PlayerStore::createTables() {
    auto guard = db_.writing();
    return db_.execute("CREATE TABLE IF NOT EXISTS players ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " login_key TEXT NOT NULL UNIQUE,"
                       " net_usr_id TEXT NOT NULL,"
                       " consented INTEGER NOT NULL DEFAULT 0,"
                       " name TEXT NOT NULL,"
                       " xp INTEGER NOT NULL, level INTEGER NOT NULL, chips INTEGER NOT NULL,"
                       " coins INTEGER NOT NULL, boosters INTEGER NOT NULL, keys INTEGER NOT NULL,"
                       " created_at TEXT NOT NULL, updated_at TEXT NOT NULL, last_loggedin_at TEXT NOT NULL)");
}

// A non-null key picks the binding by login key and leaves id unused; otherwise id is bound. It
// takes no lock itself: the caller must hold one, which lets login call it inside its own writing
// unit.
std::optional<Player> PlayerStore::select(const char* sql, const std::string* key, std::int64_t id) {
    Database::Statement stmt(db_, sql);
    if (key) {
        stmt.bind(1, *key);
    } else {
        stmt.bind(1, id);
    }
    if (!stmt.step()) return std::nullopt;
    return readPlayer(stmt);
}

std::optional<Player> PlayerStore::find(std::int64_t id) {
    auto guard = db_.lock();
    return select(kById, nullptr, id);
}

std::optional<Player> PlayerStore::findByLoginKey(const std::string& loginKey) {
    auto guard = db_.lock();
    return select(kByLoginKey, &loginKey, 0);
}

std::optional<Player> PlayerStore::login(const std::string& loginKey, const std::string& netUserId,
                                         const std::string& now) {
    auto guard = db_.writing();
    // The unique login_key makes this do nothing for a returning player, whose counters, name and
    // creation time stay as they are.
    Database::Statement insert(db_,
                               "INSERT OR IGNORE INTO players (login_key, net_usr_id, name, xp, level, chips, coins,"
                               " boosters, keys, created_at, updated_at, last_loggedin_at)"
                               " VALUES (?1, ?2, '', ?8, ?9, ?3, ?4, ?5, ?6, ?7, ?7, ?7)");
    // A start level of 5 with a step of 100 gives 1000 experience, the start of that level. Level
    // 1 takes kStartXp instead, since levelStart would give 0.
    insert.bind(1, loginKey)
        .bind(2, netUserId)
        .bind(3, kStartChips)
        .bind(4, kStartCoins)
        .bind(5, kStartBoosters)
        .bind(6, kStartKeys)
        .bind(7, now)
        .bind(8, startLevel_ > 1 ? PlayerRecord::levelStart(startLevel_) : kStartXp)
        .bind(9, startLevel_);
    if (!insert.run()) return std::nullopt;
    // The id exists only after the insert, so the row goes in with an empty name and gets it here:
    // id 7 becomes "Guest 7". A name already set does not match the condition.
    Database::Statement name(db_, "UPDATE players SET name = 'Guest ' || id WHERE name = '' AND login_key = ?1");
    name.bind(1, loginKey).run();
    Database::Statement touch(db_, "UPDATE players SET last_loggedin_at = ?1 WHERE login_key = ?2");
    touch.bind(1, now).bind(2, loginKey).run();
    // Read inside the unit, after both updates, so the player returned carries the new name and
    // login time; if the commit fails, no player is returned.
    auto player = select(kByLoginKey, &loginKey, 0);
    if (!guard.commit()) return std::nullopt;
    return player;
}

bool PlayerStore::markConsented(std::int64_t id) {
    auto guard = db_.writing();
    Database::Statement stmt(db_, "UPDATE players SET consented = 1 WHERE id = ?1");
    return stmt.bind(1, id).run() && guard.commit();
}

// Writes absolute values, replacing whatever is stored; the name, consent and dates are left
// alone.
bool PlayerStore::saveProgress(const Player& p) {
    auto guard = db_.writing();
    Database::Statement stmt(
        db_, "UPDATE players SET xp = ?1, level = ?2, chips = ?3, coins = ?4, boosters = ?5, keys = ?6 WHERE id = ?7");
    return stmt.bind(1, p.xp)
               .bind(2, p.level)
               .bind(3, p.chips)
               .bind(4, p.coins)
               .bind(5, p.boosters)
               .bind(6, p.keys)
               .bind(7, p.id)
               .run() &&
           guard.commit();
}

bool PlayerStore::addProgress(std::int64_t id, const Delta& d, std::optional<std::int64_t> expectedLevel) {
    auto unit = db_.writing();
    // The balance checks sit in the same statement as the additions, so no other write can slip
    // between them: with 100 chips, a change of -150 matches no row and nothing is changed. The -1
    // bound for an absent expectedLevel switches the level check off. When two level-ups both read
    // level 4, the first makes it 5 and the second finds no row at level 4.
    Database::Statement stmt(
        db_, "UPDATE players SET xp = xp + ?1, level = level + ?2, chips = chips + ?3, coins = coins + ?4,"
             " boosters = boosters + ?5, keys = keys + ?6 WHERE id = ?7 AND chips + ?3 >= 0 AND coins + ?4 >= 0"
             " AND boosters + ?5 >= 0 AND keys + ?6 >= 0 AND (?8 < 0 OR level = ?8)");
    stmt.bind(1, d.xp)
        .bind(2, d.level)
        .bind(3, d.chips)
        .bind(4, d.coins)
        .bind(5, d.boosters)
        .bind(6, d.keys)
        .bind(7, id)
        .bind(8, expectedLevel.value_or(-1));
    if (!stmt.run()) return false;
    // An update that matches no row still runs without error, so the row count tells a refusal
    // from a change. It counts the latest write on the connection, so no other write may come
    // between. The id is the primary key, so a booked change counts exactly 1.
    Database::Statement changed(db_, "SELECT changes()");
    if (!changed.step() || changed.integer(0) != 1) return false;
    return unit.commit();
}

}  // namespace backend
