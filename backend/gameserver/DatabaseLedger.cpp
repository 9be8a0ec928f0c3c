#include "backend/gameserver/DatabaseLedger.h"

#include <charconv>
#include <optional>

namespace backend {

namespace {

std::optional<std::int64_t> playerId(const std::string& userId) {
    std::int64_t id = 0;
    const auto [end, ec] = std::from_chars(userId.data(), userId.data() + userId.size(), id);
    if (ec != std::errc() || end != userId.data() + userId.size() || id <= 0) return std::nullopt;
    return id;
}

}  // namespace

bool DatabaseLedger::cardsBought(const std::string& userId, const std::string&, int, int cost) {
    const auto id = playerId(userId);
    if (!id) return false;
    auto lock = db_.lock();
    // Only a player who can pay gets the cards: the update matches no row otherwise.
    Database::Statement pay(db_, "UPDATE players SET chips = chips - ?1 WHERE id = ?2 AND chips >= ?1");
    pay.bind(1, static_cast<std::int64_t>(cost)).bind(2, *id);
    if (!pay.run()) return false;
    Database::Statement check(db_, "SELECT changes()");
    return check.step() && check.integer(0) == 1;
}

void DatabaseLedger::roundRewards(const std::string& userId, const std::string&, const platform::Value& rewards) {
    const auto id = playerId(userId);
    if (!id) return;
    auto lock = db_.lock();
    Database::Statement credit(db_,
                               "UPDATE players SET xp = xp + ?1, chips = chips + ?2, coins = coins + ?3 WHERE id = ?4");
    credit.bind(1, static_cast<std::int64_t>(rewards.get("xp").toInt()))
        .bind(2, static_cast<std::int64_t>(rewards.get("chips").toInt()))
        .bind(3, static_cast<std::int64_t>(rewards.get("coins").toInt()))
        .bind(4, *id);
    credit.run();
}

}  // namespace backend
