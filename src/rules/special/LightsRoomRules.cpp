/*
 * Plays a lights card by walking its daubs once, in order, and stopping at the one that reaches
 * the target. The result therefore depends on the order of the marks, and a centre daub after the
 * stop opens no gift.
 */
#include "rules/special/LightsRoomRules.h"

#include <array>
#include <cmath>

namespace bingo {

std::string LightsRoomRules::colorName(int color) {
    switch (color) {
        case COLOR_BLUE:
            return "blue";
        case COLOR_GREEN:
            return "green";
        case COLOR_PINK:
            return "pink";
        case COLOR_YELLOW:
            return "yellow";
        default:
            return "noColor";
    }
}

int LightsRoomRules::target(const platform::Value& extra) {
    const auto value = extra.isObject() ? extra.get(TARGET_KEY) : platform::Value();
    if (!value.isNumber() || !std::isfinite(value.toNumber()) || value.toNumber() != std::floor(value.toNumber()) ||
        value.toNumber() < 0)
        return 0;
    return value.toInt();
}

LightsRoomRules::Play LightsRoomRules::play(const std::vector<int>& colors, const std::vector<int>& marks, int target) {
    Play out;
    // Indexed by colour code 1 to 4, which leaves slot 0 unused.
    std::array<bool, STRINGS + 1> lit{};
    for (int cell : marks) {
        if (cell < 0 || static_cast<std::size_t>(cell) >= colors.size()) continue;
        ++out.marksPlayed;
        const int color = colors[static_cast<std::size_t>(cell)];
        // The lights test must come first: it keeps codes such as NO_COLOR, 5, from indexing past
        // the array's last slot, 4.
        if (lights(color) && !lit[static_cast<std::size_t>(color)]) {
            lit[static_cast<std::size_t>(color)] = true;
            ++out.lit;
        }
        // Handled before the target test, so a centre daub that itself reaches the target still
        // opens the gift.
        if (cell == CENTRE) out.giftOpened = true;
        if (out.lit >= target) {
            out.reached = true;
            break;
        }
    }
    return out;
}

}  // namespace bingo
