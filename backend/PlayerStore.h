#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/Database.h"
#include "backend/Player.h"

namespace backend {

// The players table. A login key (login type and network id, the device hash for a guest)
// maps to exactly one player.
class PlayerStore {
public:
    // Start values of a new player.
    // Experience 1 marks a brand-new player, whom the client leads through the first game.
    static constexpr std::int64_t kStartXp = 1;
    static constexpr std::int64_t kStartChips = 2000;
    static constexpr std::int64_t kStartCoins = 20;
    static constexpr std::int64_t kStartBoosters = 5;
    // Enough to open the first chests the rounds give (the first game wins one) without buying.
    static constexpr std::int64_t kStartKeys = 3;

    explicit PlayerStore(Database& db) : db_(db) {}

    // The level a new player starts at, with that level's experience (level 1: kStartXp). Above 1
    // the player is past the first game; it lets the client be run in the rooms of that level.
    void setStartLevel(std::int64_t level) { startLevel_ = level; }

    bool createTables();
    // The player of the login key, made on its first login; the login time is updated.
    std::optional<Player> login(const std::string& loginKey, const std::string& netUserId, const std::string& now);
    std::optional<Player> find(std::int64_t id);
    std::optional<Player> findByLoginKey(const std::string& loginKey);
    bool markConsented(std::int64_t id);
    // A read unit over the players' database, for look-ups that belong together.
    Database::Transaction reading() { return db_.lock(); }

    // Sets the player's level and counters, as when a record is set up; a change of a balance goes
    // through addProgress, so that it never writes over what others booked meanwhile.
    bool saveProgress(const Player& player);

    // Signed changes to a player's level and counters.
    struct Delta {
        std::int64_t xp = 0, level = 0, chips = 0, coins = 0, boosters = 0, keys = 0;
    };
    // Adds the changes in one statement, so that what others book meanwhile (the game server's
    // purchases and rewards) is never written over. Refused (false) when a counter would go below
    // 0, when expectedLevel is given and the stored level is another, or when the change is not
    // committed. Inside a caller's unit it counts once that unit commits.
    bool addProgress(std::int64_t id, const Delta& delta, std::optional<std::int64_t> expectedLevel = std::nullopt);

private:
    std::optional<Player> select(const char* sql, const std::string* key, std::int64_t id);

    Database& db_;
    std::int64_t startLevel_ = 1;
};

}  // namespace backend
