/*
 * Reads the tournament's settings out of a level record and answers lookups on points and rounds,
 * keeping no state between calls. params() refuses a malformed record as a whole, and the
 * ascending slab list it returns is what rewardIndex() relies on.
 */
#include "rules/tournament/TournamentRules.h"

#include <algorithm>
#include <array>

#include "platform/value/Json.h"

namespace bingo {

using platform::Value;

std::optional<TournamentRules::Params> TournamentRules::params(const Value& levelInfo) {
    const Value info =
        levelInfo.isString() ? platform::Json::parseOr(levelInfo.stringValue(), Value(nullptr)) : levelInfo;
    const Value rewards = info.get("rewards");
    if (!rewards.isObject()) return std::nullopt;
    Params out;
    for (const auto& key : rewards.keys()) {
        // At most 12 digits, so std::stoll below can neither throw nor overflow 64 bits.
        if (key.empty() || key.size() > 12 ||
            !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        if (!rewards.get(key).isObject()) return std::nullopt;
        out.slabs.push_back({std::stoll(key), rewards.get(key)});
    }
    // The keys are text, where "1000" comes before "200", so the order has to come from the
    // numbers.
    std::sort(out.slabs.begin(), out.slabs.end(), [](const Slab& a, const Slab& b) { return a.points < b.points; });
    if (out.slabs.size() < SLABS) return std::nullopt;
    // Of more than SLABS entries the lowest thresholds stay.
    out.slabs.resize(SLABS);
    out.entryFee = std::max<std::int64_t>(0, info.get("chips").toInt64());
    out.rounds = info.get("rounds").toInt();
    if (out.rounds < 1 || out.rounds > ROUNDS) return std::nullopt;
    return out;
}

const char* TournamentRules::getCollectionId(int round) {
    switch (round) {
        case 2:
            return ITM_ID_ROUND_2_SCORE;
        case 3:
            return ITM_ID_ROUND_3_SCORE;
        default:
            return ITM_ID_ROUND_1_SCORE;
    }
}

int TournamentRules::rewardIndex(const std::vector<Slab>& slabs, std::int64_t total) {
    // The last match wins, which needs ascending slabs: thresholds 100, 200, 300 and a total of
    // 250 give 1.
    int index = -1;
    for (std::size_t i = 0; i < slabs.size(); ++i)
        if (slabs[i].points <= total) index = static_cast<int>(i);
    return index;
}

int TournamentRules::bingoPoints(int rank) {
    static constexpr std::array<int, 11> kPlaces = {350, 300, 275, 250, 225, 200, 175, 150, 140, 130, 120};
    return rank >= 1 && rank <= static_cast<int>(kPlaces.size()) ? kPlaces[static_cast<std::size_t>(rank - 1)] : 0;
}

}  // namespace bingo
