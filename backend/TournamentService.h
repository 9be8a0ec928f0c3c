#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/CollectionService.h"
#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "platform/value/Value.h"
#include "rules/tournament/TournamentRules.h"

namespace backend {

// The tournament: entered free once a day or for the entry fee, it grants its rounds, which the
// game server takes one at a time as their cards are bought and books their points; the reward
// is paid by the slab of the stored points once no round is left. Its progress lives in the
// tournament room's collection items, where the player data carries it.
class TournamentService {
public:
    static constexpr std::int64_t FREE_ENTRY_SECONDS = 24 * 3600;

    TournamentService(Database& db, PlayerStore& players, CollectionService& collections)
        : db_(db),
          players_(players),
          collections_(collections) {}

    bool createTables();
    static bool answers(const std::string& api);
    // One "Tournament.*" call of the player at server time now (seconds).
    platform::Value answer(const std::string& api, const platform::Value& params, std::int64_t userId,
                           std::int64_t now);
    // Seconds until the next free entry; -1 when it is free now.
    std::int64_t freeEntryLeft(std::int64_t userId, std::int64_t now);

    // The tournament's parameters when the settings room is a tournament room.
    std::optional<bingo::TournamentRules::Params> paramsOf(const std::string& roomId) const;
    // Takes one round of the entered tournament for the cards of game round gameRound, in the
    // caller's unit of work; false when none is left, which refuses the cards. The tournament
    // round it was is kept with the game round, so its points find their slot whatever was
    // bought since.
    bool takeRound(std::int64_t userId, const std::string& roomId, std::int64_t gameRound);
    // Gives the round taken for a purchase that was called off back to the tournament.
    bool releaseRound(std::int64_t userId, const std::string& roomId, std::int64_t gameRound);
    // Books a played game round's points on the tournament round its cards took; in the caller's
    // unit of work. A game round that took none books nothing.
    bool roundPoints(std::int64_t userId, const std::string& roomId, std::int64_t gameRound, std::int64_t points);

private:
    platform::Value enter(const std::string& roomId, const bingo::TournamentRules::Params& params, std::int64_t userId,
                          std::int64_t now, bool free);
    platform::Value claim(const std::string& roomId, const bingo::TournamentRules::Params& params, std::int64_t userId);
    // The tournament round the game round's cards took, forgotten as it is read; 0 when none.
    int takenRound(std::int64_t userId, const std::string& roomId, std::int64_t gameRound);

    Database& db_;
    PlayerStore& players_;
    CollectionService& collections_;
};

}  // namespace backend
