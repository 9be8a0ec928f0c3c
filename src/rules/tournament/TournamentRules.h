#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace bingo {

// The tournament's rules, shared by the room that shows it and the back end that keeps it: its
// progress lives in items of the tournament room's collection, its parameters in that
// collection's "level_info" (five point slabs with their rewards, the entry fee, the rounds).
class TournamentRules {
public:
    static constexpr const char* ITM_ID_ROUND_1_SCORE = "3";
    static constexpr const char* ITM_ID_ROUND_2_SCORE = "2";
    static constexpr const char* ITM_ID_ROUND_3_SCORE = "1";
    static constexpr const char* ITM_ID_ACTIVE = "13";
    static constexpr const char* ITM_ID_ROUND_LEFT = "14";
    static constexpr int SLABS = 5;
    // The rounds the round table shows.
    static constexpr int ROUNDS = 3;
    // What the game server books a round's points under, beside the room's own items.
    static constexpr const char* POINTS_KEY = "tor_poins";

    struct Slab {
        std::int64_t points = 0;
        platform::Value reward;
    };
    struct Params {
        std::vector<Slab> slabs;  // SLABS, ascending
        std::int64_t entryFee = 0;
        int rounds = 0;
    };
    // From the collection record's "level_info"; nullopt without five slabs whose keys are
    // whole numbers and whose rewards are objects, or without a positive round count up to ROUNDS.
    static std::optional<Params> params(const platform::Value& levelInfo);
    // The item of a round's points: 1 gives "3", 2 gives "2", 3 gives "1", others "3".
    static const char* getCollectionId(int round);
    // The slab of a total: the highest threshold at or below it; -1 when the total is below all.
    static int rewardIndex(const std::vector<Slab>& slabs, std::int64_t total);
    // The points of a bingo at that place (1st, 2nd, ...); 0 past the table.
    static int bingoPoints(int rank);
    static constexpr int POINTS_PER_DAUB = 1;
};

}  // namespace bingo
