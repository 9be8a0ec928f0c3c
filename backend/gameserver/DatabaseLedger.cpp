/*
 * Books what players pay for and win in bingo rounds. A purchase takes the chips and adds a row to
 * open_rounds; the row goes again when the rewards settle the round, when the purchase is
 * cancelled, or when unfinished rounds are refunded, and the last two give its cost back. The
 * methods that move chips do so inside a writing unit that is rolled back when a step fails, so
 * chips, row, tournament round and items change together. Collections and tournament are both
 * optional, and their steps are passed over when null.
 */
#include "backend/gameserver/DatabaseLedger.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace backend {

namespace {

// The whole text must be one positive decimal number that fits 64 bits: "42" gives 42, while "",
// "42a", "0" and "-3" give nothing. Callers then return before they touch the database.
std::optional<std::int64_t> playerId(const std::string& userId) {
    std::int64_t id = 0;
    const auto [end, ec] = std::from_chars(userId.data(), userId.data() + userId.size(), id);
    if (ec != std::errc() || end != userId.data() + userId.size() || id <= 0) return std::nullopt;
    return id;
}

}  // namespace

bool DatabaseLedger::createTables() {
    auto unit = db_.writing();
    // The cost is kept in each row because refunds are summed from it, not worked out again from
    // the cards. No key forbids two rows for the same player, room and round, so refunds add them
    // up and settling deletes them all.
    return db_.execute("CREATE TABLE IF NOT EXISTS open_rounds ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL, room_id TEXT NOT NULL,"
                       " round_id INTEGER NOT NULL, cards INTEGER NOT NULL, cost INTEGER NOT NULL)");
}

bool DatabaseLedger::together(const std::function<void()>& bookings) {
    auto unit = db_.writing();
    // The bookings run while the unit is held, and the one commit after them decides the result.
    bookings();
    return unit.commit();
}

std::optional<int> DatabaseLedger::level(const std::string& userId) {
    const auto id = playerId(userId);
    if (!id) return std::nullopt;
    auto unit = db_.lock();
    Database::Statement find(db_, "SELECT level FROM players WHERE id = ?1");
    find.bind(1, *id);
    if (!find.step()) return std::nullopt;
    return static_cast<int>(find.integer(0));
}

std::optional<std::string> DatabaseLedger::name(const std::string& userId) {
    const auto id = playerId(userId);
    if (!id) return std::nullopt;
    auto unit = db_.lock();
    Database::Statement find(db_, "SELECT name FROM players WHERE id = ?1");
    find.bind(1, *id);
    if (!find.step()) return std::nullopt;
    return find.text(0);
}

std::optional<int> DatabaseLedger::collectionLevel(const std::string& userId, const std::string& settingsRoomId) {
    const auto id = playerId(userId);
    if (!id || !collections_) return std::nullopt;
    return collections_->currentLevel(*id, settingsRoomId);
}

std::optional<PlayerLedger::SavedCollection> DatabaseLedger::savedCollection(const std::string& userId,
                                                                             const std::string& settingsRoomId) {
    const auto id = playerId(userId);
    if (!id || !collections_) return std::nullopt;
    SavedCollection saved;
    const auto counts = collections_->itemCounts(*id, settingsRoomId);
    for (const auto& item : counts.keys())
        saved.items[item] = counts.get(item).toInt();
    // Missing extra data becomes empty text; nullopt is kept for an unusable id or a ledger
    // without collections.
    saved.extra = collections_->extraData(*id, settingsRoomId).value_or(std::string());
    return saved;
}

int DatabaseLedger::refundUnfinishedRounds() {
    auto unit = db_.writing();
    Database::Statement count(db_, "SELECT COUNT(*) FROM open_rounds");
    // Counted before the delete, since the rows are gone when the number is returned.
    const int open = count.step() ? static_cast<int>(count.integer(0)) : 0;
    if (open == 0) return 0;
    // A player's open rows are refunded in one sum: costs of 50 and 30 give 80 back. The outer
    // WHERE keeps out players with no open row, whose SUM would be NULL and make their chips NULL.
    // This has to run before the delete removes the rows it reads.
    Database::Statement refund(db_, "UPDATE players SET chips = chips + (SELECT SUM(cost) FROM open_rounds"
                                    " WHERE open_rounds.player_id = players.id)"
                                    " WHERE id IN (SELECT player_id FROM open_rounds)");
    Database::Statement clear(db_, "DELETE FROM open_rounds");
    if (!refund.run() || !clear.run()) {
        unit.rollback();
        return 0;
    }
    return open;
}

bool DatabaseLedger::cardsBought(const std::string& userId, const std::string& settingsRoomId, int roundId, int cards,
                                 int cost) {
    const auto id = playerId(userId);
    if (!id) return false;
    auto unit = db_.writing();
    // A tournament round's cards need a round of the entered tournament.
    if (tournament_ && tournament_->paramsOf(settingsRoomId) && !tournament_->takeRound(*id, settingsRoomId, roundId)) {
        unit.rollback();
        return false;
    }
    // Only a player who can pay gets the cards: the update matches no row otherwise.
    Database::Statement pay(db_, "UPDATE players SET chips = chips - ?1 WHERE id = ?2 AND chips >= ?1");
    pay.bind(1, static_cast<std::int64_t>(cost)).bind(2, *id);
    // changes() tells the rows touched by the latest write, so it is read before the insert below
    // replaces that count. With 100 chips and a cost of 120 the payment matches no row, the count
    // is 0, and the rollback also returns the tournament round taken above.
    Database::Statement check(db_, "SELECT changes()");
    if (!pay.run() || !check.step() || check.integer(0) != 1) {
        unit.rollback();
        return false;
    }
    // Written only after the payment went through, so the cost recorded here stands for chips
    // really taken.
    Database::Statement open(db_, "INSERT INTO open_rounds (player_id, room_id, round_id, cards, cost)"
                                  " VALUES (?1, ?2, ?3, ?4, ?5)");
    open.bind(1, *id)
        .bind(2, settingsRoomId)
        .bind(3, static_cast<std::int64_t>(roundId))
        .bind(4, static_cast<std::int64_t>(cards))
        .bind(5, static_cast<std::int64_t>(cost));
    if (!open.run()) unit.rollback();
    return unit.commit();
}

void DatabaseLedger::cancelPurchase(const std::string& userId, const std::string& settingsRoomId, int roundId) {
    const auto id = playerId(userId);
    if (!id) return;
    auto unit = db_.writing();
    // The update matches the player even when no such round is open; COALESCE then adds 0, where a
    // bare SUM would turn the chips into NULL.
    Database::Statement refund(db_, "UPDATE players SET chips = chips + (SELECT COALESCE(SUM(cost), 0) FROM open_rounds"
                                    " WHERE player_id = ?1 AND room_id = ?2 AND round_id = ?3) WHERE id = ?1");
    refund.bind(1, *id).bind(2, settingsRoomId).bind(3, static_cast<std::int64_t>(roundId));
    Database::Statement clear(db_, "DELETE FROM open_rounds WHERE player_id = ?1 AND room_id = ?2 AND round_id = ?3");
    clear.bind(1, *id).bind(2, settingsRoomId).bind(3, static_cast<std::int64_t>(roundId));
    // A tournament round the cards took goes back with their price.
    const bool released = !tournament_ || tournament_->releaseRound(*id, settingsRoomId, roundId);
    // A failure in the refund, the delete or the release undoes the other two.
    if (!refund.run() || !clear.run() || !released) unit.rollback();
}

void DatabaseLedger::roundRewards(const std::string& userId, const std::string& settingsRoomId, int roundId,
                                  const platform::Value& rewards) {
    const auto id = playerId(userId);
    if (!id) return;
    auto unit = db_.writing();
    // A most_level given as a number caps who is credited; -1 means no cap. With a cap of 10, a
    // player at level 11 matches no row and gets no xp, chips or coins.
    const std::int64_t mostLevel = rewards.get("most_level").isNumber() ? rewards.get("most_level").toInt() : -1;
    Database::Statement credit(db_, "UPDATE players SET xp = xp + ?1, chips = chips + ?2, coins = coins + ?3"
                                    " WHERE id = ?4 AND (?5 < 0 OR level <= ?5)");
    credit.bind(1, static_cast<std::int64_t>(rewards.get("xp").toInt()))
        .bind(2, static_cast<std::int64_t>(rewards.get("chips").toInt()))
        .bind(3, static_cast<std::int64_t>(rewards.get("coins").toInt()))
        .bind(4, *id)
        .bind(5, mostLevel);
    if (!credit.run()) {
        unit.rollback();
        return;
    }
    Database::Statement changed(db_, "SELECT changes()");
    // A player above the cap is logged, not treated as a failure: the open row is still deleted
    // below, so the charge is kept and no later refund finds it.
    if (mostLevel >= 0 && (!changed.step() || changed.integer(0) == 0))
        std::clog << "[DatabaseLedger] local round of player " << userId << " in room " << settingsRoomId
                  << " not credited: the player's level is above " << mostLevel << '\n';
    Database::Statement settle(db_, "DELETE FROM open_rounds WHERE player_id = ?1 AND room_id = ?2 AND round_id = ?3");
    settle.bind(1, *id).bind(2, settingsRoomId).bind(3, static_cast<std::int64_t>(roundId));
    const bool items = !collections_ || collections_->addItems(*id, settingsRoomId, rewards.get("coll_itms"));
    // Tournament points travel among the collection items under their own key and are booked only
    // when present.
    const platform::Value points = rewards.get("coll_itms").get(bingo::TournamentRules::POINTS_KEY);
    const bool booked =
        !tournament_ || points.isNullish() || tournament_->roundPoints(*id, settingsRoomId, roundId, points.toInt64());
    // After a rollback the open row is still there, so the round counts as unfinished and its cost
    // can still be refunded.
    if (!settle.run() || !items || !booked) unit.rollback();
}

}  // namespace backend
