/*
 * Replays a card's marks in order to find which gems have reached their column's basket and
 * whether enough columns are full.
 */
#include "rules/special/BasketRoomRules.h"

#include <cmath>

namespace bingo {

// Missing, fractional, negative or non-numeric targets become 0, which play() meets at the first
// landing.
int BasketRoomRules::target(const platform::Value& extra) {
    const auto value = extra.isObject() ? extra.get(TARGET_KEY) : platform::Value();
    if (!value.isNumber() || !std::isfinite(value.toNumber()) || value.toNumber() != std::floor(value.toNumber()) ||
        value.toNumber() < 0)
        return 0;
    return value.toInt();
}

BasketRoomRules::Play BasketRoomRules::play(const std::vector<int>& values, const std::vector<int>& marks, int target) {
    Play out;
    std::array<bool, COLUMNS> basket{};
    std::array<int, COLUMNS> revealed{};
    for (int cell : marks) {
        if (cell < 0 || cell >= CELLS || static_cast<std::size_t>(cell) >= values.size()) continue;
        ++out.marksPlayed;
        const auto column = static_cast<std::size_t>(cell / ROWS);
        const int value = values[static_cast<std::size_t>(cell)];
        if (isGem(value)) ++revealed[column];
        if (value == BASKET) basket[column] = true;
        if (!basket[column]) continue;
        bool landed = false;
        // Gems marked before the basket wait in revealed and land together once it is marked: two
        // gems, then the basket, take arrived from 0 to 2 in one step.
        while (out.arrived[column] < revealed[column]) {
            ++out.arrived[column];
            landed = true;
            // Testing for equality while stepping by one counts each column as full only once.
            if (out.arrived[column] == FULL) ++out.full;
        }
        if (landed && out.full >= target) {
            out.reached = true;
            break;
        }
    }
    return out;
}

}  // namespace bingo
