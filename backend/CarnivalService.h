#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/CollectionService.h"
#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "platform/value/Value.h"
#include "rules/carnival/CarnivalRules.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"

namespace backend {

// The carnival's solo games, played against the server's own records: it deals the card and its
// hidden outcomes, charges the price, keeps the progress the client saves, judges a claim by the
// card it dealt and the marks it stored, and pays the threshold's reward and the balloon. No
// hidden outcome leaves the server before its mark is saved: each save answers the outcomes of
// the marks made, and a resumed card shows the duck hunt's targets only where it is marked. The
// balloon collection ("26") starts again every week, counted from the player's first carnival
// visit.
class CarnivalService {
public:
    static constexpr std::int64_t WEEK_SECONDS = 7 * 24 * 3600;
    static constexpr const char* COLLECTION_ROOM = "26";
    static constexpr const char* BALLOON_ITEM = "1";

    CarnivalService(Database& db, PlayerStore& players, CollectionService& collections, std::uint64_t seed);

    bool createTables();
    static bool answers(const std::string& api);
    // One "Bingo.*" call of the player at server time now (seconds).
    platform::Value answer(const std::string& api, const platform::Value& params, std::int64_t userId,
                           std::int64_t now);
    // The player data's "soloBingo": the rooms' configurations, the saved games and the seconds
    // left of the player's week, as week() or weekLeft() gave them. Reads only.
    platform::Value soloBingo(std::int64_t userId, std::int64_t weekSecondsLeft);
    // The seconds left of the player's week at server time now, or nullopt when a new week is to
    // begin. Reads only, so a caller's read unit can take it.
    std::optional<std::int64_t> weekLeft(std::int64_t userId, std::int64_t now);
    // Starts a new week (and empties the balloon collection) when the player's has ended; the
    // seconds left of the current week. Writes, so never inside a read unit.
    std::int64_t week(std::int64_t userId, std::int64_t now);

private:
    struct Game {
        platform::Value card;
        platform::Value secret;
        std::int64_t cost = 0;
        bingo::CarnivalRules::Progress progress;
        std::string updatedAt;
    };
    // The room's carnival configuration, or nullopt when the room is no carnival room.
    std::optional<platform::Value> configOf(const std::string& roomId) const;
    static bool isDuckHunt(const platform::Value& config) { return config.has("duck_shot"); }
    std::optional<Game> load(std::int64_t userId, const std::string& roomId);
    bool save(std::int64_t userId, const std::string& roomId, const Game& game, const std::string& now);
    bool drop(std::int64_t userId, const std::string& roomId);

    platform::Value buyCard(const std::string& roomId, const platform::Value& config, const platform::Value& params,
                            std::int64_t userId, std::int64_t now);
    platform::Value save(const std::string& roomId, const platform::Value& config, const platform::Value& params,
                         std::int64_t userId, std::int64_t now, bool booster);
    platform::Value validate(const std::string& roomId, const platform::Value& config, const platform::Value& params,
                             std::int64_t userId, std::int64_t now);
    platform::Value deal(const platform::Value& config, platform::Value& secret);
    // Whether the marks make the room's bingo on the card dealt.
    bool supportsBingo(const platform::Value& config, const Game& game) const;
    // The outcomes of the marks made so far, one a mark: the duck hunt's 1 for a target, the
    // merry-go-round's 1 for the winning mark.
    static platform::Value outcomesOf(const platform::Value& config, const Game& game);
    // The card as a resumed game reads it: the duck hunt's targets shown only on marked cells.
    static platform::Value revealed(const platform::Value& config, const Game& game);
    platform::Value handle(const std::string& api, const platform::Value& params, std::int64_t userId,
                           std::int64_t now);

    Database& db_;
    PlayerStore& players_;
    CollectionService& collections_;
    bingo::OfflineSFSRandom random_;
};

}  // namespace backend
