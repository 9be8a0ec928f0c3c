#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/Database.h"
#include "backend/PlayerStore.h"
#include "platform/value/Value.h"

namespace backend {

// The server side of the player's bonuses: the periodic login bonus, the five-day come-back
// series and the mark that the rating popup was shown. Its
// own table holds when each was last paid; every amount is decided and paid here, and a client
// learns what it got from the answer.
class BonusService {
public:
    // Seconds between two login bonuses.
    static constexpr std::int64_t LOGIN_BONUS_SECONDS = 4 * 3600;
    static constexpr std::int64_t BASE_BONUS = 100;
    static constexpr std::int64_t LEVEL_BONUS_PER_LEVEL = 10;
    // A player who never paid and holds this many chips gets no login bonus.
    static constexpr std::int64_t NON_PAYER_CHIP_LIMIT = 5000;
    static constexpr std::int64_t DAY_SECONDS = 86400;

    BonusService(Database& db, PlayerStore& players) : db_(db), players_(players) {}

    bool createTables();
    // Whether this service answers that remote call.
    static bool answers(const std::string& api);
    // The answer entry of one call, or a failed entry {error: code, message}.
    platform::Value answer(const std::string& api, const platform::Value& params, std::int64_t userId,
                           std::int64_t nowSeconds);
    // Lays the bonus figures of the stored record over a "User.get" answer of that player.
    void decorate(platform::Value& userData, const Player& player, std::int64_t nowSeconds);

    // The come-back day due now (1 to 5), 0 when none is due: the player is brand-new, has not
    // been away a day since it was made, or has claimed today's.
    std::int64_t comeBackDay(std::int64_t userId, std::int64_t nowSeconds);
    std::int64_t loginBonusTimeLeft(std::int64_t userId, std::int64_t nowSeconds);
    bool ratingPopupShown(std::int64_t userId);

private:
    struct Record {
        std::int64_t lastLoginBonus = 0;
        std::int64_t comeBackDay = 0;
        std::int64_t comeBackDate = -1;
        std::int64_t ratingShown = 0;
    };
    Record load(std::int64_t userId);
    bool save(std::int64_t userId, const Record& record);
    bool brandNew(std::int64_t userId);
    // Why no come-back day is due now; empty when one is.
    std::string comeBackRefusal(std::int64_t userId, std::int64_t now);
    static std::string comeBackRefusal(const Player& player, const Record& record, std::int64_t now);
    static std::int64_t comeBackDay(const Player& player, const Record& record, std::int64_t now);
    static std::int64_t loginBonusTimeLeft(const Record& record, std::int64_t now);
    static std::int64_t levelBonus(std::int64_t level) { return LEVEL_BONUS_PER_LEVEL * level; }

    platform::Value loginBonus(std::int64_t userId, std::int64_t now);
    platform::Value comeBackBonus(std::int64_t userId, std::int64_t now);
    platform::Value ratingShown(std::int64_t userId);

    Database& db_;
    PlayerStore& players_;
};

}  // namespace backend
